// Picks and taps under the acorn house's busy timer node: after a pick-up, after an acorn
// tap, during the view change, and during a tool's return.
#include <cctype>
#include <string>

#include "eng/audio.h"
#include "eng/sprite.h"
#include "tests/levels/acorn_house_fixture.h"

namespace {

enum class Stage {
    AfterPickUp,    // the knife picked and let go at once; try it again
    AfterAcornTap,  // acorn 4 tapped; try acorn 3
    AfterFlash,     // the knife's work done and the flash called; try the axe
    DuringReturn,   // the knife held 0.6 s and let go; try it again
};

struct BusyCase {
    const char* name;
    const char* catches;
    Stage stage;
    double wait;  // seconds from the stage's moment to the try
    bool taken;
};
void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.name; }

const BusyCase kCases[] = {
    {"pick 0.3 s after a pick-up", "a second pick while the first one's lock runs", Stage::AfterPickUp, 0.3, false},
    {"pick 0.55 s after a pick-up", "a pick lock that never lifts", Stage::AfterPickUp, 0.55, true},
    {"acorn 1 s after a tap", "two acorns falling at once", Stage::AfterAcornTap, 1.0, false},
    {"acorn 1.95 s after a tap", "an acorn lock shorter than 2 s", Stage::AfterAcornTap, 1.95, false},
    {"acorn 2.05 s after a tap", "an acorn lock that never lifts", Stage::AfterAcornTap, 2.05, true},
    {"axe 3 s into the view change", "a pick as soon as the axe has slid in", Stage::AfterFlash, 3.0, false},
    {"axe 4.5 s into the view change", "a view-change lock shorter than 4.55 s", Stage::AfterFlash, 4.5, false},
    {"axe 4.6 s into the view change", "a view-change lock that never lifts", Stage::AfterFlash, 4.6, true},
    {"re-pick 0.1 s into a return", "a tool picked on its way home and hidden in the hand", Stage::DuringReturn, 0.1, false},
    {"re-pick 0.25 s after a release", "a return lock that never lifts", Stage::DuringReturn, 0.25, true},
};

class AcornBusy : public AcornHouseTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(AcornBusy, PickOrTap) {
    const BusyCase& c = GetParam();
    SCOPED_TRACE(std::string(c.name) + ": catches " + c.catches);
    bool taken = false;
    switch (c.stage) {
        case Stage::AfterPickUp: {
            PlayUntil([&] { return Ready(1); });
            ASSERT_TRUE(TryPick(1));
            Release(ThumbPoint(1));
            host_->advance(c.wait - 2 * eng::Host::kFrame);
            taken = TryPick(1);
            break;
        }
        case Stage::AfterAcornTap: {
            eng::Sprite* acorn4 = eng::Host::find_picture("acorn_04.png");
            eng::Sprite* acorn3 = eng::Host::find_picture("acorn_03.png");
            PlayUntil([&] { return acorn4->tag() == acorn::kTagOpen; });
            host_->tap(eng::Host::center_of(acorn4));
            ASSERT_TRUE(acorn4->has_running_actions());
            host_->advance(c.wait - 2 * eng::Host::kFrame);
            host_->tap(eng::Host::center_of(acorn3));
            taken = acorn3->has_running_actions();
            break;
        }
        case Stage::AfterFlash: {
            PlayUntil([&] { return test_view().thumb(1)->tag() == acorn::kTagDone; });
            // The flash is called as the knife's thumb shows again.
            ASSERT_TRUE(host_->run_until([&] { return test_view().thumb(1)->is_visible(); }, 5));
            host_->advance(c.wait - eng::Host::kFrame);
            ASSERT_TRUE(test_view().thumb(2)->x() > 0) << "the axe has come";
            taken = TryPick(2);
            break;
        }
        case Stage::DuringReturn: {
            PlayUntil([&] { return Ready(1); });
            ASSERT_TRUE(TryPick(1));
            host_->advance(0.6);
            Release(ThumbPoint(1));
            host_->advance(c.wait - 2 * eng::Host::kFrame);
            taken = TryPick(1);
            if (taken) {
                // Picked after the return: it stays in hand, shown, not hidden by a return.
                host_->advance(0.3);
                EXPECT_TRUE(test_view().use_sprite(1)->is_visible());
                EXPECT_FALSE(test_view().thumb(1)->is_visible());
            }
            break;
        }
    }
    EXPECT_EQ(taken, c.taken);
}

INSTANTIATE_TEST_SUITE_P(Cases, AcornBusy, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BusyCase>& info) {
                             std::string name;
                             for (const char* ch = info.param.name; *ch; ++ch)
                                 name += std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : '_';
                             return name;
                         });

// A new touch while a tool is held picks nothing, not even another thumb.
TEST_F(AcornHouseTest, HeldToolKeepsOtherTouchesOff) {
    PlayUntil([&] { return Ready(1); });
    ASSERT_TRUE(TryPick(1));
    host_->advance(0.6);
    // The engine takes one finger at a time; a second finger down on the thumb changes nothing.
    host_->touch_down(ThumbPoint(1), 1);
    host_->step();
    EXPECT_TRUE(test_view().is_dragging());
    EXPECT_EQ(test_view().tool_no(), 1);
}

// Releasing a tool sends it home in 0.2 s without a sound: hidden, its thumb shown, its
// hint again from the start.
TEST_F(AcornHouseTest, ReleaseSendsTheToolHome) {
    PlayUntil([&] { return Ready(1); });
    ASSERT_TRUE(TryPick(1));
    host_->touch_move(ThumbPoint(1) + eng::Vec2{200, 200});
    host_->step();
    const size_t sounds_before = eng::audio::history().size();
    Release(ThumbPoint(1) + eng::Vec2{200, 200});
    EXPECT_FALSE(test_view().is_dragging());
    host_->advance(0.2);
    EXPECT_EQ(eng::audio::history().size(), sounds_before) << "the return is silent";
    EXPECT_FALSE(test_view().use_sprite(1)->is_visible());
    EXPECT_TRUE(test_view().thumb(1)->is_visible());
    EXPECT_EQ(test_view().use_sprite(1)->position(), acorn::kTools[0].slot);
    EXPECT_EQ(test_view().drag_probe()->position(), acorn::kParked);
    // The knife's hint starts again from the knife's slot.
    host_->step();
    const eng::Sprite* hand = eng::Host::find_picture(acorn::kHandPicture);
    EXPECT_EQ(hand->opacity(), 255);
    EXPECT_LT((hand->position() - acorn::kTools[0].slot).length(), 20.f);
}

}  // namespace
