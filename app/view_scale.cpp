#include "app/view_scale.h"

#include "app/app_delegate.h"
#include "eng/action.h"
#include "eng/node.h"

namespace {
constexpr double kSqueezeRetry = 1.0;  // seconds between banner-height questions
}

void viewScale(eng::Node* node) {
    if (node == nullptr) return;
    AppDelegate::GetBannerHeight(node);
    // The action belongs to the node and dies with it, so the raw pointer stays valid.
    node->run_action(eng::act::repeat_forever(
        eng::act::seq(eng::act::delay(kSqueezeRetry), eng::act::call([node] { AppDelegate::GetBannerHeight(node); }))));
}
