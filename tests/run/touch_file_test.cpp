// The touch file: what is written reads back the same, bad lines are named, and a replay
// sends each event in the frame it was taken in.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "eng/director.h"
#include "eng/host.h"
#include "eng/node.h"
#include "eng/touch.h"
#include "engine/core_fixture.h"
#include "player/touch_file.h"

namespace {

using Kind = TouchEvent::Kind;

// Builds the file for the round trip with values that are easy to lose in text. Infinities and a
// NaN stand beside 767.99994f, the float just below 768: printed with six significant digits it
// would read back as 768, and 3.14159274f would come back as 3.14159, another float.
TouchFile Sample() {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    TouchFile f;
    f.frame = eng::Size{1024, 768};
    f.banner = 150;
    f.seed = 42;
    f.from = "level 3";
    // Times may repeat (1.5333 and 2 do) but must not decrease, as the parser refuses a time that
    // goes back. Each has at most four decimals. Only the last event names a finger, so both the
    // short and the long form of a touch are covered.
    f.events = {{1.5, Kind::Down, {512, 384}},
                {1.5167, Kind::Move, {0.1f, 1e12f}},
                {1.5333, Kind::Move, {-kInf, kInf}},
                {1.5333, Kind::Move, {std::nanf(""), 3.14159274f}},
                {1.55, Kind::Cancel, {-0.000123f, 767.99994f}},
                {2, Kind::Back, {}},
                {2, Kind::Background, {}},
                {2, Kind::Foreground, {}},
                {2.0167, Kind::Up, {1, 2}},
                {2.0333, Kind::Down, {3, 4}, 1}};
    return f;
}

// A NaN is unequal even to itself, so plain == would fail the NaN point of Sample(). Infinities
// compare equal by sign, and finite values must match exactly, with no tolerance.
bool SameFloat(float a, float b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

TEST(TouchFile, WhatIsWrittenReadsBackExactly) {
    const TouchFile in = Sample();
    std::string error;
    const auto out = ParseTouchFile(WriteTouchFile(in), error);
    // Stops the test here on a failed parse, since the lines below dereference the result.
    ASSERT_TRUE(out) << error;
    EXPECT_EQ(out->frame->width, 1024);
    EXPECT_EQ(out->frame->height, 768);
    EXPECT_EQ(out->banner, 150);
    EXPECT_EQ(out->seed, 42u);
    EXPECT_EQ(out->from, "level 3");
    // The loop indexes both lists by the same i, so a difference in length has to end the test
    // first.
    ASSERT_EQ(out->events.size(), in.events.size());
    for (size_t i = 0; i < in.events.size(); ++i) {
        SCOPED_TRACE(i);
        // Times get a small tolerance, far below their 0.0001 step; the points further down get
        // none.
        EXPECT_NEAR(out->events[i].time, in.events[i].time, 1e-9);
        EXPECT_EQ(out->events[i].kind, in.events[i].kind);
        EXPECT_EQ(out->events[i].finger, in.events[i].finger);
        EXPECT_TRUE(SameFloat(out->events[i].point.x, in.events[i].point.x)) << out->events[i].point.x;
        EXPECT_TRUE(SameFloat(out->events[i].point.y, in.events[i].point.y)) << out->events[i].point.y;
    }
}

TEST(TouchFile, ReadsTheFormatAsWrittenByHand) {
    std::string error;
    // Covers what a person may type: a comment before the signature line, a blank line, a comment
    // after a value, indentation, and a time without decimals.
    const auto f = ParseTouchFile("# by hand\nlumbrisk-touches 1\n\nseed 7   # the seed\n"
                                  "  0.5000 down 10 20\n0.5167 up 10 20\n3 back\n",
                                  error);
    ASSERT_TRUE(f) << error;
    // A header left out stays unset instead of taking a default, so a caller can tell "not given"
    // from a value. A missing `from` is just an empty string.
    EXPECT_FALSE(f->frame);
    EXPECT_FALSE(f->banner);
    EXPECT_EQ(f->seed, 7u);
    EXPECT_EQ(f->from, "");
    ASSERT_EQ(f->events.size(), 3u);
    EXPECT_EQ(f->events[2].kind, Kind::Back);
    EXPECT_DOUBLE_EQ(f->events[2].time, 3);
}

TEST(TouchFile, BadLinesAreNamedByNumber) {
    struct Case {
        // The mistake the case guards against; it only labels a failure.
        const char* fault;
        const char* text;
        // How the message must begin, not necessarily all of it.
        const char* error;
    };
    const Case cases[] = {
        {"an empty file taken as no events", "", "line 1: not a touch file (empty)"},
        {"another file taken for a touch file", "hello 1\n", "line 1: not a touch file"},
        {"a later version read as this one", "lumbrisk-touches 2\n", "line 1: touch file version 2 is not known"},
        {"an unknown kind skipped", "lumbrisk-touches 1\n1 tap 3 4\n", "line 2: unknown event 'tap'"},
        {"a touch without its point", "lumbrisk-touches 1\n1 down 3\n", "line 2: 'down' takes a point x y"},
        {"a key with a point", "lumbrisk-touches 1\n1 back 3 4\n", "line 2: 'back' takes no point"},
        {"a point that is not a number", "lumbrisk-touches 1\n1 down 3 4z\n", "line 2: bad point '3 4z'"},
        {"a time that is not finite", "lumbrisk-touches 1\ninf up 3 4\n", "line 2: bad time 'inf'"},
        {"a negative time", "lumbrisk-touches 1\n-1 up 3 4\n", "line 2: bad time '-1'"},
        {"events out of order", "lumbrisk-touches 1\n2 up 3 4\n1 up 3 4\n", "line 3: time 1 goes back"},
        {"a header after the events", "lumbrisk-touches 1\n1 back\nseed 3\n", "line 3: 'seed' after the first event"},
        {"a frame without its height", "lumbrisk-touches 1\nframe 1024\n", "line 2: bad frame '1024' (WxH in pixels)"},
        {"a huge frame", "lumbrisk-touches 1\nframe 99999x10\n", "line 2: bad frame '99999x10' (WxH in pixels)"},
        {"a negative banner", "lumbrisk-touches 1\nbanner -5\n", "line 2: bad banner height '-5'"},
        {"a seed past 64 bits", "lumbrisk-touches 1\nseed 99999999999999999999\n", "line 2: bad seed '99999999999999999999'"},
        {"a finger id that is not a number", "lumbrisk-touches 1\n1 up 3 4 x\n", "line 2: bad finger 'x'"},
        {"a start screen left empty", "lumbrisk-touches 1\nfrom\n", "line 2: 'from' needs a screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        std::string error;
        EXPECT_FALSE(ParseTouchFile(c.text, error));
        // rfind from position 0 can match only at the start, which makes this a prefix test: the
        // parser may add detail after the expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(TouchFile, MissingFileIsNamed) {
    std::string error;
    // With no text to parse there is no line to name, so the message gives the path, and it is
    // compared whole.
    EXPECT_FALSE(LoadTouchFile("/nonexistent/touches.txt", error));
    EXPECT_EQ(error, "cannot read '/nonexistent/touches.txt'");
}

// A replay on a bare engine: a full-window listener notes the frame each event came in.
class TouchReplay : public core_test::CoreFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first: the listener is added to `scene` at the end.
        CoreFixture::SetUp();
        auto l = eng::TouchListener::create();
        // Only this callback passes on the bool from note(), always true; the other two drop it.
        l->on_began = [this](eng::Touch& t, eng::Event&) { return note("down", t); };
        l->on_moved = [this](eng::Touch& t, eng::Event&) { note("move", t); };
        l->on_ended = [this](eng::Touch& t, eng::Event&) { note("up", t); };
        scene->add_touch_listener(l);
    }
    bool note(const char* kind, const eng::Touch& t) {
        // An entry reads like "4:down(100) ", trailing space included, so expected journals end in
        // a space too. Rounding keeps an x of 99.9999 from being noted as 99, as a bare int cast
        // would.
        journal += std::to_string(eng::director().frame_count()) + ":" + kind + "(" +
                   std::to_string(int(std::lround(t.location().x))) + ") ";
        return true;
    }
    std::string journal;
};

TEST_F(TouchReplay, EachEventComesInTheFrameItsTimeNames) {
    // Frame k starts at k/60 s; times are written to 4 decimals, as the recorder does.
    std::string error;
    const auto f = ParseTouchFile("lumbrisk-touches 1\n"
                                  "0.0500 down 100 5\n"    // frame 3 (0.05 s)
                                  "0.0667 move 200 5\n"    // frame 4
                                  "0.0667 move 300 5\n"    // the same frame, in order
                                  "0.5000 up 300 5\n",     // frame 30
                                  error);
    ASSERT_TRUE(f) << error;
    ReplayTouchEvents(*host, f->events);
    // One more frame after the replay, so that an event sent at its very end still has a frame to
    // arrive in.
    host->step();
    // The counter noted is one above the index of the frame: 0.05 s x 60 = 3 gives 4, 0.0667 s
    // gives 4.002, so frame 4 and counter 5, and 0.5 s gives 30, so 31.
    EXPECT_EQ(journal, "4:down(100) 5:move(200) 5:move(300) 31:up(300) ");
}

TEST_F(TouchReplay, EventsInTheBackgroundDoNotWaitForFramesThatNeverCome) {
    std::string error;
    // The finger that goes down at 5 s, while away, uses x 10 and the one after the return x 20,
    // so the journal tells them apart. The expected counters are 9 x 60 + 1 = 541 and 9.5 x 60 + 1
    // = 571.
    const auto f = ParseTouchFile(
        "lumbrisk-touches 1\n0.1 background\n5 down 10 5\n9 foreground\n9 up 10 5\n9 down 20 5\n9.5 up 20 5\n", error);
    ASSERT_TRUE(f) << error;
    ReplayTouchEvents(*host, f->events);  // would never end if it waited in the background
    host->step();
    // The touch sent while away reaches nobody, and so does the lift of that finger; the
    // clock runs again from the foreground to the next touch's time.
    EXPECT_EQ(journal, "541:down(20) 571:up(20) ");
}

}  // namespace
