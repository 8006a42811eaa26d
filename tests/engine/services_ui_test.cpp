// UI buttons and the web view's rectangle conversion.
#include "services_fixture.h"

#include <cmath>

#include "eng/touch.h"
#include "eng/ui.h"

namespace {

using namespace eng;
using ui::TouchEventType;
using services_test::ServicesFixture;

// Puts a button above a node that claims whatever touch reaches it. A test reads events for what
// the button reported and below_began for the touches it let through, so a touch taken by the
// wrong one shows up in either.
class ServicesButton : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // With its centre at (500, 400), this size makes the button cover x 450 to 550 and y 370
        // to 430.
        Pictures::instance().add_sizes({{"yes.png", Size{100, 60}}});
        // A claiming listener under the button sees what the button lets through.
        below = scene->add(Node::create());
        auto listener = TouchListener::create();
        listener->on_began = [this](Touch&, Event&) {
            ++below_began;
            return true;
        };
        below->add_touch_listener(listener);
        auto made = ui::Button::create("yes.png", "yes_pressed.png", "yes_off.png");
        made->set_position(500, 400);
        made->add_touch_event_listener([this](Node* sender, TouchEventType type) {
            // The member is still null when this lambda is made. It is read only when a touch
            // arrives, after the assignment below.
            EXPECT_EQ(sender, button);
            events.push_back(type);
        });
        button = scene->add(made, 5);
    }
    Node* below = nullptr;
    ui::Button* button = nullptr;
    int below_began = 0;
    std::vector<TouchEventType> events;
};

TEST_F(ServicesButton, TapOnItCallsBackAndSwallows) {
    EXPECT_EQ(button->normal_picture(), "yes.png");
    EXPECT_EQ(button->pressed_picture(), "yes_pressed.png");
    EXPECT_EQ(button->disabled_picture(), "yes_off.png");
    host->touch_down({540, 420});
    host->step();
    EXPECT_TRUE(button->is_pressed());
    host->touch_move({545, 420});
    host->step();
    host->touch_up({545, 420});
    host->step();
    EXPECT_EQ(events, (std::vector{TouchEventType::Began, TouchEventType::Moved, TouchEventType::Ended}));
    EXPECT_FALSE(button->is_pressed());
    EXPECT_EQ(below_began, 0) << "the button swallows its touch";
}

