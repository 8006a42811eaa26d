// The ad SDK bridge: static calls into the SDK's Java bridge class (a build setting,
// LUMBRISK_AD_BRIDGE_CLASS). Every call is recorded (bridge/bridge_log.h). A method that
// is missing, throws or returns null answers "not available": false, or a height of 0.
#pragma once

#include <atomic>
#include <string>

// What the ad SDK's rewarded ads report. No screen or level makes itself the listener;
// every screen but the splash clears it at set-up.
class VendrillRewardListener {
public:
    virtual void onRewardAdLoaded() {}
    virtual void onRewardAdFailedToLoad() {}
    virtual void onUserEarnedReward() {}

protected:
    ~VendrillRewardListener() = default;
};

// The current rewarded-ad listener (not owning). The reports reach it on the game thread
// only, so a listener that the game thread clears and destroys is never called again.
extern std::atomic<VendrillRewardListener*> vendrillRewardListener;

class Vendrill {
public:
    // Placement of the rectangle banner, sent to Java as its int value.
    enum rectangleBannerPostion { TopLeft = 0, TopCenter, TopRight, Center, BottomCenter };

    static bool isIconADLoaded();         // "isIconLoaded" answered exactly "YES"
    static bool isInterstitalADLoaded();  // "isLoadinterstitialAd" answered exactly "YES"
    static void ShowOverlayAD();
    static void showMoreApps();
    static void showBannerAdsTop();
    static int getBannerHeight();  // pixels, read by ParseBannerHeight; 0 when no answer
    static void hideBannerAds();
    static void showInterstitialAds();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();
    // Centre (x, y) and size in design units; sent as device pixels, origin top left.
    static void showIconAd(float x, float y, float width, float height);
    static void hideIconAd();
    static void removeVendrillRewardListener();
};

// Hand a rewarded-ad report to the game thread, which gives it to the listener of that
// moment, if any, at the start of the next frame, in arrival order. Any thread; the
// exported JNI callbacks call these on the ad SDK's thread.
void VendrillOnRewardADLoaded();
void VendrillOnRewardAdFailedToLoad();
void VendrillOnUserEarnedReward();

// Reads a banner-height answer: leading white space, an optional sign, digits up to the
// first other character, 0 when there is no number; saturates instead of overflowing.
int ParseBannerHeight(const char* text);
