// The rewarded-ad callbacks, called from Java: the JVM binds the rewarded-ad class's native
// methods to the game library's exported symbols by name, so a wrong name fails here. The
// reports reach the listener at the next frame, on the game thread.
#include <atomic>

#include "bridge/vendrill.h"
#include "bridge_jvm_support.h"
#include "eng/director.h"

namespace bridge_test {
namespace {

class CountingListener : public VendrillRewardListener {
public:
    void onRewardAdLoaded() override { order += "L"; }
    void onRewardAdFailedToLoad() override { order += "F"; }
    void onUserEarnedReward() override { order += "E"; }
    std::string order;
};

class RewardCallbacksFromJava : public ::testing::Test {
protected:
    void SetUp() override { LoadGameLibraryIntoTheJvm(); }
    void TearDown() override { vendrillRewardListener.store(nullptr); }

    void Report(const char* how) {
        const std::string out = jvm_test::capture_vm_output([&] { CallStaticVoid(kRewardedClass, how); });
        EXPECT_EQ(out.find("UnsatisfiedLinkError"), std::string::npos) << out;
        EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
        eng::director().step(1.0 / 60);
    }
};

TEST_F(RewardCallbacksFromJava, ReachNobodyWithoutAListener) {
    vendrillRewardListener.store(nullptr);
    Report("reportAll");
    Report("reportAllFromOwnThread");
    EXPECT_EQ(vendrillRewardListener.load(), nullptr);
}

TEST_F(RewardCallbacksFromJava, ReachTheCurrentListenerInTheirOrder) {
    CountingListener listener;
    vendrillRewardListener.store(&listener);
    Report("reportAll");
    EXPECT_EQ(listener.order, "LFE");
    Report("reportAllFromOwnThread");  // joined before it returns
    EXPECT_EQ(listener.order, "LFELFE");

    Vendrill::removeVendrillRewardListener();
    Report("reportAll");
    EXPECT_EQ(listener.order, "LFELFE") << "a cleared listener must hear nothing";
}

}  // namespace
}  // namespace bridge_test
