/*
 * Checks where a particle system's duration comes from, a property list or a setter, and how the
 * engine's clock turns it into running or over. A duration of -1 means endless and is also what a
 * bad file falls back to. Being active is about the clock alone, while emitting visibly also needs
 * the node to be shown. A system that is stopped or has run out gives up its frame timer, and a
 * reset starts it from zero.
 */
#include "services_fixture.h"

#include "eng/nodes.h"

namespace {

using namespace eng;
using services_test::ServicesFixture;

class ServicesParticle : public ServicesFixture {
protected:
    // The element goes in as raw XML, so a case can change its type as well as its value. It sits
    // between other keys, so the reader has to pair it with the right one.
    void write_plist(const std::string& name, const std::string& duration_element) {
        write_asset(name,
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<plist version=\"1.0\"><dict>"
                    "<key>angle</key><real>90</real>"
                    "<key>duration</key>" + duration_element +
                    "<key>maxParticles</key><integer>100</integer>"
                    "</dict></plist>\n");
    }
};

TEST_F(ServicesParticle, DurationIsReadFromThePropertyList) {
    const struct {
        const char* element;
        float duration;
        const char* why;
    } cases[] = {
        {"<real>0.7</real>", 0.7f, "real"},
        {"<integer>2</integer>", 2, "integer"},
        {"<real>-1</real>", -1, "endless"},
        {"<real>-5.5</real>", -1, "any negative is endless"},
        {"<string>fast</string>", -1, "not a number: default"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new file name for each row, so that nothing remembered under an earlier name could
        // answer for this one.
        const std::string name = "p" + std::to_string(n++) + ".plist";
        write_plist(name, c.element);
        auto ps = ParticleSystem::create(name);
        EXPECT_FLOAT_EQ(ps->duration(), c.duration);
        EXPECT_EQ(ps->file(), name);
    }
    // Holds for the text value too: a readable file with an unusable duration falls back to -1
    // without a log line.
    EXPECT_TRUE(lines.empty());
}

TEST_F(ServicesParticle, MissingOrBrokenFilesUseDefaultsAndAreReportedOnce) {
    auto a = ParticleSystem::create("okicon.plist");
    auto b = ParticleSystem::create("okicon.plist");
    EXPECT_FLOAT_EQ(a->duration(), -1);
    EXPECT_EQ(count_log("particle", "missing particle file okicon.plist"), 1u);

    // Cut off inside a closing tag, after the 0.5 is already legible: the value must not be taken
    // from a file that does not parse as a whole.
    write_asset("broken.plist", "<plist><dict><key>duration</key><real>0.5</re");
    auto c = ParticleSystem::create("broken.plist");
    EXPECT_FLOAT_EQ(c->duration(), -1);
    EXPECT_EQ(count_log("particle", "unreadable particle file broken.plist"), 1u);
    EXPECT_TRUE(c->is_active());
}

TEST_F(ServicesParticle, FiniteBurstShowsNothingAfterItsDurationUntilRestarted) {
    // The burst pattern: duration set, stopped at once, added, restarted later.
    auto made = ParticleSystem::create("tool_end_vy_7.plist");
    made->set_duration(0.7f);
    made->stop_system();
    made->set_global_order(1);
    ParticleSystem* burst = scene->add(made);
    EXPECT_FALSE(burst->is_active());
    frames(30);
    EXPECT_FALSE(burst->is_emitting_visibly()) << "stopped: nothing until restarted";

    // The 30 frames spent stopped must not count. 0.7 s is 42 frames at 60 a second, so if they
    // did, the burst would be over well before the 41 frames that follow.
    burst->reset_system();
    EXPECT_TRUE(burst->is_emitting_visibly());
    // 41 frames are about 0.683 s and 43 about 0.717 s. The checks stand on either side of frame
    // 42, where rounding in the summed time could decide the result.
    frames(41);
    EXPECT_TRUE(burst->is_active());
    frames(2);
    EXPECT_FALSE(burst->is_active()) << "past 0.7 s the burst is over";
    // The engine's own clock key: a burst that is over keeps no timer running per frame.
    EXPECT_FALSE(burst->is_scheduled("particle.clock"));
    burst->set_visible(true);  // shown again while over: still nothing
    EXPECT_FALSE(burst->is_emitting_visibly());

    burst->reset_system();  // a restart plays it again from the beginning
    EXPECT_TRUE(burst->is_active());
    frames(41);
    EXPECT_TRUE(burst->is_active());
    frames(2);
    EXPECT_FALSE(burst->is_active());
    EXPECT_FALSE(burst->is_scheduled("particle.clock"));
    // The burst ended by running out and no reset comes in between, so raising the limit above the
    // time already run is enough to make it active again.
    burst->set_duration(2);  // longer than it has run: it goes on from where it was
    frames(1);
    EXPECT_TRUE(burst->is_active());
    EXPECT_FLOAT_EQ(burst->global_order(), 1);
}

TEST_F(ServicesParticle, EndlessSystemRunsUntilStoppedAndHidingHidesIt) {
    ParticleSystem* spray = scene->add(ParticleSystem::create("hand_spa_shower.plist"));
    spray->set_duration(-1);
    spray->set_visible(false);
    EXPECT_TRUE(spray->is_active());
    EXPECT_FALSE(spray->is_emitting_visibly());
    // Ten seconds hidden: being out of sight must neither end an endless system nor keep it from
    // showing afterwards.
    frames(600);
    spray->set_visible(true);
    EXPECT_TRUE(spray->is_emitting_visibly());
    spray->stop_system();
    EXPECT_FALSE(spray->is_emitting_visibly());
    EXPECT_FALSE(spray->is_scheduled("particle.clock")) << "stopped: no timer per frame";
}

TEST_F(ServicesParticle, TimeCountsOnlyInTheRunningScene) {
    auto loose = ParticleSystem::create("paperparticle.plist");
    loose->set_duration(0.5f);
    // A full second, twice the duration: if it counted, the system would already be over when it
    // is added.
    frames(60);  // not in the scene yet: nothing elapses
    ParticleSystem* ps = scene->add(loose);
    EXPECT_TRUE(ps->is_active());
    host->advance(0.6);
    EXPECT_FALSE(ps->is_active());
}

}  // namespace
