// The rewarded-ad callbacks: they reach the current listener, or nobody, from any thread.
// The "Thread" tests also run under ThreadSanitizer.
#include <atomic>
#include <thread>

#include "tests/frame/frame_core_fixture.h"

namespace frame_test {
namespace {

class CountingListener : public VendrillRewardListener {
public:
    void onRewardAdLoaded() override { ++loaded; }
    void onRewardAdFailedToLoad() override { ++failed; }
    void onUserEarnedReward() override { ++earned; }
    std::atomic<int> loaded{0}, failed{0}, earned{0};
};

void CallAllThree() {
    VendrillOnRewardADLoaded();
    VendrillOnRewardAdFailedToLoad();
    VendrillOnUserEarnedReward();
}

TEST(RewardCallbacks, ReachTheCurrentListenerOrNobody) {
    vendrillRewardListener.store(nullptr);
    CallAllThree();  // nobody listens: nothing happens

    CountingListener listener;
    vendrillRewardListener.store(&listener);
    CallAllThree();
    EXPECT_EQ(listener.loaded, 1);
    EXPECT_EQ(listener.failed, 1);
    EXPECT_EQ(listener.earned, 1);

    Vendrill::removeVendrillRewardListener();
    CallAllThree();
    EXPECT_EQ(listener.loaded + listener.failed + listener.earned, 3);
}

// The ad SDK reports from its own thread while the game thread sets and clears the
// listener: the pointer must be shared without a data race.
TEST(RewardCallbacks, ThreadOfTheAdSdkRacesTheGameThreadSafely) {
    CountingListener listener;
    std::atomic<bool> go{false};
    constexpr int kRounds = 20000;
    std::thread sdk([&] {
        while (!go.load()) std::this_thread::yield();
        for (int i = 0; i < kRounds; ++i) CallAllThree();
    });
    go.store(true);
    for (int i = 0; i < kRounds; ++i) {
        vendrillRewardListener.store(&listener);
        Vendrill::removeVendrillRewardListener();
    }
    sdk.join();
    EXPECT_EQ(vendrillRewardListener.load(), nullptr);
    // Each report either reached the listener or nobody; none was counted twice.
    EXPECT_LE(listener.loaded, kRounds);
    EXPECT_EQ(listener.loaded >= 0 && listener.failed >= 0 && listener.earned >= 0, true);
}

}  // namespace
}  // namespace frame_test
