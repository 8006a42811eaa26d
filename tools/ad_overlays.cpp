/*
 * Goes through the recorded bridge calls in order, so the last show or hide call decides, and
 * turns the outcome into at most two rectangles, the banner ahead of the icon ad.
 */
#include "tools/ad_overlays.h"

#include <string>

#include "bridge/bridge_log.h"

std::vector<render::Overlay> AdOverlays(eng::Size frame, int banner_height) {
    bool banner = false;
    const BridgeCall* icon = nullptr;
    for (const BridgeCall& call : BridgeCalls()) {
        if (call.operation == "showBannerAdsTop") banner = true;
        if (call.operation == "hideBannerAds") banner = false;
        // Other argument counts are passed over, so args[0] to args[3] exist when they are read
        // below.
        if ((call.operation == "showIconAd" || call.operation == "hideIconAd") && call.args.size() == 4) icon = &call;
    }
    std::vector<render::Overlay> out;
    if (banner && banner_height > 0)
        out.push_back({0, 0, int(frame.width), banner_height, "ad banner"});
    // Hiding sends a 0 x 0 rectangle: nothing to show then.
    if (icon && icon->args[2] > 0 && icon->args[3] > 0)
        out.push_back({icon->args[0], icon->args[1], icon->args[2], icon->args[3], "icon ad (web view)"});
    return out;
}
