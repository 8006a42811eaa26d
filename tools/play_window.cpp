/*
 * Uploads each game picture to a texture and draws it scaled and centred above a strip of status
 * text. The texture keeps the device frame's size; game_area works out the scaling afresh from the
 * renderer's current size. present draws with that area and to_frame runs it backwards for
 * touches, so both follow a resize.
 */
#include "tools/play_window.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kStatusFontPixels = 15;
constexpr double kStatusInset = 8;  // pixels from the left edge

}  // namespace

std::unique_ptr<PlayWindow> PlayWindow::open(eng::Size frame, int view_width, int view_height, std::string& error) {
    std::unique_ptr<PlayWindow> w(new PlayWindow);
    w->frame_ = frame;
    w->window_ = SDL_CreateWindow("Lumbrisk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, view_width,
                                  view_height + kStatusHeight, SDL_WINDOW_RESIZABLE);
    if (!w->window_) return error = SDL_GetError(), nullptr;
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) return error = SDL_GetError(), nullptr;
    // SDL takes the scaling quality when a texture is created, so the hint has to come before the
    // game texture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    w->game_ = SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 int(std::lround(frame.width)), int(std::lround(frame.height)));
    if (!w->game_) return error = SDL_GetError(), nullptr;
    return w;
}

PlayWindow::~PlayWindow() {
    // Textures go before their renderer: SDL frees a renderer's textures along with it, which
    // would leave these pointers dangling.
    if (status_) SDL_DestroyTexture(status_);
    if (game_) SDL_DestroyTexture(game_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

PlayWindow::Area PlayWindow::game_area() const {
    int ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ww, &wh);
    const int avail_h = std::max(1, wh - kStatusHeight);
    // The tighter side decides: a 1080x1920 frame in an 800x988 window has 960 rows above the
    // strip, so the scale is min(0.74, 0.5) = 0.5, the area 540x960 and a.x 130.
    const double scale = std::min(double(ww) / frame_.width, double(avail_h) / frame_.height);
    Area a;
    a.w = std::max(1, int(std::lround(frame_.width * scale)));
    a.h = std::max(1, int(std::lround(frame_.height * scale)));
    a.x = (ww - a.w) / 2;
    a.y = (avail_h - a.h) / 2;
    return a;
}

std::optional<eng::Vec2> PlayWindow::to_frame(int x, int y, bool clamp) const {
    const Area a = game_area();
    // Measures from the window pixel's centre: with a 1080-wide frame shown 540 wide from a.x =
    // 130, x = 130 gives 0.5 * 1080 / 540 = 1.
    double fx = (x + 0.5 - a.x) * frame_.width / a.w;
    double fy = (y + 0.5 - a.y) * frame_.height / a.h;
    const bool inside = fx >= 0 && fy >= 0 && fx <= frame_.width && fy <= frame_.height;
    if (!inside && !clamp) return std::nullopt;
    fx = std::clamp(fx, 0.0, double(frame_.width));
    fy = std::clamp(fy, 0.0, double(frame_.height));
    return eng::Vec2{float(fx), float(fy)};
}

void PlayWindow::draw_status(const std::string& status, int width) {
    // The text is drawn again only when it or the width changes; a strip whose texture could not
    // be made is retried on the next call.
    if (status == status_text_ && width == status_width_ && status_) return;
    status_text_ = status;
    status_width_ = width;
    render::Image strip(width, kStatusHeight);
    cairo_t* cr = cairo_create(strip.surface());
    cairo_set_source_rgb(cr, 0.13, 0.13, 0.15);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kStatusFontPixels);
    cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
    cairo_move_to(cr, kStatusInset, kStatusHeight - (kStatusHeight - kStatusFontPixels) / 2 - 3);
    cairo_show_text(cr, status.c_str());
    cairo_destroy(cr);
    if (status_) SDL_DestroyTexture(status_);
    status_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, kStatusHeight);
    if (status_) SDL_UpdateTexture(status_, nullptr, strip.data(), strip.stride());
}

void PlayWindow::present(const render::Image& picture, const std::string& status) {
    // Without a rectangle SDL fills the whole texture, so the picture must have at least the
    // frame's rounded size.
    SDL_UpdateTexture(game_, nullptr, picture.data(), picture.stride());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const Area a = game_area();
    const SDL_Rect dest{a.x, a.y, a.w, a.h};
    SDL_RenderCopy(renderer_, game_, nullptr, &dest);
    int ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ww, &wh);
    draw_status(status, std::max(1, ww));
    if (status_) {
        const SDL_Rect strip{0, wh - kStatusHeight, std::max(1, ww), kStatusHeight};
        SDL_RenderCopy(renderer_, status_, nullptr, &strip);
    }
    SDL_RenderPresent(renderer_);
}
