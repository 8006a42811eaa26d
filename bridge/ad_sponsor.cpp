/*
 * Sends two requests to static Java methods of the host activity through one shared helper.
 */
#include "bridge/ad_sponsor.h"

#include <optional>

#include "bridge/bridge_log.h"
#include "eng/jni_util.h"

namespace {

constexpr const char* kHostActivity = LUMBRISK_HOST_ACTIVITY_CLASS;

void CallHost(const char* operation, const char* java_method) {
    // Recorded before the JNI call, so the log holds the request whatever Java does.
    RecordBridgeCall({operation, java_method, {}, std::nullopt});
    eng::jni::call_static_void(kHostActivity, java_method, "()V");
}

}  // namespace

void AdSponsor::RateGame() { CallHost("RateGame", "Review_Popup"); }

void AdSponsor::showVideoSponsorAds() { CallHost("showVideoSponsorAds", "showVideoSponsorAdsMethod"); }
