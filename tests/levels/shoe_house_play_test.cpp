// The shoe house played through touches and time only.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/host.h"
#include "levels/shoe_house/shoes_view.h"
#include "player/frame_players.h"
#include "player/shoe_house_player.h"

namespace {

// Keeps the last steps the player took, to print when the play fails.
struct StepLog {
    std::vector<std::string> steps;
    void attach(Player& p) {
        p.set_entry_sink([this](const PlayEntry& e) {
            if (e.kind == PlayEntry::Kind::Step) steps.push_back(std::to_string(e.time) + " " + e.text);
        });
    }
    void print() const {
        for (size_t i = steps.size() > 40 ? steps.size() - 40 : 0; i < steps.size(); ++i) std::cerr << steps[i] << "\n";
    }
};

TEST(ShoeHousePlay, OwnSceneToNext) {
    eng::HostOptions options;
    options.call_app_init = false;
    eng::Host host(options);
    eng::director().view()->set_design_resolution({1024, 768}, eng::ResolutionPolicy::ExactFit);
    eng::director().run_with_scene(ShoesView::createScene());
    Player p(host);
    StepLog log;
    log.attach(p);
    const bool played = PlayShoeHouse(p);
    if (!played) log.print();
    ASSERT_TRUE(played) << p.failure();
    EXPECT_TRUE(IsNextOnScreen());
}

}  // namespace
