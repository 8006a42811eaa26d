// The headless host: launches the app on a chosen device frame and plays input to it.
#include "eng/host.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "eng/log.h"
#include "eng/native_views.h"
#include "eng/analytics.h"
#include "eng/application.h"
#include "eng/audio.h"
#include "eng/random.h"
#include "eng/store.h"
#include "picture_index.h"

// The game defines the start-up hook; the engine links without it (its own tests).
extern "C" void engine_app_init() __attribute__((weak));

namespace eng {

namespace {

std::string make_temp_folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumbrisk-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        log::warn("Host", "cannot make a temporary data folder; using the working folder");
        return ".";
    }
    return pattern;
}

void collect(Node* node, std::vector<Node*>& out) {
    const auto& kids = node->children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->local_order() < 0; ++i) collect(kids[i].get(), out);
    out.push_back(node);
    for (; i < kids.size(); ++i) collect(kids[i].get(), out);
}

void collect_shown(Node* node, std::vector<Node*>& out) {
    if (!node->is_visible()) return;
    const auto& kids = node->children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->local_order() < 0; ++i) collect_shown(kids[i].get(), out);
    out.push_back(node);
    for (; i < kids.size(); ++i) collect_shown(kids[i].get(), out);
}

Vec2 to_view(Vec2 design) {
    const View* view = director().view();
    if (view) return view->design_to_view(design);
    return {design.x, director().frame_size().height - design.y};
}

}  // namespace

Host::Host(HostOptions options) : options_(std::move(options)) {
    // A fresh "process".
    Director::reset();
    Pictures::instance().reset();
    audio::reset();
    analytics::reset();
    store::reset();
    native_views::reset();
    random::seed(options_.seed);

    Director& d = director();
    d.set_frame_size(options_.frame_size);
    Pictures::instance().set_asset_folder(options_.asset_folder);
    if (options_.data_folder.empty()) {
        temp_folder_ = make_temp_folder();
        store::set_data_folder(temp_folder_);
    } else {
        store::set_data_folder(options_.data_folder);
    }

    if (options_.call_app_init && engine_app_init) {
        engine_app_init();
        if (Application* app = Application::instance()) {
            app->init_gl_context_attrs();
            app->did_finish_launching();
        } else {
            log::warn("Host", "the start-up hook made no application");
        }
    } else {
        d.set_view(std::make_unique<View>("Lumbrisk"));
    }
}

Host::~Host() {
    // The scenes go first: their nodes may still reach the services while they die.
    Director::reset();
    store::flush();  // shutdown: nothing set may be lost
    if (!temp_folder_.empty() && temp_folder_ != ".") {
        std::error_code ignored;
        std::filesystem::remove_all(temp_folder_, ignored);
    }
}

// ---- time ----

void Host::step() { director().step(kFrame); }

void Host::advance(double seconds) {
    const long long frames = std::llround(seconds / kFrame);
    for (long long i = 0; i < frames; ++i) step();
}

bool Host::run_until(const std::function<bool()>& pred, double timeout) {
    const long long limit = std::llround(timeout / kFrame);
    for (long long i = 0; i <= limit; ++i) {
        if (pred()) return true;
        if (i < limit) step();
    }
    return false;
}

double Host::time() const { return director().time(); }

// ---- lifecycle ----

void Host::enter_background() {
    notify(Input::Background);
    // The platform cancels the fingers that are down; those on a platform view end there.
    for (const FingerDown& f : game_fingers_) director().touch_cancelled(f.finger, to_view(f.at));
    game_fingers_.clear();
    native_view_fingers_.clear();
    in_background_ = true;
    if (Application* app = Application::instance())
        app->did_enter_background();
    else
        director().stop_animation();
    store::flush();  // the system may end a background app without a word
}

void Host::enter_foreground() {
    notify(Input::Foreground);
    in_background_ = false;
    // Debug, not a warning: touching a phone whose app is away is no fault of anyone's,
    // but a developer wondering where a touch went finds it here, once a stay.
    if (dropped_in_background_ > 0)
        log::debug("Host", std::to_string(dropped_in_background_) +
                               " touches and keys sent while in the background reached nobody");
    dropped_in_background_ = 0;
    if (Application* app = Application::instance())
        app->will_enter_foreground();
    else
        director().start_animation();
}

