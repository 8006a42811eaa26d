// The host-activity bridge: static calls into the app's main activity (a build setting,
// LUMBRISK_HOST_ACTIVITY_CLASS). Every call is recorded (bridge/bridge_log.h); a missing
// method does nothing.
#pragma once

class AdSponsor {
public:
    static void RateGame();             // the rate-us popup
    static void showVideoSponsorAds();  // the video-sponsor page
};
