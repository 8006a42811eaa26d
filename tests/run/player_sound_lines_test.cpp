// The player's sound lines: plays and the stops, pauses and resumes that follow them, in
// the order the game called them, even when read all at once after a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/audio.h"
#include "eng/host.h"
#include "player/player.h"

namespace {

TEST(PlayerSoundLines, PlaysAndChangesComeInCallOrderWithTheirIds) {
    eng::HostOptions options;
    options.call_app_init = false;
    eng::Host host(options);
    Player player(host);
    std::vector<std::string> sounds;
    player.set_entry_sink([&](const PlayEntry& e) {
        if (e.kind == PlayEntry::Kind::Sound) sounds.push_back(e.text);
    });
    const int cut = eng::audio::play("cut.mp3", true);
    eng::audio::play("chop.mp3");
    eng::audio::stop(cut);
    eng::audio::play("music.mp3", true, 0.3f);
    eng::audio::pause_all();
    eng::audio::resume_all();
    player.observe();
    const std::vector<std::string> expected = {
        "play #1 cut.mp3 (loop, volume 1.00)",    "play #2 chop.mp3 (once, volume 1.00)",
        "stop #1 cut.mp3",                       "play #3 music.mp3 (loop, volume 0.30)",
        "pause #2 chop.mp3",                     "pause #3 music.mp3",
        "resume #2 chop.mp3",                    "resume #3 music.mp3",
    };
    EXPECT_EQ(sounds, expected);
    player.observe();
    EXPECT_EQ(sounds.size(), expected.size()) << "each line once";
}

}  // namespace
