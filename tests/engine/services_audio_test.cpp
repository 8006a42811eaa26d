#include "services_fixture.h"

#include "eng/audio.h"

namespace {

namespace audio = eng::audio;
using audio::State;
using services_test::ServicesFixture;

class ServicesAudio : public ServicesFixture {};

TEST_F(ServicesAudio, IdsStartAtOneAndAreNeverReused) {
    const int a = audio::play("background5.mp3", true, 0.3f);
    const int b = audio::play("chat.mp3");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    audio::stop(a);
    audio::stop_all();
    EXPECT_EQ(audio::play("chat.mp3"), 3) << "a stopped id must not come back";
    ASSERT_EQ(audio::history().size(), 3u);
    EXPECT_EQ(audio::history()[0].file, "background5.mp3");
    EXPECT_FLOAT_EQ(audio::history()[0].volume, 0.3f);
    EXPECT_TRUE(audio::history()[0].loop);
}

TEST_F(ServicesAudio, StopOfUnknownStaleOrZeroIdDoesNothing) {
    const int music = audio::play("background5.mp3", true);
    for (int id : {0, -1, 99, 1 << 30}) {
        SCOPED_TRACE(id);
        audio::stop(id);  // a zero-filled member or a stale id
        EXPECT_EQ(audio::state(music), State::Playing);
        EXPECT_FALSE(audio::is_loop(id));
        EXPECT_EQ(audio::state(id), State::Stopped);
    }
    audio::stop(music);
    audio::stop(music);  // twice: still nothing
    EXPECT_EQ(audio::state(music), State::Stopped);
}

TEST_F(ServicesAudio, IsLoopOnlyForALoopThatStillPlays) {
    const int music = audio::play("background5.mp3", true);
    const int once = audio::play("chat.mp3", false);
    EXPECT_TRUE(audio::is_loop(music));
    EXPECT_FALSE(audio::is_loop(once));
    audio::stop_all();
    // The music is restarted when its id no longer loops.
    EXPECT_FALSE(audio::is_loop(music));
}

TEST_F(ServicesAudio, ResumeAllResumesOnlyWhatPauseAllPaused) {
    const int music = audio::play("background5.mp3", true);
    const int stopped = audio::play("saw.mp3", true);
    audio::stop(stopped);
    audio::pause_all();
    EXPECT_EQ(audio::state(music), State::Paused);
    EXPECT_TRUE(audio::is_loop(music)) << "a paused loop still loops";
    const int during = audio::play("button_touch.mp3", true);
    EXPECT_EQ(audio::state(during), State::Playing) << "a sound played after pause-all plays normally";
    audio::resume_all();
    EXPECT_EQ(audio::state(music), State::Playing);
    EXPECT_EQ(audio::state(stopped), State::Stopped) << "resume must not bring back a stopped sound";
    EXPECT_EQ(audio::state(during), State::Playing);
    ASSERT_EQ(audio::playing().size(), 2u);
}

TEST_F(ServicesAudio, OneShotEndsAfterItsLengthWithoutPausedTime) {
    frames(30);
    const int once = audio::play("tool_complete.mp3");
    EXPECT_DOUBLE_EQ(audio::history().back().started_at, eng::director().time());
    frames(30);
    audio::pause_all();
    frames(120);  // paused time does not count
    audio::resume_all();
    EXPECT_EQ(audio::state(once), State::Playing);
    frames(31);
    EXPECT_EQ(audio::state(once), State::Stopped);
    audio::stop(once);  // a finished id: nothing
    const int loop = audio::play("loop.mp3", true);
    frames(600);
    EXPECT_EQ(audio::state(loop), State::Playing) << "loops never end by themselves";
}

TEST_F(ServicesAudio, BadInputIsReportedNotPlayed) {
    EXPECT_EQ(audio::play(""), -1);
    EXPECT_EQ(count_log("audio", "no file name"), 1u);
    EXPECT_TRUE(audio::history().empty());
    // A sound missing from the asset folder is reported once and still recorded.
    audio::play("nowhere.mp3");
    audio::play("nowhere.mp3");
    EXPECT_EQ(count_log("audio", "missing sound nowhere.mp3"), 1u);
    EXPECT_EQ(audio::history().size(), 2u);
    write_asset("present.mp3", "ID3");
    audio::play("present.mp3");
    EXPECT_EQ(count_log("audio", "present.mp3"), 0u);
}

// What the transcript needs to show a loop left playing: each call that changed a sound,
// with its id and file, and the last play before it.
TEST_F(ServicesAudio, ChangesRecordStopsPausesAndResumesOfLiveSounds) {
    using Kind = audio::Change::Kind;
    const int music = audio::play("background5.mp3", true);
    const int cut = audio::play("saw.mp3", true);
    audio::stop(cut);
    audio::stop(cut);  // already stopped: no change
    const int once = audio::play("chat.mp3");
    frames(61);        // the one-shot has ended by itself: no change
    audio::stop(once);
    audio::pause_all();
    audio::pause_all();  // nothing left playing: no change
    audio::resume_all();
    const int late = audio::play("bell.mp3", true);
    audio::stop_all();   // only what still plays
    struct Expected {
        Kind kind;
        int id;
        const char* file;
        int last_play;
    };
    const Expected expected[] = {
        {Kind::Stop, cut, "saw.mp3", cut},           {Kind::Pause, music, "background5.mp3", once},
        {Kind::Resume, music, "background5.mp3", once}, {Kind::Stop, music, "background5.mp3", late},
        {Kind::Stop, late, "bell.mp3", late},
    };
    const auto& changes = audio::changes();
    ASSERT_EQ(changes.size(), std::size(expected));
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(changes[i].kind, expected[i].kind);
        EXPECT_EQ(changes[i].id, expected[i].id);
        EXPECT_EQ(changes[i].file, expected[i].file);
        EXPECT_EQ(changes[i].last_play, expected[i].last_play);
    }
    EXPECT_DOUBLE_EQ(changes.back().time, eng::director().time());
}

