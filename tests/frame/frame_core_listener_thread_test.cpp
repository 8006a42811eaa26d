// The rewarded-ad reports: the ad SDK makes them on its own thread, the game hears them
// on the game thread, at the next frame's start, in the order they came.
#include <atomic>
#include <thread>

#include "tests/frame/frame_core_fixture.h"

namespace frame_test {
namespace {

// Plain members: a call from another thread shows as a data race under ThreadSanitizer,
// a call after destruction as a use after free under AddressSanitizer.
class RecordingListener final : public VendrillRewardListener {
public:
    void onRewardAdLoaded() override { heard('L'); }
    void onRewardAdFailedToLoad() override { heard('F'); }
    void onUserEarnedReward() override { heard('E'); }
    std::string order;
    int off_the_game_thread = 0;

private:
    void heard(char report) {
        order += report;
        off_the_game_thread += std::this_thread::get_id() != game_thread_;
    }
    std::thread::id game_thread_ = std::this_thread::get_id();
};

void CallAllThree() {
    VendrillOnRewardADLoaded();
    VendrillOnRewardAdFailedToLoad();
    VendrillOnUserEarnedReward();
}

class RewardReports : public ::testing::Test {
protected:
    void SetUp() override {
        eng::HostOptions options;
        options.call_app_init = false;
        host = std::make_unique<eng::Host>(options);
        eng::director().run_with_scene(eng::Scene::create());
        host->step();
    }
    void TearDown() override { Vendrill::removeVendrillRewardListener(); }

    // Reports made on a thread of the SDK's own, which ends before this returns.
    static void ReportFromTheSdkThread(void (*reports)()) { std::thread(reports).join(); }

    std::unique_ptr<eng::Host> host;
};

TEST_F(RewardReports, ReachTheListenerAtTheNextFrameInArrivalOrder) {
    RecordingListener listener;
    vendrillRewardListener.store(&listener);
    ReportFromTheSdkThread([] {
        VendrillOnUserEarnedReward();
        VendrillOnRewardADLoaded();
        VendrillOnRewardAdFailedToLoad();
        VendrillOnRewardADLoaded();
    });
    EXPECT_EQ(listener.order, "") << "not on the SDK's thread";
    host->step();
    EXPECT_EQ(listener.order, "ELFL");
    EXPECT_EQ(listener.off_the_game_thread, 0);
    host->step();
    EXPECT_EQ(listener.order, "ELFL") << "each report once";
}

TEST_F(RewardReports, AListenerClearedBeforeTheFrameHearsNothing) {
    RecordingListener listener;
    vendrillRewardListener.store(&listener);
    ReportFromTheSdkThread(CallAllThree);
    Vendrill::removeVendrillRewardListener();
    host->step();
    EXPECT_EQ(listener.order, "");

    ReportFromTheSdkThread(CallAllThree);  // nobody listens: nothing happens
    host->step();
    EXPECT_EQ(listener.order, "");
}

TEST_F(RewardReports, WaitWhileTheAppIsInTheBackground) {
    RecordingListener listener;
    vendrillRewardListener.store(&listener);
    host->enter_background();
    ReportFromTheSdkThread(CallAllThree);
    host->step();
    EXPECT_EQ(listener.order, "");
    host->enter_foreground();
    host->step();
    EXPECT_EQ(listener.order, "LFE");
}

// The ad SDK reports all the time while the game thread makes, sets, clears and destroys
// listeners, as scenes come and go.
TEST_F(RewardReports, TheGameThreadDestroysListenersWhileTheSdkReports) {
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::thread sdk([&] {
        while (!stop.load()) {
            CallAllThree();
            ++rounds;
            std::this_thread::yield();
        }
    });
    while (rounds.load() == 0) std::this_thread::yield();
    constexpr int kScenes = 2000;
    int heard = 0, off_thread = 0;
    for (int i = 0; i < kScenes; ++i) {
        auto listener = std::make_unique<RecordingListener>();
        vendrillRewardListener.store(listener.get());
        host->step();
        Vendrill::removeVendrillRewardListener();
        heard += int(listener->order.size());
        off_thread += listener->off_the_game_thread;
        listener.reset();
        host->step();  // reports that came meanwhile find nobody
    }
    stop.store(true);
    sdk.join();
    host->step();
    EXPECT_EQ(off_thread, 0);
    EXPECT_GT(heard, 0) << "the listeners did hear the reports";
}

}  // namespace
}  // namespace frame_test
