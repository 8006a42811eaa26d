// The ad SDK and host-activity bridges against Java doubles on a real, checked JVM
// (-Xcheck:jni): names, signatures and arguments as the JVM sees them, and the answer rules.
#include <climits>
#include <optional>

#include "bridge/ad_sponsor.h"
#include "bridge/bridge_log.h"
#include "bridge/vendrill.h"
#include "bridge_jvm_support.h"

namespace bridge_test {
namespace {

// Calls the native ad and activity bridges on a real JVM and compares what the Java doubles
// recorded, or were scripted to answer, with fixed expectations. SetUp puts each test on the same
// footing: empty call records and a 1920x1080 device. Tests script an answer with SetAnswer, run
// the native call inside Checked, then read and empty the double's record with TakeCalls. Checked
// captures the JVM's output, so misuse of JNI fails a test even when the answer is right.
class BridgeOnJvm : public ::testing::Test {
protected:
    void SetUp() override {
        LoadGameLibraryIntoTheJvm();
        CallStaticVoid(kBridgeClass, "reset");
        TakeCalls(kActivityClass);
        SetDevice({1920, 1080});
        ClearBridgeCalls();
    }
    void TearDown() override { eng::Director::reset(); }

    // Runs fn and fails on any warning the checked JVM printed meanwhile.
    void Checked(const std::function<void()>& fn) {
        // Standard output and error both go to a file while fn runs, so text printed by an
        // expectation failing inside fn lands in this string and not on the console.
        const std::string out = jvm_test::capture_vm_output(fn);
        EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
        EXPECT_EQ(out.find("FATAL"), std::string::npos) << out;
        ExpectNoPendingException();
    }
};

TEST_F(BridgeOnJvm, EveryOperationReachesItsJavaMethodWithItsArguments) {
    // Each row pairs a native call with the Java class that should receive it and the exact text
    // recorded there. Hiding the icon ad has no Java method of its own: it arrives as showIconAd
    // with a zero size at y = 1080, the device height.
    const struct {
        void (*call)();
        const char* java_class;
        const char* recorded;
    } table[] = {
        {[] { Vendrill::isIconADLoaded(); }, kBridgeClass, "isIconLoaded()"},
        {[] { Vendrill::isInterstitalADLoaded(); }, kBridgeClass, "isLoadinterstitialAd()"},
        {[] { Vendrill::ShowOverlayAD(); }, kBridgeClass, "ShowAlertAD()"},
        {[] { Vendrill::showMoreApps(); }, kBridgeClass, "moreApps()"},
        {[] { Vendrill::showBannerAdsTop(); }, kBridgeClass, "bannerAdTop()"},
        {[] { Vendrill::getBannerHeight(); }, kBridgeClass, "bannerHeight()"},
        {[] { Vendrill::hideBannerAds(); }, kBridgeClass, "hideBanner()"},
        {[] { Vendrill::showInterstitialAds(); }, kBridgeClass, "interstitialAd()"},
        {[] { Vendrill::showRectangleBanner(Vendrill::BottomCenter); }, kBridgeClass, "showRectangleBanner(4)"},
        {[] { Vendrill::hideRectangleBanner(); }, kBridgeClass, "rectangleBannerHide()"},
        {[] { Vendrill::showIconAd(940, 678, 100, 100); }, kBridgeClass, "showIconAd(1668,56,187,140)"},
        {[] { Vendrill::hideIconAd(); }, kBridgeClass, "showIconAd(0,1080,0,0)"},
        {[] { AdSponsor::RateGame(); }, kActivityClass, "Review_Popup()"},
        {[] { AdSponsor::showVideoSponsorAds(); }, kActivityClass, "showVideoSponsorAdsMethod()"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.recorded);
        Checked(row.call);
        // Comparing with a one-element list catches a missing, repeated or additional call. Taking
        // the calls also empties the record for the next row.
        EXPECT_EQ(TakeCalls(row.java_class), std::vector<std::string>{row.recorded});
    }
    // The last two rows take only the activity's calls, so a stray bridge call made during them
    // would still be here.
    EXPECT_TRUE(TakeCalls(kBridgeClass).empty());
    EXPECT_EQ(BridgeCalls().size(), std::size(table)) << "the transcript records every call too";
}

TEST_F(BridgeOnJvm, RemovingTheListenerCallsNoJava) {
    Checked([] { Vendrill::removeVendrillRewardListener(); });
    EXPECT_TRUE(TakeCalls(kBridgeClass).empty());
}

// Only exactly "YES" means available; a null answer, a thrown exception or a missing method
// answer "not available" with nothing left pending.
TEST_F(BridgeOnJvm, OnlyExactlyYesIsAvailable) {
    const struct {
        const char* answer;
        bool available;
        const char* fault;
    } cases[] = {
        {"YES", true, "the SDK's word"},
        {"yes", false, "lower case"},
        {"YES\n", false, "a line break after it"},
        {"YES ", false, "a space after it"},
        {"", false, "empty text"},
        {"<null>", false, "a null string"},
        {"<throw>", false, "a thrown exception must be cleared and mean not available"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        SetAnswer("isIconLoaded", c.answer);
        SetAnswer("isLoadinterstitialAd", c.answer);
        // Both start at the opposite of the expected answer, so a value that was not written fails
        // the case.
        bool icon = !c.available, interstitial = !c.available;
        Checked([&] {
            icon = Vendrill::isIconADLoaded();
            interstitial = Vendrill::isInterstitalADLoaded();
        });
        EXPECT_EQ(icon, c.available);
        EXPECT_EQ(interstitial, c.available);
    }
}

TEST_F(BridgeOnJvm, BannerHeightIsReadFromTheLeadingNumber) {
    // Leading space is skipped and trailing text ignored, while text without a number gives 0. A
    // negative height is passed on unchanged, and 99999999999 stops at INT_MAX instead of wrapping
    // round.
    const struct {
        const char* answer;
        int height;
    } cases[] = {{"50", 50}, {" 50", 50}, {"50px", 50}, {"", 0},         {"abc", 0},
                 {"<null>", 0}, {"<throw>", 0}, {"-20", -20}, {"99999999999", INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        SetAnswer("bannerHeight", c.answer);
        // No case expects -1, so it shows up if the height is not written.
        int height = -1;
        Checked([&] { height = Vendrill::getBannerHeight(); });
        EXPECT_EQ(height, c.height);
    }
}

TEST_F(BridgeOnJvm, MissingMethodsMeanNotAvailableAndDoNothing) {
    for (bool with_bridge : {true, false}) {
        SCOPED_TRACE(with_bridge ? "the bridge class lacks the methods" : "no bridge class at all");
        // The starting values differ from the "not available" answers checked below, so those must
        // come from the calls.
        bool icon = true, interstitial = true;
        int height = -1;
        Checked([&] {
            RunWhereTheBridgeHasNoMethods(
                [&] {
                    // The bridges use the classes kept at load: keep those of this loader.
                    eng::jni::keep_classes({kBridgeClass, kActivityClass});
                    icon = Vendrill::isIconADLoaded();
                    interstitial = Vendrill::isInterstitalADLoaded();
                    height = Vendrill::getBannerHeight();
                    Vendrill::showMoreApps();
                    Vendrill::showRectangleBanner(Vendrill::BottomCenter);
                    Vendrill::hideIconAd();
                    AdSponsor::RateGame();
                    ExpectNoPendingException();
                },
                with_bridge);
            // The kept classes outlast the inner function. Without this step the bridges would go
            // on using the classes of the loader that lacks the methods.
            eng::jni::keep_classes({kBridgeClass, kActivityClass});  // the real ones again
        });
        EXPECT_FALSE(icon);
        EXPECT_FALSE(interstitial);
        EXPECT_EQ(height, 0);
    }
    EXPECT_TRUE(TakeCalls(kBridgeClass).empty()) << "the real double must not have been reached";
}

// The icon ad's rectangle, as device pixels with the origin at the top left.
TEST_F(BridgeOnJvm, IconRectangleOnThreeDevices) {
    // The expected numbers fit a 1024x768 layout with its origin at the bottom left and the ad
    // centred on (940, 678). The left edge is 940 - 50 = 890 and the top is 768 - 678 - 50 = 40.
    // Each axis scales separately and drops the fraction: at 1920x1080, 890 * 1.875 = 1668.75
    // gives 1668 and 40 * 1.40625 = 56.25 gives 56.
    const struct {
        eng::Size frame;
        const char* shown;
        const char* hidden;
    } devices[] = {
        {{1024, 768}, "showIconAd(890,40,100,100)", "showIconAd(0,768,0,0)"},
        {{1920, 1080}, "showIconAd(1668,56,187,140)", "showIconAd(0,1080,0,0)"},
        {{2560, 1600}, "showIconAd(2225,83,250,208)", "showIconAd(0,1600,0,0)"},
    };
    for (const auto& d : devices) {
        SCOPED_TRACE(d.shown);
        SetDevice(d.frame);
        Checked([] {
            Vendrill::showIconAd(940, 678, 100, 100);
            Vendrill::hideIconAd();
        });
        EXPECT_EQ(TakeCalls(kBridgeClass), (std::vector<std::string>{d.shown, d.hidden}));
    }
}

}  // namespace
}  // namespace bridge_test
