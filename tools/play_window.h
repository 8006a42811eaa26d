// The desktop window the game is played in: the device frame scaled to fit (black bars
// round it), and a status line below it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "eng/types.h"
#include "render/image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

class PlayWindow {
public:
    static constexpr int kStatusHeight = 28;  // pixels

    // A window whose game area is view_width x view_height pixels; null, with `error`
    // saying why, when no window can be opened.
    static std::unique_ptr<PlayWindow> open(eng::Size frame, int view_width, int view_height, std::string& error);
    ~PlayWindow();
    PlayWindow(const PlayWindow&) = delete;
    PlayWindow& operator=(const PlayWindow&) = delete;

    // A window point -> a device pixel; outside the game area: nullopt, unless clamped
    // to its edge (a finger dragged past the edge stays on the screen's edge).
    std::optional<eng::Vec2> to_frame(int x, int y, bool clamp) const;
    // Shows the frame's picture and the status text.
    void present(const render::Image& picture, const std::string& status);

private:
    PlayWindow() = default;
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
    };
    Area game_area() const;
    void draw_status(const std::string& status, int width);

    eng::Size frame_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* game_ = nullptr;
    SDL_Texture* status_ = nullptr;
    std::string status_text_;
    int status_width_ = 0;
};
