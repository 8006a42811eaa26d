// The ad SDK bridge: static calls into the SDK's Java bridge class.
#pragma once

#include <atomic>
#include <string>

class VendrillRewardListener {
public:
    virtual void onRewardAdLoaded() {}
    virtual void onRewardAdFailedToLoad() {}
    virtual void onUserEarnedReward() {}

protected:
    ~VendrillRewardListener() = default;
};

// The current rewarded-ad listener; written on the game thread, read by the ad SDK's.
extern std::atomic<VendrillRewardListener*> vendrillRewardListener;

class Vendrill {
public:
    enum rectangleBannerPostion { TopLeft = 0, TopCenter, TopRight, Center, BottomCenter };

    static bool isIconADLoaded();
    static bool isInterstitalADLoaded();
    static void ShowOverlayAD();
    static void showMoreApps();
    static void showBannerAdsTop();
    static int getBannerHeight();
    static void hideBannerAds();
    static void showInterstitialAds();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();
    static void showIconAd(float x, float y, float width, float height);
    static void hideIconAd();
    static void removeVendrillRewardListener();
};

// Reads a banner-height answer: leading white space, digits up to the first other
// character, 0 when there is no number; never overflows.
int ParseBannerHeight(const char* text);
