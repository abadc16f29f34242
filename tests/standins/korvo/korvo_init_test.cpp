// Korvo initialisation: the callback comes from a worker thread after the start-up delay, and work handed to
// the main-loop executor runs at the next frame on the main thread.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "standins/adsandbox/behaviour.h"
#include "standins/korvo/mobile_ads.h"
#include "support/ad_networks.h"
#include "support/case_name.h"

namespace {

// The parameter is the start-up delay in seconds.
class KorvoInitTest : public AdNetworksTest, public ::testing::WithParamInterface<double> {};

TEST_P(KorvoInitTest, CallbackOnWorkerThreadThenExecutorOnMainThreadNextFrame) {
    const double initDelay = GetParam();
    adsandbox::BehaviourOf("Korvo").initDelay = initDelay;
    const auto mainThread = std::this_thread::get_id();
    // A default thread id matches no running thread, so callbackThread would differ from
    // mainThread even if the callback never ran. The ASSERT_GE on callbackAt below rules that out
    // first.
    std::thread::id callbackThread, actionThread;
    double callbackAt = -1, actionAt = -1;
    bool statusHadAdapters = false;

    // The callback writes the test's locals from another thread, and the main thread reads them
    // once Frame() returns. The test relies on the callback having finished by then.
    korvo::MobileAds::Initialize([&](const korvo::InitializationStatus& status) {
        callbackThread = std::this_thread::get_id();
        callbackAt = now;
        statusHadAdapters = !status.AdapterStatusMap().empty();
        korvo::MainLoopExecutor::Run([&] {
            actionThread = std::this_thread::get_id();
            actionAt = now;
        });
    });
    EXPECT_FALSE(korvo::MobileAds::IsInitialized());
    // Stops one frame short of the delay, so the next Frame() is the one that reaches it. For a
    // delay of 0 the difference would be negative and is raised to 0, and the callback is due in
    // the first frame.
    Advance(std::max(0.0, initDelay - kFrame));
    EXPECT_EQ(callbackAt, -1) << "called before the start-up delay";
    Frame();

    ASSERT_GE(callbackAt, 0);
    EXPECT_NE(callbackThread, mainThread);
    EXPECT_TRUE(statusHadAdapters);
    EXPECT_TRUE(korvo::MobileAds::IsInitialized());
    EXPECT_EQ(actionAt, -1) << "the executor runs actions at the next frame, not inside the callback's frame";
    Frame();
    EXPECT_EQ(actionThread, mainThread);
    // Exactly one frame later, which also shows that the action was not held back for a second
    // one.
    EXPECT_DOUBLE_EQ(actionAt, callbackAt + kFrame);
}

// Test names may not contain a decimal point, so 0.5 s becomes "After500Milliseconds".
INSTANTIATE_TEST_SUITE_P(StartUpDelays, KorvoInitTest, ::testing::Values(0.0, 0.5, 2.0), [](const auto& info) {
    return "After" + std::to_string(std::lround(info.param * 1000)) + "Milliseconds";
});

TEST_F(AdNetworksTest, KorvoShutdownDropsPendingInitialisationAndQueuedActions) {
    bool called = false, ran = false;
    korvo::MobileAds::Initialize([&](const korvo::InitializationStatus&) { called = true; });
    korvo::MainLoopExecutor::Run([&] { ran = true; });
    // Shut down before any frame has run, while both the callback and the action are still
    // waiting. The time advanced afterwards gives either a chance to run if it was kept.
    korvo::MobileAds::Shutdown();
    Advance(3);
    EXPECT_FALSE(called);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(korvo::MobileAds::IsInitialized());
}

// The setting can be changed and read back without Initialize() having been called.
TEST_F(AdNetworksTest, KorvoKeepsTheAppPauseSetting) {
    EXPECT_FALSE(korvo::MobileAds::PauseGameBehindFullScreenAds());
    korvo::MobileAds::SetPauseGameBehindFullScreenAds(true);
    EXPECT_TRUE(korvo::MobileAds::PauseGameBehindFullScreenAds());
}

}  // namespace
