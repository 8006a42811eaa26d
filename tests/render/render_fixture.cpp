/*
 * Builds and takes down the bare device the render tests draw on: a temporary asset folder with
 * one generated picture, a host with a fixed frame and design size, an empty running scene and a
 * renderer reading the same folder. The folder has to exist before host and renderer receive its
 * path. The scene belongs to the director; the fixture keeps only a borrowed pointer to it.
 */
#include "render_fixture.h"

#include <cairo.h>

#include <cstdlib>

namespace render_test {

namespace {

// Writes the two-halves picture with cairo itself, so the test needs no picture file.
void write_halves(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 20);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, 20, 20);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, 20, 0, 20, 20);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

}  // namespace

void RenderTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumbrisk-render-XXXXXX").string();
    // mkdtemp writes the real folder name over the X's in pattern, so assets_ must be taken after
    // it.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    assets_ = pattern;
    write_halves(assets_ + "/" + kHalves);

    eng::HostOptions options;
    options.frame_size = kFrame;
    options.call_app_init = false;
    options.asset_folder = assets_;
    host_ = std::make_unique<eng::Host>(options);
    eng::director().view()->set_design_resolution(kDesign, eng::ResolutionPolicy::ExactFit);
    eng::Pictures::instance().add_sizes({{"box.png", {40, 20}}, {"lid.png", {40, 20}}, {"wide.png", {80, 20}},
                                         {"square.png", {40, 40}}, {"big.png", {100, 100}}});
    auto scene = eng::Scene::create();
    // Taken before the move below, which leaves the local pointer empty.
    scene_ = scene.get();
    eng::director().run_with_scene(std::move(scene));
    host_->step();
    renderer_ = std::make_unique<render::Renderer>(render::Settings{.asset_folder = assets_});
}

void RenderTest::TearDown() {
    renderer_.reset();
    host_.reset();
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ignored;
    std::filesystem::remove_all(assets_, ignored);
}

}  // namespace render_test
