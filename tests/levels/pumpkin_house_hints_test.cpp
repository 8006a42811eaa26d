// The pumpkin house's hints at each step (rings, arrows and the gliding hand) and the sky's
// ambient loops.
#include "tests/levels/pumpkin_house_fixture.h"

namespace pumpkin_test {
namespace {

using eng::Vec2;
namespace st = pumpkin::st;

// Keeps the sprites that are on screen with an opacity above 0, so faded-out or off-screen hints
// don't count. Positions go through the parent into design coordinates, which lets them be
// compared with the zone constants. The order is the one find_pictures returns.
std::vector<Vec2> Shown(const std::string& picture) {
    std::vector<Vec2> out;
    for (eng::Sprite* s : eng::Host::find_pictures(picture))
        if (Player::is_on_screen(s) && s->opacity() > 0) out.push_back(eng::Host::to_design(s->parent(), s->position()));
    return out;
}

struct HintCase {
    const char* step;
    int steps_before;
    int pick;
    std::vector<Vec2> rings;   // in ring order
    std::vector<Vec2> arrows;  // in arrow order
    Vec2 glide_to;             // where the hand's glide ends
    const char* fault;
};
// GoogleTest finds this by its name and prints the step in failure messages, not the raw bytes of
// the struct.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.step; }

class PumpkinHintTest : public PumpkinSceneTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(PumpkinHintTest, RingsArrowsAndTheHandShowTheTargets) {
    const HintCase& c = GetParam();
    SCOPED_TRACE(c.fault);
    PlayUpTo(c.steps_before, c.pick);
    // The whole lists are compared, so order matters, and an empty c.rings also demands that no
    // ring is showing.
    EXPECT_EQ(Shown(pumpkin::kRing), c.rings);
    const std::vector<Vec2> arrows = Shown(pumpkin::kArrow);
    // Stops here on a different count, because the loop indexes both lists with the same i.
    ASSERT_EQ(arrows.size(), c.arrows.size());
    for (size_t i = 0; i < arrows.size(); ++i) {
        EXPECT_EQ(arrows[i].x, c.arrows[i].x);
        EXPECT_GE(arrows[i].y, c.arrows[i].y - 0.01f) << "an arrow bounces up from its place";
        EXPECT_LE(arrows[i].y, c.arrows[i].y + 10.01f);
    }
    eng::Sprite* hand = eng::Host::find_picture(pumpkin::kHand);
    ASSERT_NE(hand, nullptr);
    // The hand is moving, so its place is polled for up to 1.5 s, and coming within half a unit of
    // the target counts.
    EXPECT_TRUE(host().run_until([&] { return At(hand).distance(c.glide_to) < 0.5f; }, 1.5))
        << "the glide ends at the target";
}

// g counts from 0 and is not range-checked, so it must be a valid index into kPaintGroups.
const pumpkin::PaintGroupTuning& Group(int g) { return pumpkin::kPaintGroups[size_t(g)]; }

// steps_before must agree with the zone index. The window pieces start after 7 steps, so 13 means
// six are placed and the seventh, kWindowZones[6], is next. The step strings become test names, so
// they must be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Steps, PumpkinHintTest,
    ::testing::Values(
        HintCase{"Weeds", 0, st::ShearsPick, {pumpkin::kWeedZones[0], pumpkin::kWeedZones[1]}, {},
                 pumpkin::kWeedZones[0], "two rings, the glide to the first"},
        HintCase{"Insects", 2, st::PluckerPick,
                 {pumpkin::kInsectZones[0], pumpkin::kInsectZones[1], pumpkin::kInsectZones[2]}, {},
                 pumpkin::kInsectZones[0], "three rings"},
        HintCase{"SeventhWindowPiece", 13, st::WindowPick, {pumpkin::kWindowZones[6]}, {}, pumpkin::kWindowZones[6],
                 "the ring of the piece chosen by ItemCount"},
        HintCase{"DoorHole", 14, st::DoorKnifePick, {pumpkin::kHolePos}, {}, pumpkin::kHolePos, "the ring on the hole"},
        HintCase{"SecondStick", 17, st::StickPick, {pumpkin::kStickZones[1]}, {}, pumpkin::kStickZones[1],
                 "the second stick's place"},
        HintCase{"Frames", 19, st::Brush1Pick, {},
                 {Group(0).zone_a + Vec2{0, 110}, Group(0).zone_b + Vec2{0, 110}}, Group(0).zone_a,
                 "arrows 110 above the zones the hint itself sets"},
        HintCase{"RoofAndDoor", 21, st::Brush3Pick, {},
                 {Group(2).zone_a + Vec2{0, 60}, Group(2).zone_b + Vec2{0, 60}}, Group(2).zone_a,
                 "arrows 60 above the roof and the door"},
        HintCase{"FirstStone", 22, st::StonePick, {}, {}, pumpkin::kStoneShadowPos[0],
                 "no ring: the glide to the stone's shadow"}),
    [](const auto& info) { return std::string(info.param.step); });

// The sky's loops keep their rhythm: the bird crosses to the middle in 18 s and waits at
// its start, the plane turns by flipping, the balloons come back to where they began.
TEST_F(PumpkinSceneTest, TheSkyKeepsItsRhythm) {
    eng::Sprite* bird = eng::Host::find_picture("bird_ani_use_1_pvjex.png");
    if (!bird) {
        // The bird's picture may be any of four frames when the test looks, so the other three are
        // tried until one is found.
        for (int i = 2; i <= 4 && !bird; ++i) bird = eng::Host::find_picture(eng::picture_name("bird_ani_use_%d_pvjex.png", i));
    }
    eng::Sprite* plane = eng::Host::find_picture(pumpkin::kPlane);
    eng::Sprite* balloon = eng::Host::find_picture("baloon_1_pvjex.png");
    ASSERT_NE(bird, nullptr);
    ASSERT_NE(plane, nullptr);
    ASSERT_NE(balloon, nullptr);
    // Set-up was one frame ago: allow one frame of movement.
    host().advance(8.0 - eng::Host::kFrame);
    EXPECT_NEAR(balloon->x(), pumpkin::kBalloons[0].place.x, 0.01);
    EXPECT_NEAR(balloon->y(), pumpkin::kBalloons[0].place.y, 0.05) << "one bob of 8 s";
    // Adds back the frame held off above: 8.0 - kFrame + 1.5 + kFrame = 9.5 s.
    host().advance(1.5 + eng::Host::kFrame);  // 9.5 s
    EXPECT_TRUE(plane->is_flipped_x());
    // The plane flies towards smaller x, so this puts it within 100 units of the far end, already
    // turned.
    EXPECT_LT(plane->x(), pumpkin::kPlaneStart.x - pumpkin::kPlaneFlight + 100);
    host().advance(8.0);  // 17.5 s
    // 1600 units in 18 s is about 1.48 per frame at 60 frames a second, just inside the 1.6
    // allowed. The expected distance here is about 1555.6.
    EXPECT_NEAR(bird->x(), pumpkin::kBirdStart.x + 1600 * 17.5f / 18, 1.6) << "within a frame";
    host().advance(1.0);  // 18.5 s
    // An exact match works because the crossing ended at 18 s and the bird is standing still.
    EXPECT_EQ(bird->position(), pumpkin::kBirdStart) << "back at the start, waiting 2 s";
    EXPECT_FALSE(plane->is_flipped_x());
    EXPECT_GT(plane->x(), pumpkin::kPlaneStart.x - 100);
}

}  // namespace
}  // namespace pumpkin_test
