// A bare device that draws: a small frame over a small design space, a scene the test
// builds, pictures of known sizes, and reading colours back at design points.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "eng/host.h"
#include "eng/nodes.h"
#include "render/renderer.h"

namespace render_test {

// Two device pixels per design unit, so a design point falls mid-pixel.
inline constexpr eng::Size kFrame{400, 200};
inline constexpr eng::Size kDesign{200, 100};

inline eng::Color3B rgb(uint8_t r, uint8_t g, uint8_t b) { return {r, g, b}; }
inline constexpr eng::Color3B kBlack{0, 0, 0};

// The colour at a design point of a picture of the device frame.
inline eng::Color3B colour_at(const render::Image& image, eng::Vec2 design, eng::Size frame = kFrame,
                              eng::Size design_size = kDesign) {
    const double px = design.x * frame.width / design_size.width;
    const double py = frame.height - design.y * frame.height / design_size.height;
    const eng::Color4B c = image.pixel(int(px), int(py));
    return {c.r, c.g, c.b};
}

inline bool near(eng::Color3B a, eng::Color3B b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string describe(eng::Color3B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A scene of its own on a host without the game; an asset folder with one picture of two
// halves (red left, blue right) for what placeholders cannot show (turns and flips).
class RenderTest : public ::testing::Test {
protected:
    static constexpr const char* kHalves = "halves.png";  // 40 x 20: red left, blue right
    static constexpr eng::Color3B kRed{255, 0, 0};
    static constexpr eng::Color3B kBlue{0, 0, 255};

    void SetUp() override;
    void TearDown() override;

    eng::Scene& scene() { return *scene_; }
    render::Image draw() { return renderer_->draw(eng::director()); }

    std::string assets_;
    std::unique_ptr<eng::Host> host_;
    std::unique_ptr<render::Renderer> renderer_;
    eng::Scene* scene_ = nullptr;
};

}  // namespace render_test
