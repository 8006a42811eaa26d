// The ad SDK and host-activity bridges without a Java VM: what each operation sends, the
// answer rules, and the icon-ad rectangle on several devices. (The same operations against
// a real JVM are in tests/jni.)
#include <climits>

#include "bridge/ad_sponsor.h"
#include "tests/frame/frame_core_fixture.h"

namespace frame_test {
namespace {

// One text and the int it must read as. The fault text names the rule a row guards and appears in
// the trace when that row fails.
struct ParseCase {
    const char* text;
    int expected;
    const char* fault;
};

// The rows fix three rules. Reading stops at the first character that cannot continue the number,
// so "50px" gives 50. Text without a number, or a null pointer, gives 0. A number out of range
// clamps to the nearest int limit, so 2147483648 gives 2147483647 instead of wrapping to a
// negative.
TEST(BannerHeightReading, ReadsLeadingDigitsWithoutOverflow) {
    const ParseCase cases[] = {
        {"50", 50, "plain number"},
        {" 50", 50, "leading white space must be skipped"},
        {"\t\n 7", 7, "every kind of leading white space"},
        {"50px", 50, "reading stops at the first other character"},
        {"5 0", 5, "a space ends the number"},
        {"0050", 50, "leading zeros"},
        {"", 0, "empty text is no number"},
        {"abc", 0, "letters are no number"},
        {"-", 0, "a sign alone is no number"},
        {"px50", 0, "a number must come first"},
        {"-20", -20, "a negative number is passed on"},
        {"+15", 15, "a plus sign"},
        {"2147483647", INT_MAX, "the largest int"},
        {"2147483648", INT_MAX, "one past the largest int must not wrap"},
        {"99999999999999999999999", INT_MAX, "a long digit string must not overflow"},
        {"-99999999999999999999999", INT_MIN, "a long negative string must not overflow"},
        {nullptr, 0, "no text at all"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.fault);
        EXPECT_EQ(ParseBannerHeight(c.text), c.expected);
    }
}

class BridgeTest : public FrameCoreTest {};

struct AnswerCase {
    // nullopt means that no answer came at all, which is a different input from an empty string.
    // Both must count as not available.
    std::optional<std::string> answer;
    bool available;
    const char* fault;
};

// The answer must match to the letter, with no trimming and no case folding. This is stricter than
// the banner height, which accepts leading white space and trailing characters.
TEST_F(BridgeTest, OnlyExactlyYesIsAvailable) {
    const AnswerCase cases[] = {
        {"YES", true, "the SDK's word"},
        {"yes", false, "lower case is not the word"},
        {"YES\n", false, "a line break after it"},
        {"YES ", false, "a space after it"},
        {" YES", false, "a space before it"},
        {"", false, "empty text"},
        {"NO", false, "the SDK's no"},
        {std::nullopt, false, "no answer (missing method, null, exception)"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.fault);
        // Both queries get the same answer in each round, so one table covers the icon ad and the
        // interstitial.
        SetSimulatedAnswers({.isIconLoaded = c.answer, .isLoadinterstitialAd = c.answer});
        EXPECT_EQ(Vendrill::isIconADLoaded(), c.available);
        EXPECT_EQ(Vendrill::isInterstitalADLoaded(), c.available);
    }
}

// Joins the simulated Java answer to the text reader. A negative height comes through unchanged,
// so callers can receive -20, and a missing answer reads as 0 just like text without a number.
TEST_F(BridgeTest, BannerHeightAnswers) {
    const std::pair<std::optional<std::string>, int> cases[] = {
        {"50", 50}, {" 50", 50}, {"50px", 50}, {"", 0}, {"abc", 0}, {std::nullopt, 0}, {"-20", -20}};
    for (const auto& [answer, height] : cases) {
        SCOPED_TRACE(answer.value_or("<none>"));
        SetSimulatedAnswers({.bannerHeight = answer});
        EXPECT_EQ(Vendrill::getBannerHeight(), height);
    }
}

TEST_F(BridgeTest, EveryOperationNamesItsJavaMethodAndArguments) {
    // The icon-ad rows below hold device pixels for the default 1920 x 1080 frame, so the game
    // must be launched at that size before they are compared.
    Launch();
    ClearBridgeCalls();
    struct Expected {
        void (*call)();
        const char* operation;
        const char* java_method;
        std::vector<int> args;
    };
    // The C++ operation and the Java method often have different names. hideIconAd even shares
    // showIconAd's Java method: it hides the ad by sending an empty rectangle whose top is the
    // frame height, 1080.
    const Expected table[] = {
        {[] { Vendrill::isIconADLoaded(); }, "isIconADLoaded", "isIconLoaded", {}},
        {[] { Vendrill::isInterstitalADLoaded(); }, "isInterstitalADLoaded", "isLoadinterstitialAd", {}},
        {[] { Vendrill::ShowOverlayAD(); }, "ShowOverlayAD", "ShowAlertAD", {}},
        {[] { Vendrill::showMoreApps(); }, "showMoreApps", "moreApps", {}},
        {[] { Vendrill::showBannerAdsTop(); }, "showBannerAdsTop", "bannerAdTop", {}},
        {[] { Vendrill::getBannerHeight(); }, "getBannerHeight", "bannerHeight", {}},
        {[] { Vendrill::hideBannerAds(); }, "hideBannerAds", "hideBanner", {}},
        {[] { Vendrill::showInterstitialAds(); }, "showInterstitialAds", "interstitialAd", {}},
        {[] { Vendrill::showRectangleBanner(Vendrill::BottomCenter); }, "showRectangleBanner", "showRectangleBanner", {4}},
        {[] { Vendrill::hideRectangleBanner(); }, "hideRectangleBanner", "rectangleBannerHide", {}},
        {[] { Vendrill::showIconAd(940, 678, 100, 100); }, "showIconAd", "showIconAd", {1668, 56, 187, 140}},
        {[] { Vendrill::hideIconAd(); }, "hideIconAd", "showIconAd", {0, 1080, 0, 0}},
        {[] { AdSponsor::RateGame(); }, "RateGame", "Review_Popup", {}},
        {[] { AdSponsor::showVideoSponsorAds(); }, "showVideoSponsorAds", "showVideoSponsorAdsMethod", {}},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.operation);
        ClearBridgeCalls();
        e.call();
        // The log was cleared for this row, so a size of one proves that the operation makes a
        // single Java call. Stopping here on failure also guards the [0] reads below.
        ASSERT_EQ(BridgeCalls().size(), 1u);
        EXPECT_EQ(BridgeCalls()[0].operation, e.operation);
        EXPECT_EQ(BridgeCalls()[0].java_method, e.java_method);
        EXPECT_EQ(BridgeCalls()[0].args, e.args);
    }
}

TEST_F(BridgeTest, RemovingTheListenerClearsIt) {
    struct Listener : VendrillRewardListener {} listener;
    // The global holds a bare pointer to this stack object, so it must be cleared before the test
    // returns. The call under test does that here.
    vendrillRewardListener.store(&listener);
    Vendrill::removeVendrillRewardListener();
    EXPECT_EQ(vendrillRewardListener.load(), nullptr);
    EXPECT_TRUE(BridgeCalls().empty()) << "clearing the listener calls no Java";
}

TEST_F(BridgeTest, CallLogStaysBounded) {
    // Ten calls past the limit force the log to discard entries. The two bounds let it drop a
    // batch at once, as long as more than half of the limit remains.
    for (size_t i = 0; i < kMaxBridgeCalls + 10; ++i) Vendrill::showMoreApps();
    EXPECT_LE(BridgeCalls().size(), kMaxBridgeCalls);
    EXPECT_GT(BridgeCalls().size(), kMaxBridgeCalls / 2);
}

// The icon ad's rectangle in device pixels (origin top left) on three devices.
struct IconCase {
    eng::Size frame;
    // The ad is requested by its centre in 1024 x 768 design points with y going up, and sent by
    // its top left corner. At 1920 x 1080 the scales are 1.875 and 1.40625: left is (940 - 50) *
    // 1.875 = 1668.75, top is (768 - 678 - 50) * 1.40625 = 56.25, and the size is 187.5 x 140.625.
    // Fractions are dropped, which gives 1668, 56, 187, 140.
    eng::ui::ScreenRect shown;   // (940, 678), 100 x 100
    eng::ui::ScreenRect hidden;
};
// The test names are built from this text, so it must stay unique per case and hold just letters,
// digits and underscores, as in Frame1920x1080.
void PrintTo(const IconCase& c, std::ostream* os) { *os << "Frame" << c.frame.width << "x" << c.frame.height; }

class IconRectTest : public FrameCoreTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconRectTest, ShowAndHideSendTheWebViewRectangle) {
    const IconCase& c = GetParam();
    Launch(c.frame);
    ClearBridgeCalls();
    Vendrill::showIconAd(940, 678, 100, 100);
    Vendrill::hideIconAd();
    ASSERT_EQ(BridgeCalls().size(), 2u);
    const auto& s = c.shown;
    const auto& h = c.hidden;
    EXPECT_EQ(BridgeCalls()[0].args, (std::vector<int>{s.left, s.top, s.width, s.height}));
    EXPECT_EQ(BridgeCalls()[1].args, (std::vector<int>{h.left, h.top, h.width, h.height}));
}

INSTANTIATE_TEST_SUITE_P(Devices, IconRectTest,
                         ::testing::Values(IconCase{{1024, 768}, {890, 40, 100, 100}, {0, 768, 0, 0}},
                                           IconCase{{1920, 1080}, {1668, 56, 187, 140}, {0, 1080, 0, 0}},
                                           IconCase{{2560, 1600}, {2225, 83, 250, 208}, {0, 1600, 0, 0}}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace frame_test
