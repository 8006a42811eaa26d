// Touch and key dispatch through the director, as a device sends them.
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core_fixture.h"
#include "eng/log.h"
#include "eng/touch.h"

namespace core_test {
namespace {

using eng::Vec2;

// Sends taps, drags, raw touches and keys through the director and checks which listeners hear
// them, in what order and at which points. listen hangs a journaling listener on a node, so most
// tests compare one string that holds both the order and the phases. Tests that call the director
// directly run a frame before they look at the result. Those calls take device pixels, which px
// works out from design points, while listeners see design points.
class CoreTouch : public CoreFixture {
protected:
    // A listener on `node` that writes "<name>:<phase> " to the journal.
    eng::TouchListener* listen(eng::Node* node, const std::string& name, bool claims = true, bool swallow = false) {
        auto l = eng::TouchListener::create();
        l->swallow = swallow;
        // The name is captured by value because the handlers run long after listen has returned.
        // The result of on_began decides whether this listener also gets the later phases of the
        // touch.
        l->on_began = [this, name, claims](eng::Touch&, eng::Event&) {
            journal += name + ":b ";
            return claims;
        };
        l->on_moved = [this, name](eng::Touch&, eng::Event&) { journal += name + ":m "; };
        l->on_ended = [this, name](eng::Touch&, eng::Event&) { journal += name + ":e "; };
        // The returned pointer lets a test change the listener after it was added, as the tests
        // for cancelling and disabling do.
        return node->add_touch_listener(l);
    }
    // View pixels for a design point (the fixture's frame is 1920 x 1080).
    static Vec2 px(Vec2 design) { return eng::director().view()->design_to_view(design); }