// ---- touches ----

bool Host::taken_by_native_view(int finger) const {
    return std::find(native_view_fingers_.begin(), native_view_fingers_.end(), finger) != native_view_fingers_.end();
}

Vec2* Host::game_finger(int finger) {
    const auto f = std::find_if(game_fingers_.begin(), game_fingers_.end(),
                                [finger](const FingerDown& d) { return d.finger == finger; });
    return f == game_fingers_.end() ? nullptr : &f->at;
}

bool Host::dropped_in_background() {
    if (in_background_) ++dropped_in_background_;
    return in_background_;
}

void Host::touch_down(Vec2 p, int finger) {
    notify(Input::Down, p, finger);
    if (dropped_in_background()) return;
    end_stale_touch(finger);
    const Vec2 at = to_view(p);
    if (const std::string view = native_views::at(at); !view.empty()) {
        native_view_fingers_.push_back(finger);
        ++native_view_touches_;
        log::info("Host", "a touch on the " + view + " view");
        return;
    }
    game_fingers_.push_back({finger, p});
    director().touch_began(finger, at);
}

// A phone never sends a down for a finger that is down; a replayed or made-up stream may.
// The old touch ends first, as a cancel, wherever it began: otherwise a lift that goes to
// the banner would leave the game's touch of that finger down for good.
void Host::end_stale_touch(int finger) {
    if (!taken_by_native_view(finger) && !game_finger(finger)) return;
    log::warn("Host", "finger " + std::to_string(finger) + " came down while down; its old touch is cancelled");
    const Vec2* last = game_finger(finger);
    end_touch(Input::Cancel, last ? *last : Vec2{}, finger);
}

void Host::touch_move(Vec2 p, int finger) {
    notify(Input::Move, p, finger);
    if (dropped_in_background()) return;
    Vec2* last = game_finger(finger);
    if (!last) return;
    *last = p;
    director().touch_moved(finger, to_view(p));
}

void Host::touch_up(Vec2 p, int finger) { lift(Input::Up, p, finger); }

void Host::touch_cancel(Vec2 p, int finger) { lift(Input::Cancel, p, finger); }

void Host::lift(Input kind, Vec2 p, int finger) {
    notify(kind, p, finger);
    if (dropped_in_background()) return;
    end_touch(kind, p, finger);
}

void Host::end_touch(Input kind, Vec2 p, int finger) {
    if (taken_by_native_view(finger)) {
        std::erase(native_view_fingers_, finger);
    } else if (game_finger(finger)) {
        std::erase_if(game_fingers_, [finger](const FingerDown& d) { return d.finger == finger; });
        if (kind == Input::Up)
            director().touch_ended(finger, to_view(p));
        else
            director().touch_cancelled(finger, to_view(p));
    }
}

void Host::press_back() {
    notify(Input::Back);
    if (dropped_in_background()) return;
    director().key_pressed(KeyCode::Back);
    director().key_released(KeyCode::Back);
}

void Host::tap(Vec2 p) {
    touch_down(p);
    step();
    touch_up(p);
    step();
}

namespace {

// Moves from a to b in pieces of at most `step_len`, a frame each; b is reached.
void glide(Host& host, Vec2 a, Vec2 b, float step_len) {
    const float len = a.distance(b);
    const int pieces = std::max(1, int(std::ceil(len / std::max(step_len, 0.001f))));
    for (int i = 1; i <= pieces; ++i) {
        const float t = float(i) / float(pieces);
        host.touch_move(i == pieces ? b : a + (b - a) * t);
        host.step();
    }
}

}  // namespace

void Host::drag(const std::vector<Vec2>& path, float step_len) {
    if (path.empty()) return;
    touch_down(path.front());
    step();
    for (size_t i = 1; i < path.size(); ++i) glide(*this, path[i - 1], path[i], step_len);
    touch_up(path.back());
    step();
}

