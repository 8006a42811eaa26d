#include "app/app_delegate.h"

#include <memory>

#include "app/globals.h"
#include "bridge/vendrill.h"
#include "eng/analytics.h"
#include "eng/audio.h"
#include "eng/director.h"
#include "eng/jni_util.h"
#include "eng/log.h"
#include "eng/node.h"

namespace {

constexpr const char* kViewTitle = "Lumbrisk";
constexpr double kFrameInterval = 1.0 / 60;  // seconds
constexpr eng::Size kDesignSize{1024, 768};

// Lives until the process ends.
std::unique_ptr<AppDelegate> g_app;

}  // namespace

void StartAppDelegate(AppDelegate::SceneFactory first_scene) {
    // The old object goes first, so the engine's record is never left on a destroyed one.
    g_app.reset();
    g_app = std::make_unique<AppDelegate>(std::move(first_scene));
}

AppDelegate* CurrentAppDelegate() { return g_app.get(); }

void AppDelegate::init_gl_context_attrs() {
    eng::GLContextAttrs attrs;
    attrs.red = attrs.green = attrs.blue = attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    attrs.multisampling = 0;
    set_gl_context_attrs(attrs);
}

bool AppDelegate::did_finish_launching() {
    eng::Director& director = eng::director();
    if (director.view() == nullptr) director.set_view(std::make_unique<eng::View>(kViewTitle));
    director.set_display_stats(false);
    director.set_animation_interval(kFrameInterval);

    // Taken before the design resolution: the device's frame in pixels.
    ResolutionSize = director.window_size();
    Device_Resosultion_Height = ResolutionSize.height;
    director.view()->set_design_resolution(kDesignSize, eng::ResolutionPolicy::ExactFit);

    eng::analytics::App* firebase = eng::analytics::create_app(eng::jni::env(), eng::jni::activity());
    eng::analytics::initialize(firebase);

    soundbg = eng::audio::play(kBackgroundMusic, true, kBackgroundMusicVolume);

    if (auto scene = first_scene_ ? first_scene_() : nullptr)
        director.run_with_scene(std::move(scene));
    else
        eng::log::warn("AppDelegate", "no first scene to run");
    return true;
}

// Audio is left as it is: only the frame loop stops.
void AppDelegate::did_enter_background() { eng::director().stop_animation(); }

void AppDelegate::will_enter_foreground() { eng::director().start_animation(); }

void AppDelegate::GetBannerHeight(eng::Node* node) {
    if (node == nullptr || node->scale_y() != 1.0f) return;
    node->set_anchor_point({0.5f, 0});
    const int banner = Vendrill::getBannerHeight();
    // A height outside [0, device height) would stretch the layer or make its transform
    // singular: take it as no banner yet (scale stays 1) and ask again next time.
    if (banner <= 0 || static_cast<float>(banner) >= Device_Resosultion_Height) return;
    node->set_scale_y(1.0f - static_cast<float>(banner) / Device_Resosultion_Height);
}