    std::string journal;
};

TEST_F(CoreTouch, HigherGlobalOrderFirstThenTopMostNode) {
    auto* back = add_node();
    auto* front = add_node();          // later sibling: drawn on top
    auto* child = front->add(eng::Node::create());  // child at order 0: above its parent
    auto* below = front->add(eng::Node::create(), -1);  // negative order: under its parent
    auto* global = add_node();
    global->set_global_order(5);
    back->set_local_order(10);  // on top of every sibling now
    // Listeners are added in an order unlike the expected one, so the order of adding cannot
    // explain the result. None of them claims, so each hears the touch begin and nothing more.
    listen(front, "front", false);
    listen(below, "below", false);
    listen(global, "global", false);
    listen(child, "child", false);
    listen(back, "back", false);
    host->tap({10, 10});
    EXPECT_EQ(journal, "global:b back:b child:b front:b below:b ");
}

TEST_F(CoreTouch, OnlyClaimersGetMovesAndEndsAndSwallowingStopsTheRest) {
    auto* low = add_node();
    auto* mid = add_node();
    auto* top = add_node();
    listen(low, "low", true);
    // mid claims and swallows, so low does not even see the touch begin. top is asked first but
    // declines, which leaves the moves and the end to mid alone.
    listen(mid, "mid", true, /*swallow=*/true);
    listen(top, "top", false);
    host->drag({{10, 10}, {30, 10}}, 20);
    EXPECT_EQ(journal, "top:b mid:b mid:m mid:e ");
}

TEST_F(CoreTouch, NonSwallowingClaimersAllFollowTheTouch) {
    auto* a = add_node();
    auto* b = add_node();
    listen(a, "a");
    listen(b, "b");
    // b is the later sibling and so lies on top; it comes before a in the end phase as well as in
    // the begin phase.
    host->tap({10, 10});
    EXPECT_EQ(journal, "b:b a:b b:e a:e ");
}

TEST_F(CoreTouch, AHandlerThatStopsTheEventKeepsItFromTheRest) {
    auto* low = add_node();
    auto* top = add_node();
    listen(low, "low");
    auto l = eng::TouchListener::create();
    l->on_began = [this](eng::Touch&, eng::Event& e) {
        journal += "top:b ";
        // Declining alone would let the touch go on to low; it is this flag that ends the
        // dispatch.
        e.stopped = true;
        return false;  // not claimed, yet stopped
    };
    top->add_touch_listener(l);
    host->tap({10, 10});
    EXPECT_EQ(journal, "top:b ");
}

TEST_F(CoreTouch, TouchPointsArriveInDesignSpace) {
    auto* node = add_node();
    Vec2 got;
    auto l = eng::TouchListener::create();
    l->on_began = [&](eng::Touch& t, eng::Event&) {
        got = t.location();
        return true;
    };
    node->add_touch_listener(l);
    // x is 960 / 1920 * 1024 = 512. y is flipped, as design space has its origin at the bottom:
    // (1080 - 270) / 1080 * 768 = 576.
    eng::director().touch_began(0, {960, 270});  // pixels, origin top left
    frames(1);
    EXPECT_FLOAT_EQ(got.x, 512);
    EXPECT_FLOAT_EQ(got.y, 576);
}

// The engine makes every touch sane before a listener sees it: a point that is not finite
// never arrives, one past the frame's edge arrives on it, and a finger lifted at a point
// that is not finite still lifts (else no later touch would ever begin).
TEST_F(CoreTouch, PointsAreMadeSaneAtTheEdgeBeforeAnyListener) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float kNaN = std::nanf("");
    auto* node = add_node();
    std::string seen;
    auto l = eng::TouchListener::create();
    auto note = [&](const char* phase, const eng::Touch& t) {
        char text[64];
        std::snprintf(text, sizeof text, "%s(%g,%g) ", phase, t.location().x, t.location().y);
        seen += text;
    };
    l->on_began = [&](eng::Touch& t, eng::Event&) {
        note("b", t);
        return true;
    };
    l->on_moved = [&](eng::Touch& t, eng::Event&) { note("m", t); };
    l->on_ended = [&](eng::Touch& t, eng::Event&) { note("e", t); };
    node->add_touch_listener(l);
    int warnings = 0;
    eng::log::set_echo(false);
    // Counts just the warnings tagged Input, so other log lines cannot upset the numbers in the
    // table.
    eng::log::set_sink([&](eng::log::Priority p, const std::string& tag, const std::string&) {
        warnings += p == eng::log::Priority::Warn && tag == "Input";
    });
    struct Row {
        // Says what would go wrong if the row failed; it is printed with a failure and is not what
        // the test expects.
        const char* fault;
        std::vector<std::pair<char, Vec2>> pixels;  // b, m, e, c; device pixels
        // Phases and design points as note writes them. A lift at a point that is not finite
        // reports the last good one: after a move to pixel (1920, 0) it reads e(1024,768). A
        // cancel shows as e, since this listener has no cancel handler.
        const char* seen;
        // One for each point that is not finite, lifts and cancels included. Points past the edge
        // are moved onto it without a warning: (-50, 2000) becomes b(0,0) and the row expects 0.
        int warnings;
    } rows[] = {
        {"a down at NaN reaches the game", {{'b', {kNaN, 10}}, {'e', {kNaN, 10}}}, "", 2},
        {"a down at infinity reaches the game", {{'b', {10, kInf}}, {'e', {10, 10}}}, "", 1},
        {"a move to NaN drags the tool to NaN",
         {{'b', {960, 540}}, {'m', {kNaN, kNaN}}, {'m', {-kInf, 540}}, {'e', {960, 540}}},
         "b(512,384) e(512,384) ", 2},
        {"a finger lifted at NaN stays down for ever",
         {{'b', {960, 540}}, {'m', {1920, 0}}, {'e', {kNaN, 0}}, {'b', {0, 1080}}, {'c', {kInf, kInf}}},
         "b(512,384) m(1024,768) e(1024,768) b(0,0) e(0,0) ", 2},
        {"points past the frame's edge reach the game",
         {{'b', {-50, 2000}}, {'m', {1e30f, -1e30f}}, {'m', {3000, 540}}, {'e', {-1, -1}}},
         "b(0,0) m(1024,768) m(1024,384) e(0,768) ", 0},
    };
    auto& d = eng::director();
    // The rows share one node, one listener and finger 0, so each row has to end with a lift or a
    // cancel; a finger left down would block the next row's touch.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fault);
        seen.clear();
        warnings = 0;
        for (const auto& [kind, p] : row.pixels) {
            if (kind == 'b') d.touch_began(0, p);
            if (kind == 'm') d.touch_moved(0, p);
            if (kind == 'e') d.touch_ended(0, p);
            if (kind == 'c') d.touch_cancelled(0, p);
        }
        // One frame delivers the whole row. Two moves in the same frame both arrive, in order, as
        // the last row expects.
        frames(1);
        EXPECT_EQ(seen, row.seen);
        EXPECT_EQ(warnings, row.warnings);
    }
    // The sink refers to the local warnings counter, so it must be taken out before the test
    // returns.
    eng::log::set_sink(nullptr);
    eng::log::set_echo(true);
}

TEST_F(CoreTouch, OneFingerAtATime) {
    auto* node = add_node();
    listen(node, "n");
    auto& d = eng::director();
    d.touch_began(1, px({10, 10}));
    d.touch_began(2, px({50, 50}));  // a second finger lands
    d.touch_moved(2, px({60, 60}));
    // Finger 2 landed while finger 1 was down, so its lift is ignored too and must not free the
    // place that finger 1 holds.
    d.touch_ended(2, px({60, 60}));
    d.touch_moved(1, px({20, 10}));
    frames(1);
    EXPECT_EQ(journal, "n:b n:m ") << "the second finger neither drags nor ends the first";
    d.touch_ended(1, px({20, 10}));
    // Sent in the same frame as the lift of finger 1, yet it counts, because the touches are
    // handled in the order they were sent.
    d.touch_began(2, px({50, 50}));  // after the lift a new finger counts
    d.touch_ended(2, px({50, 50}));
    frames(1);
    EXPECT_EQ(journal, "n:b n:m n:e n:b n:e ");
}