void Host::rub(Vec2 from, Vec2 to, int times, float step_len) {
    touch_down(from);
    step();
    for (int i = 0; i < times; ++i) {
        glide(*this, from, to, step_len);
        glide(*this, to, from, step_len);
    }
    touch_up(from);
    step();
}

Vec2 Host::to_design(const Node* node, Vec2 local) { return node->convert_to_world_space(local); }

Vec2 Host::center_of(const Node* node) {
    const Rect box = node->world_box();
    return {box.mid_x(), box.mid_y()};
}

// ---- queries ----

Scene* Host::scene() { return director().running_scene(); }

std::vector<Node*> Host::all_nodes() {
    std::vector<Node*> out;
    if (Scene* s = scene()) collect(s, out);
    return out;
}

namespace {

// Where a node comes in the scene's drawing order (the order of all_nodes()): the steps
// from the root, each a child's place among its siblings and whether it draws before its
// parent. Keys compare as the nodes draw.
constexpr uint64_t kBeforeParent = 0, kTheNodeItself = 1, kAfterParent = 2;
constexpr int kSideShift = 40;

// Appends the node's key to `keys`, root first.
void append_draw_key(const Node* node, std::vector<uint64_t>& keys) {
    const size_t begin = keys.size();
    keys.push_back(kTheNodeItself << kSideShift);
    for (const Node* n = node; n->parent(); n = n->parent()) {
        const auto& siblings = n->parent()->children();
        const auto at = std::find_if(siblings.begin(), siblings.end(), [n](const auto& c) { return c.get() == n; });
        const uint64_t side = n->local_order() < 0 ? kBeforeParent : kAfterParent;
        keys.push_back(side << kSideShift | uint64_t(at - siblings.begin()));
    }
    std::reverse(keys.begin() + long(begin), keys.end());
}

// The sprites of that picture under the running scene, in drawing order.
std::vector<Sprite*> shown_sprites(const std::string& picture) {
    std::vector<Sprite*> out;
    const Scene* running = Host::scene();
    const std::vector<Sprite*>* sprites = picture_index::sprites_of(picture);
    if (!running || !sprites) return out;
    for (Sprite* s : *sprites) {
        const Node* root = s;
        while (root->parent()) root = root->parent();
        if (root == running) out.push_back(s);
    }
    if (out.size() < 2) return out;
    // Reused between calls: the players ask many times a frame.
    static std::vector<uint64_t> keys;
    struct Keyed {
        Sprite* sprite;
        size_t begin, end;
    };
    static std::vector<Keyed> keyed;
    keys.clear();
    keyed.clear();
    for (Sprite* s : out) {
        const size_t begin = keys.size();
        append_draw_key(s, keys);
        keyed.push_back({s, begin, keys.size()});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& l, const Keyed& r) {
        return std::lexicographical_compare(keys.begin() + long(l.begin), keys.begin() + long(l.end),
                                            keys.begin() + long(r.begin), keys.begin() + long(r.end));
    });
    for (size_t i = 0; i < out.size(); ++i) out[i] = keyed[i].sprite;
    return out;
}

}  // namespace

Sprite* Host::find_picture(const std::string& picture) {
    const auto sprites = shown_sprites(picture);
    return sprites.empty() ? nullptr : sprites.front();
}

std::vector<Sprite*> Host::find_pictures(const std::string& picture) { return shown_sprites(picture); }

Node* Host::find_name(const std::string& name) {
    for (Node* n : all_nodes())
        if (n->name() == name) return n;
    return nullptr;
}

bool Host::is_shown(const Node* node) {
    if (!node || !node->is_running()) return false;
    for (const Node* n = node; n; n = n->parent())
        if (!n->is_visible()) return false;
    return true;
}

std::vector<Node*> Host::drawn_nodes() {
    std::vector<Node*> out;
    if (Scene* s = scene()) collect_shown(s, out);
    std::stable_sort(out.begin(), out.end(),
                     [](const Node* l, const Node* r) { return l->global_order() < r->global_order(); });
    return out;
}

float Host::drawn_opacity(const Node* node) {
    float opacity = 255;
    for (const Node* n = node; n; n = n->parent()) opacity *= float(n->opacity()) / 255;
    return opacity;
}

}  // namespace eng
