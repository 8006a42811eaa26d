// The host-activity bridge: static calls into the app's main activity.
#pragma once

class AdSponsor {
public:
    static void RateGame();
    static void showVideoSponsorAds();
};
