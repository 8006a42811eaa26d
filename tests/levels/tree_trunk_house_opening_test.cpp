// The tree-trunk house's set-up and walk-in opening: what the scene does before the first
// tool can be picked, and the ambient loops that run for the whole scene.
#include "tests/levels/tree_trunk_house_fixture.h"

#include "screens/coin_panal.h"

namespace tree_trunk_test {
namespace {

// No time is advanced before these checks, so they describe the scene exactly as set-up leaves it:
// panel attached, names assigned, opening step current and input locked.
TEST_F(TreeTrunkSceneTest, SetUpNamesTheLevelAndHoldsItsPanel) {
    ASSERT_NE(test_view().panel(), nullptr);
    EXPECT_EQ(Coin_TreeTrunkHouse_View, test_view().panel());
    EXPECT_EQ(test_view().panel()->parent(), &view());
    EXPECT_EQ(test_view().panel()->local_order(), tt::kPanelZ);
    EXPECT_EQ(ExitName, "TreeTrunkHouse_ViewExit");
    EXPECT_EQ(NextName, "TreeTrunkHouse_ViewNext");
    EXPECT_EQ(vendrillRewardListener.load(), nullptr);
    const auto& records = eng::analytics::records();
    // The size is asserted because the lines below index the first record; a short list ends the
    // test here instead of reading past its end.
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[0].kind, eng::analytics::Record::Kind::Screen);
    EXPECT_EQ(records[0].name, "TreeTrunkHouse_View");
    EXPECT_EQ(records[0].screen_class, "TreeTrunkHouse_View");
    // The whole list is compared, so a second event logged during set-up would fail too.
    EXPECT_EQ(EventsLogged(), std::vector<std::string>{"TreeTrunkHouse_ViewStart"});
    EXPECT_EQ(state(), tt::step::kOpening);
    EXPECT_EQ(lock(), tt::kLockOpening);
}

// Nothing can be picked until the first arrival's unlock, 1.2 s after the 4.4 s opening.
TEST_F(TreeTrunkSceneTest, ShearsCannotBePickedBeforeTheFirstUnlock) {
    eng::Sprite* shears = eng::Host::find_picture(tt::kShearsThumbPicture);
    ASSERT_NE(shears, nullptr);
    // Stops at about 4.35 s, just short of the change. The next wait has only 0.2 s to see the new
    // state, so a late arrival fails the time check after it.
    host().run_until([&] { return now() >= 4.4 - 0.05; }, 5);
    EXPECT_EQ(state(), tt::step::kOpening);
    EXPECT_EQ(PlayCount(tt::kToolComeSound), 0);
    host().run_until([&] { return state() == tt::step::kShearsPick; }, 0.2);
    EXPECT_NEAR(now(), 4.4, 0.02) << "StepState becomes 1 in the closure that brings the shears";
    EXPECT_EQ(PlayCount(tt::kToolComeSound), 1);
    EXPECT_EQ(lock(), tt::kLockOpening);

    // 5.5 s is 0.1 s before the unlock at 4.4 + 1.2 = 5.6 s, so the state already allows a pick
    // and only the lock can refuse it.
    host().run_until([&] { return now() >= 5.5; }, 2);
    Down(shears);
    EXPECT_EQ(state(), tt::step::kShearsPick) << "still locked at 5.5 s";
    EXPECT_EQ(PlayCount(tt::kPickSound), 0);
    // Ends the refused touch, so the pick after the unlock comes from a fresh one.
    Up();
    host().run_until([&] { return lock() == 0; }, 1);
    EXPECT_NEAR(now(), kFirstToolReady, 0.02);
    Down(shears);
    EXPECT_EQ(state(), tt::step::kShearsInHand);
}

// Samples the bubble at three moments: still at scale 0 at 2.55 s, full size at 3.5 s, and back to
// 0 by 4.45 s.
TEST_F(TreeTrunkSceneTest, ThoughtBubblePopsOnceBetweenTheWalkAndTheFirstTool) {
    eng::Sprite* bubble = eng::Host::find_picture(tt::kBubblePicture);
    ASSERT_NE(bubble, nullptr);
    host().run_until([&] { return now() >= 2.55; }, 3);
    EXPECT_EQ(bubble->scale(), 0);
    EXPECT_EQ(PlayCount(tt::kBubbleSound), 0);
    EXPECT_EQ(At(test_view().character()), tt::kCharacterStart + tt::kWalkInBy) << "walked in by 2.5 s";
    EXPECT_EQ(test_view().character()->current_animation(0), tt::kAnimNormal);
    host().run_until([&] { return now() >= 3.5; }, 1);
    EXPECT_FLOAT_EQ(bubble->scale(), 1);
    EXPECT_EQ(PlayCount(tt::kBubbleSound), 1);
    host().run_until([&] { return now() >= 4.45; }, 1);
    EXPECT_EQ(bubble->scale(), 0);
    // Ten more seconds give a repeated pop time to show up in the sound count.
    host().advance(10);
    EXPECT_EQ(PlayCount(tt::kBubbleSound), 1) << "the bubble sound plays exactly once";
}

TEST_F(TreeTrunkSceneTest, ButterfliesAndCloudsStartTheirLoopsOnTime) {
    struct Loop {
        const char* picture;
        double starts;  // seconds after set-up
    };
    const Loop loops[] = {  // in the order they start
        {"ranibow_butterfly1_ttjex.png", 1}, {"cloud1_ttjex.png", 1},
        {"pink_butterflay_1_ttjex.png", 3},  {"blue_butterfly1_ttjex.png", 6},
        {"yellowbutterflay1_ttjex.png", 10}, {"cloud2_ttjex.png", 12},
    };
    // Node pointers are collected before any time runs, while each sprite still shows the picture
    // listed in the table; later checks no longer depend on picture names.
    std::vector<std::pair<const Loop*, eng::Node*>> nodes;
    for (const Loop& loop : loops) {
        // The butterflies flap through two pictures, so find each by its set-up place.
        eng::Node* found = nullptr;
        for (eng::Node* n : eng::Host::all_nodes()) {
            auto* s = dynamic_cast<eng::Sprite*>(n);
            if (s && s->picture() == loop.picture) found = s;
        }
        ASSERT_NE(found, nullptr) << loop.picture;
        nodes.emplace_back(&loop, found);
    }
    std::vector<eng::Vec2> start;
    for (auto& [loop, node] : nodes) start.push_back(node->position());
    // Time only moves forward, so the table must stay sorted by start time. Each node is checked
    // 0.05 s before its own start, for example at 2.95 s for the pink butterfly; the two that
    // start at 1 s share one moment.
    for (size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(nodes[i].first->picture);
        host().run_until([&] { return now() >= nodes[i].first->starts - 0.05; }, 13);
        EXPECT_EQ(nodes[i].second->position(), start[i]) << "still at its set-up place";
    }
    // The last check was at about 11.95 s, so this reaches 12.95 s, when even the second cloud has
    // been moving for almost a second.
    host().advance(1);
    for (size_t i = 0; i < nodes.size(); ++i)
        EXPECT_NE(nodes[i].second->position(), start[i]) << nodes[i].first->picture << " has started";
    // Counts over all sprites in the scene, so a flip on any other sprite breaks the total.
    int mirrored = 0;
    for (eng::Sprite* s : eng::Host::find_all<eng::Sprite>()) mirrored += s->is_flipped_x() ? 1 : 0;
    EXPECT_EQ(mirrored, 1) << "only the blue butterfly is drawn mirrored";
}

}  // namespace
}  // namespace tree_trunk_test
