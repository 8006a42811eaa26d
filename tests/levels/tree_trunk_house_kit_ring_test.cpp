// The kit's ring hint, which the tree-trunk house brought to the kit: the ring pulses where
// it is put and parks itself after its last pulse, or when parked by the step.
#include "eng/director.h"
#include "eng/host.h"
#include "levels/common/ring_hint.h"
#include "support/game_fixture.h"

namespace {

// The ring alone on a scene, resting at its parking spot.
class RingHintTest : public game_test::BareDeviceTest {
protected:
    RingHintTest() : BareDeviceTest({.exact_fit_design = false}) {}

    void SetUp() override {
        BareDeviceTest::SetUp();
        auto scene = eng::Scene::create();
        auto ring = eng::Sprite::create("INDICATION.png");
        ring->set_opacity(0);
        ring->set_position(kParkingSpot);
        ring_ = scene->add(std::move(ring));
        eng::director().run_with_scene(std::move(scene));
        host_->step();
    }
    eng::Sprite* ring_ = nullptr;
};

// The tree-trunk house's rings: no delay, scale 1, for ever.
TEST_F(RingHintTest, EndlessPulseStaysOnItsTargetUntilParked) {
    kit::RingPulse pulse;
    pulse.at = {553.45f, 103.42f};
    kit::Round1Indi1(ring_, pulse);
    EXPECT_EQ(ring_->position(), pulse.at);
    host_->advance(0.1);
    EXPECT_EQ(ring_->opacity(), 255) << "faded in over 0.1 s";
    host_->advance(0.4);
    EXPECT_NEAR(ring_->scale(), 1.1f, 1e-3);
    host_->advance(0.4);
    EXPECT_NEAR(ring_->scale(), 1.0f, 1e-3);
    host_->advance(60);
    EXPECT_EQ(ring_->position(), pulse.at) << "still pulsing";
    kit::ParkRing(ring_);
    EXPECT_EQ(ring_->opacity(), 0);
    EXPECT_EQ(ring_->position(), kParkingSpot);
    EXPECT_FALSE(ring_->has_running_actions());
}

// A counted pulse after a delay, at another scale: hidden until the delay, parked at the end.
TEST_F(RingHintTest, CountedPulseParksItselfAfterTheLastBeat) {
    kit::RingPulse pulse;
    pulse.at = {300, 200};
    pulse.delay = 0.5;
    pulse.scale = 0.8f;
    pulse.repeat = 2;
    kit::Round1Indi1(ring_, pulse);
    EXPECT_FLOAT_EQ(ring_->scale(), 0.8f);
    host_->advance(0.45);
    EXPECT_EQ(ring_->opacity(), 0) << "waits out its delay";
    host_->advance(0.15 + 0.4);
    EXPECT_NEAR(ring_->scale(), 0.9f, 1e-3);
    host_->advance(1.2 + 0.05);  // the rest of the two beats
    EXPECT_EQ(ring_->opacity(), 0);
    EXPECT_EQ(ring_->position(), kParkingSpot);
}

}  // namespace