TEST_F(ServicesButton, TouchesItDoesNotTakeGoBelow) {
    // In the last row the scene hides both nodes, yet the touch still counts below: the button
    // looks at its parents' visibility, while the plain listener does not.
    const struct {
        const char* why;
        std::function<void(ui::Button*)> change;
        Vec2 at;
    } cases[] = {
        {"outside its box", [](ui::Button*) {}, {600, 400}},
        {"disabled", [](ui::Button* b) { b->set_enabled(false); }, {500, 400}},
        {"hidden", [](ui::Button* b) { b->set_visible(false); }, {500, 400}},
        {"parent hidden", [this](ui::Button*) { scene->set_visible(false); }, {500, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        c.change(button);
        host->tap(c.at);
        EXPECT_TRUE(events.empty());
        // Undoes every kind of change, whichever row made it, so that the rows stay independent.
        button->set_enabled(true);
        button->set_visible(true);
        scene->set_visible(true);
    }
    EXPECT_EQ(below_began, 4);
}

TEST_F(ServicesButton, HitTestFollowsTheWorldTransform) {
    // Inside a scaled and turned parent the button's picture covers other screen points.
    Node* holder = scene->add(Node::create(), 5);
    button->remove_from_parent();
    auto again = ui::Button::create("yes.png");
    again->set_position(0, 0);
    again->add_touch_event_listener([this](Node*, TouchEventType type) { events.push_back(type); });
    holder->set_position(300, 300);
    holder->set_scale(2);
    holder->set_rotation(90);  // clockwise: the 100 x 60 picture stands 120 wide, 200 high
    holder->add(again);
    host->tap({300 + 55, 300});   // inside after the turn (half width 60)
    host->tap({300, 300 + 90});   // inside (half height 100)
    // Two taps, each giving Began and Ended.
    EXPECT_EQ(events.size(), 4u);
    events.clear();
    // 80 lies between the turned half width of 60 and the unturned one of 100, so a test that
    // ignored the rotation would wrongly hit.
    host->tap({300 + 80, 300});   // within the unturned box, outside the turned one
    EXPECT_TRUE(events.empty());
}

TEST_F(ServicesButton, LiftedElsewhereOrCancelledIsCancelled) {
    host->touch_down({500, 400});
    host->step();
    // Sliding off releases the pressed look but not the touch: the button still hears the lift,
    // and reports it as Cancelled instead of Ended.
    host->touch_move({900, 100});
    host->step();
    EXPECT_FALSE(button->is_pressed());
    host->touch_up({900, 100});
    host->step();
    EXPECT_EQ(events.back(), TouchEventType::Cancelled);
    host->touch_down({500, 400});
    host->step();
    host->touch_cancel({500, 400});
    host->step();
    // This is not the earlier Cancelled seen again, since the second touch added its own Began in
    // between.
    EXPECT_EQ(events.back(), TouchEventType::Cancelled);
}

// Adds nothing to the fixture; the rectangle tests need neither the button nor its listener.
class ServicesWebView : public ServicesFixture {};

TEST_F(ServicesButton, CallbackMayRemoveItsOwnButton) {
    // The popup's buttons close the popup when a touch begins on them.
    button->add_touch_event_listener([this](Node* sender, TouchEventType type) {
        events.push_back(type);
        // The button leaves the tree inside its own callback, while the same tap still has its
        // lift to come.
        if (type == TouchEventType::Began) sender->remove_from_parent();
    });
    host->tap({500, 400});
    frames(2);
    EXPECT_EQ(events.front(), TouchEventType::Began);
    host->tap({500, 400});
    // Exactly 1 also shows that the first tap stayed swallowed although the button was removed
    // during it.
    EXPECT_EQ(below_began, 1) << "a removed button takes no more touches";
}

// Design units become pixels with y flipped, and the fraction is dropped. The scales are 1920 /
// 1024 = 1.875 and 1080 / 768 = 1.40625. For the first row, left is (940 - 50) * 1.875 = 1668.75,
// so 1668, and top is (768 - 728) * 1.40625 = 56.25, so 56. The size 187.5 x 140.625 becomes 187 x
// 140.
TEST_F(ServicesWebView, RectangleToScreenPixels) {
    const struct {
        Vec2 center;
        Size size;
        ui::ScreenRect expected;
        const char* why;
    } cases[] = {
        {{940, 678}, {100, 100}, {1668, 56, 187, 140}, "the icon ad on 1920 x 1080"},
        {{0, 0}, {0, 0}, {0, 1080, 0, 0}, "hiding the icon ad: a 0 x 0 box at (0, 0)"},
        {{512, 384}, {1024, 768}, {0, 0, 1920, 1080}, "the whole window"},
        {{NAN, 0}, {0, 0}, {0, 1080, 0, 0}, "not a number becomes 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ui::webview_screen_rect(c.center, c.size), c.expected);
    }
    // Only the row with NAN warns; the zero box and the full window are ordinary input.
    EXPECT_EQ(count_log("webview", "out of range"), 1u);
}

TEST_F(ServicesWebView, ScaleThatIsNoExactFloatStillReachesTheEdges) {
    // 1600 / 768 has no exact float: the bottom edge must still be 1600, not 1599.
    eng::director().set_frame_size({2560, 1600});
    // ExactFit scales each axis by itself: 2560 / 1024 = 2.5 across and 1600 / 768 = 2.0833 down.
    eng::director().view()->set_design_resolution({1024, 768}, eng::ResolutionPolicy::ExactFit);
    EXPECT_EQ(ui::webview_screen_rect({0, 0}, {0, 0}), (ui::ScreenRect{0, 1600, 0, 0}));
    // Left is 890 * 2.5 = 2225, top is 40 * 2.0833 = 83.33, and the height is 208.33 before
    // truncation.
    EXPECT_EQ(ui::webview_screen_rect({940, 678}, {100, 100}), (ui::ScreenRect{2225, 83, 250, 208}));
}

TEST_F(ServicesWebView, RectangleTruncatesTowardsZero) {
    // Left of the screen the value is negative: -0.9375 truncates to 0, -1.875 to -1.
    EXPECT_EQ(ui::webview_screen_rect({0.5f, 384}, {2, 0}).left, 0);
    // Rounding down would give -2 here and -1 for the check above, so the pair tells truncation
    // from floor.
    EXPECT_EQ(ui::webview_screen_rect({0, 384}, {2, 0}).left, -1);
}

}  // namespace
