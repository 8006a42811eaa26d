// The renderer: draws the running scene into a picture of the device frame, as the device
// shows it through the exact-fit design resolution. It only reads the scene: the same
// frame drawn twice gives the same picture, and drawing changes nothing in the game.
//
// Pictures come from the asset folder when one is given; without it (or for a picture
// not in it) each sprite shows as a placeholder of the picture's size: a box filled with
// a colour made from the picture's name, outlined, with the name written in its top band
// and a dark notch in its top-left corner, so turns and flips can be seen.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "eng/director.h"
#include "render/image.h"

namespace render {

// An area the platform shows over the game (the ad banner, the web view), in device
// pixels with the origin top left, drawn as a labelled grey box.
struct Overlay {
    int left = 0, top = 0, width = 0, height = 0;
    std::string label;
};

struct Settings {
    std::string asset_folder;  // empty: placeholders for every picture
};

class Renderer {
public:
    explicit Renderer(Settings settings = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the director's running scene, then the overlays, into `out` (made the size
    // of the device frame). Nothing running: a black frame.
    void draw(const eng::Director& director, const std::vector<Overlay>& overlays, Image& out);
    Image draw(const eng::Director& director, const std::vector<Overlay>& overlays = {});

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The fill colour of a picture's placeholder (before tint and opacity).
eng::Color3B placeholder_colour(std::string_view picture);

}  // namespace render
