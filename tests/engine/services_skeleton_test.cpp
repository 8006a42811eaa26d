/*
 * Plays skeleton animations on numbered tracks and checks what is current, queued and logged as
 * the host's clock advances. A test that needs a skeleton file writes it before it creates the
 * node; names and durations then come from that file and unknown names are refused. Without a
 * file, names are taken as given and last the default duration. Durations and delays run in
 * skeleton time, which is host time multiplied by the node's time scale.
 */
#include "services_fixture.h"

#include "eng/action.h"
#include "eng/nodes.h"

namespace {

using namespace eng;
using services_test::ServicesFixture;

class ServicesSkeleton : public ServicesFixture {
protected:
    // A skeleton file with two animations: "jump" 0.5 s long, "walk" 2 s long.
    void write_mouse() {
        // An animation lasts until its latest key on any timeline: walk has a bone key at 2 and a
        // slot key at 1.5, so its length is 2. The idle entry has no keys and exercises the
        // default.
        write_asset("mouse.json", R"({
            "skeleton": {"hash": "x", "width": 120, "height": 200},
            "slots": [{"name": "body"}, {"name": "shell"}],
            "animations": {
                "jump": {"bones": {"root": {"translate": [{"time": 0}, {"time": 0.5, "y": 20}]}}},
                "walk": {"bones": {"leg": {"rotate": [{"angle": 3}, {"time": 2}]}}, "slots": {"body": {"color": [{"time": 1.5}]}}},
                "idle": {}
            }
        })");
        write_asset("mouse.atlas", "mouse.png\n");
    }
    SkeletonNode* add_skeleton(const std::string& json) {
        // Swaps the extension, so mouse.json pairs with mouse.atlas. A name without a dot would be
        // kept whole, because rfind then gives npos.
        std::string atlas = json.substr(0, json.rfind('.')) + ".atlas";
        return scene->add(SkeletonNode::create(json, atlas));
    }
};

TEST_F(ServicesSkeleton, ReadsAnimationsSlotsAndSizeFromTheSkeletonFile) {
    write_mouse();
    SkeletonNode* mouse = add_skeleton("mouse.json");
    // Sorted by name, not in the file's order, which is jump, walk, idle.
    EXPECT_EQ(mouse->known_animations(), (std::vector<std::string>{"idle", "jump", "walk"}));
    EXPECT_FLOAT_EQ(mouse->duration_of("jump"), 0.5f);
    EXPECT_FLOAT_EQ(mouse->duration_of("walk"), 2.0f);
    EXPECT_FLOAT_EQ(mouse->duration_of("idle"), SkeletonNode::kDefaultDuration) << "no keys: the default";
    EXPECT_EQ(mouse->content_size(), (Size{120, 200}));
    EXPECT_TRUE(lines.empty());
}

TEST_F(ServicesSkeleton, UnknownNamesAreReportedOnceAndChangeNothing) {
    write_mouse();
    SkeletonNode* mouse = add_skeleton("mouse.json");
    // A valid loop goes first, so the refused calls after it have something they could disturb.
    mouse->set_animation(0, "walk", true);
    mouse->set_animation(0, "4_walk_animation", true);
    mouse->add_animation(0, "4_walk_animation", true);
    EXPECT_EQ(mouse->current_animation(0), "walk");
    EXPECT_EQ(mouse->queued_count(0), 0u);
    // Both the set and the add were refused for this name, yet it is logged a single time.
    EXPECT_EQ(count_log("skeleton", "no animation \"4_walk_animation\""), 1u);

    mouse->set_slot_color("hat", {1, 1, 1, 0});
    EXPECT_EQ(count_log("skeleton", "no slot \"hat\""), 1u);
    mouse->set_slot_color("shell", {1, 1, 1, 0});
    EXPECT_FLOAT_EQ(mouse->slot_color("shell").a, 0);
    EXPECT_FLOAT_EQ(mouse->slot_color("body").a, 1) << "untouched slots are opaque white";

    mouse->set_animation(-1, "walk", true);
    mouse->set_animation(0, "", true);
    EXPECT_EQ(count_log("skeleton", "no track -1"), 1u);
    EXPECT_EQ(count_log("skeleton", "without a name"), 1u);
    EXPECT_EQ(mouse->current_animation(0), "walk");
}

