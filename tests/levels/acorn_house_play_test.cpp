// The acorn house played through touches and time only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/host.h"
#include "levels/acorn_house/acorn_house_view.h"
#include "player/acorn_house_player.h"
#include "player/frame_players.h"

eng::HostOptions MakeOptions() {
    eng::HostOptions o;
    o.call_app_init = false;
    return o;
}

TEST(AcornHousePlay, OwnSceneToNext) {
    eng::Host host(MakeOptions());
    eng::director().view()->set_design_resolution({1024, 768}, eng::ResolutionPolicy::ExactFit);
    eng::director().run_with_scene(Acorn_House_View::createScene());
    Player p(host);
    std::vector<std::string> steps;
    p.set_entry_sink([&](const PlayEntry& e) {
        if (e.kind == PlayEntry::Kind::Step) steps.push_back(std::to_string(e.time) + " " + e.text);
    });
    const bool played = PlayAcornHouse(p);
    if (!played || std::getenv("ACORN_TRACE"))
        for (size_t i = steps.size() > 400 ? steps.size() - 400 : 0; i < steps.size(); ++i) std::cerr << steps[i] << "\n";
    ASSERT_TRUE(played) << p.failure();
    EXPECT_TRUE(IsNextOnScreen());
}