TEST_F(ServicesAudio, AReaderThatKeepsTheLastIdReadsOnlyNewSounds) {
    audio::play("a.mp3");
    audio::play("b.mp3", true);
    const auto ids = [](const std::vector<audio::Sound>& sounds) {
        std::vector<int> out;
        for (const auto& s : sounds) out.push_back(s.id);
        return out;
    };
    EXPECT_EQ(ids(audio::played_after(0)), (std::vector<int>{1, 2})) << "0: everything";
    EXPECT_EQ(ids(audio::played_after(1)), (std::vector<int>{2}));
    EXPECT_TRUE(audio::played_after(2).empty()) << "nothing new";
    EXPECT_TRUE(audio::played_after(99).empty()) << "an id from the future";
    EXPECT_EQ(ids(audio::played_after(-5)), (std::vector<int>{1, 2}));
    frames(61);  // the one-shot sound has played its length
    audio::play("c.mp3");
    const auto fresh = audio::played_after(0);
    ASSERT_EQ(fresh.size(), 3u);
    EXPECT_EQ(fresh[0].state, State::Stopped) << "read as history() reads it";
    EXPECT_EQ(fresh[1].state, State::Playing);
    EXPECT_EQ(fresh[2].file, "c.mp3");
}

TEST_F(ServicesAudio, ResetIsAFreshProcess) {
    audio::play("a.mp3", true);
    audio::stop_all();
    audio::reset();
    EXPECT_TRUE(audio::history().empty());
    EXPECT_TRUE(audio::changes().empty());
    EXPECT_EQ(audio::play("a.mp3"), 1);
}

// A long session plays thousands of sounds: the record keeps a bounded tail of them, and
// a reader that keeps the last number it saw misses nothing that is still there.
TEST_F(ServicesAudio, TheRecordIsBoundedAndReadByNumber) {
    const uint64_t total = 2 * audio::kMaxRecord + 5;
    uint64_t mid_reader = 0;
    for (uint64_t i = 1; i <= total; ++i) {
        audio::play("chat.mp3");
        if (i == total - 10) mid_reader = audio::last_seq();
    }
    EXPECT_LE(audio::history().size(), audio::kMaxRecord);
    EXPECT_EQ(audio::last_seq(), total);
    const auto all = audio::record_after(0);
    ASSERT_FALSE(all.empty());
    EXPECT_LE(all.size(), audio::kMaxRecord);
    for (size_t i = 1; i < all.size(); ++i) ASSERT_EQ(all[i].seq, all[i - 1].seq + 1) << "no gap, no repeat";
    EXPECT_EQ(all.back().seq, total);
    EXPECT_EQ(all.back().sound.id, int(total));

    const auto recent = audio::record_after(mid_reader);
    ASSERT_EQ(recent.size(), 10u) << "a reader gets exactly what came after what it saw";
    EXPECT_EQ(recent.front().seq, mid_reader + 1);
    EXPECT_TRUE(audio::record_after(total).empty());
    EXPECT_EQ(audio::history().back().id, int(total)) << "the plays end with the newest";

    audio::reset();
    EXPECT_EQ(audio::last_seq(), 0u);
}

// The game's calls walk the sounds that play, not every sound since launch: a loop
// started long ago is still paused and resumed after its play has left the record.
TEST_F(ServicesAudio, OnlyLiveSoundsAreKeptForTheGame) {
    const int music = audio::play("background5.mp3", true);
    for (size_t i = 0; i < 2 * audio::kMaxRecord; ++i) audio::play("button_touch.mp3");
    ASSERT_NE(audio::history().front().id, music) << "the loop's play has left the record";
    frames(61);  // every one-shot has played its second
    ASSERT_EQ(audio::playing().size(), 1u);
    EXPECT_EQ(audio::playing()[0].id, music);
    audio::pause_all();
    EXPECT_EQ(audio::state(music), State::Paused);
    EXPECT_TRUE(audio::is_loop(music));
    audio::resume_all();
    EXPECT_EQ(audio::state(music), State::Playing);
    const int last = audio::history().back().id;
    audio::stop(last);
    EXPECT_EQ(audio::history().back().state, State::Stopped) << "the record shows the state of now";
    audio::stop(music);
    EXPECT_FALSE(audio::is_loop(music));
    EXPECT_TRUE(audio::playing().empty());
}

}  // namespace