TEST_F(CoreTouch, UnclaimedFingerStillBlocksOthersUntilItLifts) {
    auto* node = add_node();
    listen(node, "n", false);
    auto& d = eng::director();
    // The listener declines this touch, but finger 1 stays down, so finger 2 gets no begin of its
    // own and the journal holds a single entry.
    d.touch_began(1, px({10, 10}));
    d.touch_began(2, px({10, 10}));
    frames(1);
    EXPECT_EQ(journal, "n:b ");
}

TEST_F(CoreTouch, CancelReachesListenersWithoutCancelHandlerAsEnd) {
    auto* plain = add_node();
    auto* careful = add_node();
    listen(plain, "plain");
    auto* l = listen(careful, "careful");
    // With this handler set, a cancel goes here and not to on_ended; plain has none and gets the
    // cancel as an end. An ordinary lift still reaches on_ended, as the last tap shows.
    l->on_cancelled = [this](eng::Touch&, eng::Event&) { journal += "careful:c "; };
    host->touch_down({10, 10});
    frames(1);
    host->touch_cancel({10, 10});
    frames(1);
    EXPECT_EQ(journal, "careful:b plain:b careful:c plain:e ");
    // The finger is up again.
    host->tap({10, 10});
    EXPECT_EQ(journal, "careful:b plain:b careful:c plain:e careful:b plain:b careful:e plain:e ");
}

TEST_F(CoreTouch, ListenerAddedDuringDispatchWaitsForTheNextTouch) {
    auto* node = add_node();
    auto* other = add_node({}, {});
    auto l = eng::TouchListener::create();
    l->on_began = [&](eng::Touch&, eng::Event&) {
        journal += "first:b ";
        // The journal is 8 characters long on the first touch and 16 on the second, so the late
        // listener is added once. Its node lies under other and this handler declines, so only the
        // rule about additions during dispatch keeps it out of the first tap.
        if (journal.size() < 10) listen(node, "late");  // below: node is under other
        return false;
    };
    other->add_touch_listener(l);
    host->tap({10, 10});
    EXPECT_EQ(journal, "first:b ");
    host->tap({10, 10});
    EXPECT_EQ(journal, "first:b first:b late:b late:e ");
}

TEST_F(CoreTouch, DispatchSurvivesListenersAndNodesRemovedUnderIt) {
    auto* low = add_node();
    auto* top = add_node();
    listen(low, "low");
    auto l = eng::TouchListener::create();
    l->on_began = [&](eng::Touch&, eng::Event&) {
        journal += "top:b ";
        // low is next in line for this very touch, so the dispatch has to notice that its listener
        // has gone and skip it.
        low->remove_from_parent();  // the next listener in line goes away
        // The handler removes its own listener and then still claims the touch; the claim counts
        // for nothing, and no end may follow.
        top->remove_listeners();    // and so does this one
        return true;
    };
    l->on_ended = [&](eng::Touch&, eng::Event&) { journal += "top:e "; };
    top->add_touch_listener(l);
    host->tap({10, 10});
    EXPECT_EQ(journal, "top:b ");
}

TEST_F(CoreTouch, ListenerRemovingItsOwnNodeOnEndIsSafe) {
    auto* node = add_node();
    auto l = eng::TouchListener::create();
    l->on_began = [](eng::Touch&, eng::Event&) { return true; };
    l->on_ended = [node, this](eng::Touch&, eng::Event&) {
        journal += "end ";
        node->remove_from_parent();
    };
    node->add_touch_listener(l);
    host->tap({10, 10});
    // The node went away during the first tap, so this one finds no listener and the journal keeps
    // its single entry.
    host->tap({10, 10});
    EXPECT_EQ(journal, "end ");
}

TEST_F(CoreTouch, DisabledListenersAndNodesOutsideTheSceneGetNothing) {
    auto* node = add_node();
    listen(node, "off")->enabled = false;
    // Never added to the scene, so its listener stays out of reach although it is enabled.
    auto loose = eng::Node::create();
    listen(loose.get(), "loose");
    host->tap({10, 10});
    EXPECT_EQ(journal, "");
}

TEST_F(CoreTouch, KeyboardListenersReachTheirEmptyDefaultHandlers) {
    auto* node = add_node();
    auto keys = eng::KeyboardListener::create();
    node->add_keyboard_listener(keys);
    // No handler was set on this listener, so both calls run the defaults, which have to be
    // callable as they are.
    eng::director().key_pressed(eng::KeyCode::Back);
    eng::director().key_released(eng::KeyCode::Back);
    frames(1);  // nothing happens, nothing breaks
    auto counting = eng::KeyboardListener::create();
    int pressed = 0;
    counting->on_pressed = [&](eng::KeyCode k, eng::Event&) { pressed += k == eng::KeyCode::Back; };
    // Both listeners now sit on the node, and the one with default handlers must not keep the key
    // from this one. The earlier press came before it was added, so the count is 1.
    node->add_keyboard_listener(counting);
    eng::director().key_pressed(eng::KeyCode::Back);
    frames(1);
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace core_test
