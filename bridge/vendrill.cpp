#include "bridge/vendrill.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <initializer_list>
#include <optional>
#include <string>

#include "bridge/bridge_log.h"
#include "eng/director.h"
#include "eng/jni_util.h"
#include "eng/native_views.h"
#include "eng/ui.h"

std::atomic<VendrillRewardListener*> vendrillRewardListener{nullptr};

namespace {

// The ad SDK's Java bridge class: a build setting.
constexpr const char* kBridgeClass = LUMBRISK_AD_BRIDGE_CLASS;
constexpr const char* kNoArgs = "()V";
constexpr const char* kStringResult = "()Ljava/lang/String;";
// The SDK's word for "available"; anything else, even "yes" or "YES ", is not.
constexpr const char* kAvailable = "YES";

void CallVoid(const char* operation, const char* java_method) {
    RecordBridgeCall({operation, java_method, {}, std::nullopt});
    eng::jni::call_static_void(kBridgeClass, java_method, kNoArgs);
}

void CallInts(const char* operation, const char* java_method, const char* signature,
              std::initializer_list<int> args) {
    RecordBridgeCall({operation, java_method, std::vector<int>(args), std::nullopt});
    eng::jni::call_static_void_ints(kBridgeClass, java_method, signature, args);
}

// A string method's answer: from Java when a VM is present, else the simulated one.
// nullopt when the method is missing, threw or returned null.
std::optional<std::string> AskString(const char* operation, const char* java_method,
                                     std::optional<std::string> SimulatedAnswers::*simulated) {
    std::optional<std::string> answer = eng::jni::java_vm()
                                            ? eng::jni::call_static_string(kBridgeClass, java_method, kStringResult)
                                            : CurrentSimulatedAnswers().*simulated;
    RecordBridgeCall({operation, java_method, {}, answer});
    return answer;
}

// Without a Java VM the simulated ad side shows its banner as a phone does: a view of its
// own over the top strip of the frame, as high as the height it reports.
constexpr const char* kBannerView = "banner";

void ShowSimulatedBanner() {
    if (eng::jni::java_vm()) return;
    const auto& answer = CurrentSimulatedAnswers().bannerHeight;
    const eng::Size frame = eng::director().frame_size();
    const float height = std::min(static_cast<float>(answer ? std::max(ParseBannerHeight(answer->c_str()), 0) : 0), frame.height);
    eng::native_views::show(kBannerView, {.left = 0, .top = 0, .width = frame.width, .height = height});
}

void HideSimulatedBanner() {
    if (!eng::jni::java_vm()) eng::native_views::hide(kBannerView);
}

bool IsAvailable(const std::optional<std::string>& answer) { return answer && *answer == kAvailable; }

// The icon ad's rectangle in device pixels, as the web view would place it.
void SendIconRect(const char* operation, float x, float y, float width, float height) {
    const eng::ui::ScreenRect r = eng::ui::webview_screen_rect({x, y}, {width, height});
    CallInts(operation, "showIconAd", "(IIII)V", {r.left, r.top, r.width, r.height});
}

}  // namespace

bool Vendrill::isIconADLoaded() {
    return IsAvailable(AskString("isIconADLoaded", "isIconLoaded", &SimulatedAnswers::isIconLoaded));
}

bool Vendrill::isInterstitalADLoaded() {
    return IsAvailable(
        AskString("isInterstitalADLoaded", "isLoadinterstitialAd", &SimulatedAnswers::isLoadinterstitialAd));
}

void Vendrill::ShowOverlayAD() { CallVoid("ShowOverlayAD", "ShowAlertAD"); }
void Vendrill::showMoreApps() { CallVoid("showMoreApps", "moreApps"); }
void Vendrill::showBannerAdsTop() {
    CallVoid("showBannerAdsTop", "bannerAdTop");
    ShowSimulatedBanner();
}

int Vendrill::getBannerHeight() {
    const auto answer = AskString("getBannerHeight", "bannerHeight", &SimulatedAnswers::bannerHeight);
    return answer ? ParseBannerHeight(answer->c_str()) : 0;
}

void Vendrill::hideBannerAds() {
    CallVoid("hideBannerAds", "hideBanner");
    HideSimulatedBanner();
}
void Vendrill::showInterstitialAds() { CallVoid("showInterstitialAds", "interstitialAd"); }

void Vendrill::showRectangleBanner(rectangleBannerPostion position) {
    CallInts("showRectangleBanner", "showRectangleBanner", "(I)V", {static_cast<int>(position)});
}

void Vendrill::hideRectangleBanner() { CallVoid("hideRectangleBanner", "rectangleBannerHide"); }

void Vendrill::showIconAd(float x, float y, float width, float height) {
    SendIconRect("showIconAd", x, y, width, height);
}

// Hiding is showing a 0 x 0 icon at the design origin: the SDK takes it off screen.
void Vendrill::hideIconAd() { SendIconRect("hideIconAd", 0, 0, 0, 0); }

void Vendrill::removeVendrillRewardListener() { vendrillRewardListener.store(nullptr, std::memory_order_relaxed); }

namespace {

// The listener is read when the report is delivered, on the game thread: one cleared
// before then hears nothing.
void Deliver(void (VendrillRewardListener::*report)()) {
    eng::post_to_game_thread([report] {
        if (VendrillRewardListener* l = vendrillRewardListener.load(std::memory_order_relaxed)) (l->*report)();
    });
}

}  // namespace

void VendrillOnRewardADLoaded() { Deliver(&VendrillRewardListener::onRewardAdLoaded); }
void VendrillOnRewardAdFailedToLoad() { Deliver(&VendrillRewardListener::onRewardAdFailedToLoad); }
void VendrillOnUserEarnedReward() { Deliver(&VendrillRewardListener::onUserEarnedReward); }

int ParseBannerHeight(const char* text) {
    if (text == nullptr) return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (std::isspace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // Accumulate as a negative number so INT_MIN fits; saturate instead of overflowing.
    long long value = 0;
    for (; std::isdigit(*p); ++p) {
        value = value * 10 - (*p - '0');
        if (value < INT_MIN) {
            value = INT_MIN;
            break;
        }
    }
    if (negative) return static_cast<int>(value);
    return value < -static_cast<long long>(INT_MAX) ? INT_MAX : static_cast<int>(-value);
}
