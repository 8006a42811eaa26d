// The players read a hint hand's glide by where it fades out, however far into the glide the
// hand was when they first looked: a child who comes in mid-glide still goes to the place.
#include <gtest/gtest.h>

#include "eng/director.h"
#include "eng/sprite.h"
#include "levels/common/hand_hint.h"
#include "player/search.h"
#include "support/game_fixture.h"

namespace {

constexpr eng::Vec2 kTool{150, 200};
constexpr eng::Vec2 kPlace{700, 500};
constexpr const char* kHandPicture = "hand_for_the_glide_test.png";

// Seconds into the first glide (1 s move, 0.5 s fade) when the child first looks.
struct LookAt {
    double into;
    const char* name;
};

class GlideTest : public game_test::BareDeviceTest, public ::testing::WithParamInterface<LookAt> {
protected:
    void SetUp() override {
        BareDeviceTest::SetUp();
        auto scene = eng::Scene::create();
        auto hand = eng::Sprite::create(kHandPicture);
        kit::OneWayHandMove(hand.get(), {.from = kTool, .to = kPlace});
        scene->add_child(hand);
        eng::director().run_with_scene(scene);
        host_->step();
    }
    static eng::Sprite* Hand() {
        return search::First(kHandPicture, [](const eng::Sprite& s) { return search::IsSeen(s); });
    }
};

TEST_P(GlideTest, TheGoalIsWhereTheHandFades) {
    advance(GetParam().into);
    Player p(host());
    eng::Vec2 goal;
    ASSERT_TRUE(search::WatchGlide(p, Hand, 1.6, 10, goal)) << p.failure();
    EXPECT_LT(goal.distance(kPlace), 1.0f) << "went to (" << goal.x << ", " << goal.y << ")";
}

// Each row names the moment; mid-glide nearer the place is the one a child's reading of
// "the farther end" got wrong (the tool end is farther from where the hand was first seen).
INSTANTIATE_TEST_SUITE_P(FirstLook, GlideTest,
                         ::testing::Values(LookAt{0, "AsTheGlideStarts"}, LookAt{0.7, "MidGlideNearerThePlace"},
                                           LookAt{1.2, "DuringTheFade"}, LookAt{1.6, "AsTheNextGlideStarts"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