TEST_F(ServicesSkeleton, WithoutTheFileEveryNameIsTakenAndTheBoxComesFromTheSizeTable) {
    Pictures::instance().add_sizes({{"bear.json", Size{300, 260}}});
    SkeletonNode* bear = add_skeleton("bear.json");
    EXPECT_TRUE(bear->known_animations().empty());
    EXPECT_EQ(count_log("skeleton", "missing skeleton bear.json"), 1u);
    bear->set_animation(0, "1_normal_animation", true);
    EXPECT_EQ(bear->current_animation(0), "1_normal_animation");
    EXPECT_TRUE(bear->is_looping(0));
    bear->set_position(500, 300);
    bear->set_scale(-0.5f, 0.5f);  // mirrored: the box stays the same
    const Rect box = bear->bounding_box();
    // 300 x 260 at half scale is 150 x 130; the sign of the x scale must not turn the width into
    // -150.
    EXPECT_FLOAT_EQ(box.size.width, 150);
    EXPECT_FLOAT_EQ(box.size.height, 130);
    EXPECT_FLOAT_EQ(box.mid_x(), 500);
    EXPECT_FLOAT_EQ(box.mid_y(), 300);
}

TEST_F(ServicesSkeleton, OneShotThenQueuedEntryAfterItsDelay) {
    write_mouse();
    SkeletonNode* mouse = add_skeleton("mouse.json");
    mouse->set_animation(0, "jump", false);  // 0.5 s
    mouse->add_animation(0, "walk", true, 0.25f);
    EXPECT_EQ(mouse->current_animation(0), "jump");
    // 0.7 s is past the end of jump at 0.5 but short of 0.5 + 0.25 = 0.75; the next 0.1 s crosses
    // it.
    host->advance(0.5 + 0.2);
    EXPECT_EQ(mouse->current_animation(0), "jump") << "waits out the delay after the end";
    host->advance(0.1);
    EXPECT_EQ(mouse->current_animation(0), "walk");
    EXPECT_TRUE(mouse->is_looping(0));
    host->advance(10);
    EXPECT_EQ(mouse->current_animation(0), "walk") << "a loop with nothing queued plays on";
}

TEST_F(ServicesSkeleton, EndedOneShotHoldsItsNameAndTimeScaleStretchesTime) {
    SkeletonNode* monkey = add_skeleton("monkey_on_tree.json");  // no file: 1 s per animation
    monkey->set_time_scale(0.5f);
    monkey->set_animation(0, "1_walk_animation", false);
    host->advance(2.1);  // 1.05 s of skeleton time: over
    EXPECT_EQ(monkey->current_animation(0), "1_walk_animation");
    // Added to an ended track: the delay counts from now.
    monkey->add_animation(0, "2_normal", true, 1.0f);
    host->advance(1.9);  // 0.95 s of skeleton time
    EXPECT_EQ(monkey->current_animation(0), "1_walk_animation");
    // Now 2.1 s have passed since the add, 1.05 s at half speed, which is beyond the 1 s delay.
    host->advance(0.2);
    EXPECT_EQ(monkey->current_animation(0), "2_normal");
}

TEST_F(ServicesSkeleton, AddedToAnEmptyTrackStartsAfterItsDelayAndLoopsGiveWayAtTheirCycleEnd) {
    SkeletonNode* insect = add_skeleton("insent.json");
    insect->add_animation(0, "insent_animation", true);
    EXPECT_EQ(insect->current_animation(0), "insent_animation") << "no delay: at once";
    // Tracks run side by side: this wait on track 1 leaves the loop on track 0 playing.
    insect->add_animation(1, "blink", false, 0.5f);
    EXPECT_EQ(insect->current_animation(1), "");
    host->advance(0.55);
    EXPECT_EQ(insect->current_animation(1), "blink");

    // A loop at 0.55 s of its first 1 s cycle: the queued one comes at 1 s.
    insect->add_animation(0, "fly", false);
    // 0.55 + 0.4 = 0.95 s is still inside the first cycle; 0.1 s more makes 1.05.
    host->advance(0.4);
    EXPECT_EQ(insect->current_animation(0), "insent_animation");
    host->advance(0.1);
    EXPECT_EQ(insect->current_animation(0), "fly");

    insect->set_animation(0, "rest", true);  // set drops the queue
    insect->add_animation(0, "never", false);
    // Setting the name that is already playing still empties the queue, so the queued entry does
    // not start in the 3 s below.
    insect->set_animation(0, "rest", true);
    EXPECT_EQ(insect->queued_count(0), 0u);
    host->advance(3);
    EXPECT_EQ(insect->current_animation(0), "rest");
    EXPECT_EQ(insect->current_animation(7), "") << "an unused track plays nothing";
}

TEST_F(ServicesSkeleton, MovesAndActsLikeAnyNode) {
    SkeletonNode* mouse = add_skeleton("mouse.json");
    mouse->set_position(-301, 198);
    mouse->run_action(act::move_to(3, {199, 198}));
    // The move covers 500 units in 3 s. If it ran on past its end, 3.1 s would put x at about
    // 215.7.
    host->advance(3.1);
    EXPECT_FLOAT_EQ(mouse->x(), 199);
}

}  // namespace
