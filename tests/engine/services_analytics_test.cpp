/*
 * Drives the analytics calls and checks what they leave behind: an accepted call becomes a record
 * and reaches the observer in call order, while a refused one leaves only a log line. The name
 * rules are checked on their own in a plain test, since they need no running engine. The other
 * tests use the services fixture because they count the log lines it captures.
 */
#include "services_fixture.h"

#include "eng/analytics.h"

namespace {

namespace analytics = eng::analytics;
using Kind = analytics::Record::Kind;
using services_test::ServicesFixture;

class ServicesAnalytics : public ServicesFixture {};

// A suite name of its own: GoogleTest fails a suite that mixes TEST with TEST_F, and
// ServicesAnalytics belongs to the fixture class.
TEST(ServicesAnalyticsNames, ValidatedAsTheServiceDoes) {
    const struct {
        std::string name;
        bool valid;
        const char* why;
    } cases[] = {
        {"AcornHouseViewStart", true, "a level's event"},
        {"MashroomHouseViewNext", true, "odd spellings are names like any other"},
        {"a", true, "one character"},
        {std::string(40, 'x'), true, "forty characters"},
        {"Level_2_done", true, "digits and underscores after the first letter"},
        {"", false, "empty"},
        {std::string(41, 'x'), false, "forty-one characters"},
        {"2ndLevel", false, "starts with a digit"},
        {"_start", false, "starts with an underscore"},
        {"Level Start", false, "space"},
        {"Level-Start", false, "dash"},
        {"Niveau\xc3\xa9", false, "non-ASCII letter"},
        {"firebase_open", false, "reserved prefix firebase_"},
        {"google_ads", false, "reserved prefix google_"},
        {"ga_screen", false, "reserved prefix ga_"},
        {"gaStart", true, "ga without the underscore is not the prefix"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(analytics::is_valid_name(c.name), c.valid) << c.name;
    }
}

TEST_F(ServicesAnalytics, ValidCallsAreRecordedAndObservedInvalidOnesDropped) {
    std::vector<std::string> observed;
    analytics::set_observer([&](const analytics::Record& r) { observed.push_back(r.name); });
    analytics::App* app = analytics::create_app(nullptr, nullptr);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(analytics::create_app(nullptr, nullptr), app) << "one app per process";
    analytics::initialize(app);

    analytics::set_current_screen("MainScreen", "MainScreen");
    analytics::log_event("MainScreenStart");
    analytics::log_event("bad name");
    analytics::log_event("firebase_x");
    analytics::set_current_screen("", "MainScreen");
    // The observer writes to a vector local to this test, so it is taken off before that vector
    // goes out of scope.
    analytics::set_observer(nullptr);

    // Five calls give two records, so the record must be empty when the test starts. "bad name"
    // falls to its space and "firebase_x" to its reserved prefix, which makes the two event lines
    // counted below; the refused screen call makes the third line.
    ASSERT_EQ(analytics::records().size(), 2u);
    EXPECT_EQ(analytics::records()[0].kind, Kind::Screen);
    EXPECT_EQ(analytics::records()[0].screen_class, "MainScreen");
    EXPECT_EQ(analytics::records()[1].kind, Kind::Event);
    EXPECT_EQ(analytics::records()[1].name, "MainScreenStart");
    EXPECT_EQ(observed, (std::vector<std::string>{"MainScreen", "MainScreenStart"}));
    EXPECT_EQ(count_log("analytics", "invalid event name"), 2u);
    EXPECT_EQ(count_log("analytics", "invalid screen"), 1u);
}

TEST_F(ServicesAnalytics, InitialiseWithoutAppIsReported) {
    analytics::initialize(nullptr);
    EXPECT_EQ(count_log("analytics", "no app"), 1u);
    analytics::log_event("Start");
    // Whatever the event logged without an app did, no record may be left after this.
    analytics::reset();
    EXPECT_TRUE(analytics::records().empty());
}

}  // namespace
