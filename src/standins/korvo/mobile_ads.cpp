// Korvo initialisation on a worker thread, the main-loop executor and the per-frame pump.
#include "standins/korvo/mobile_ads.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "backend/threads.h"
#include "standins/adsandbox/stage.h"
#include "standins/korvo/detail/runtime.h"

namespace korvo {
namespace {

struct Executor {
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
};
Executor& TheExecutor() {
    static Executor executor;
    return executor;
}

std::atomic<bool>& Initialized() {
    static std::atomic<bool> initialized{false};
    return initialized;
}
bool& PausesGameBehindAds() {
    static bool pause = false;
    return pause;
}

InitializationStatus ReadyStatus() {
    return InitializationStatus({{"com.korvo.ads", AdapterStatus{AdapterState::Ready, "Ready", 0}}});
}

}  // namespace

void MobileAds::Initialize(InitCallback onComplete) {
    // The SDK does its start-up work on its own thread and calls back from there (in the browser, which has
    // one thread, in place). The thread starts when the start-up time has passed on the SDK's clock and is
    // joined before the pump returns, so a run driven by fixed time steps sees the callback in the same frame
    // every time.
    detail::Timeline().After(detail::Behaviour().initDelay, [onComplete = std::move(onComplete)] {
        backend::RunOnOtherThreadAndWait([&onComplete] {
            Initialized() = true;
            if (onComplete) onComplete(ReadyStatus());
        });
    });
}

bool MobileAds::IsInitialized() { return Initialized(); }

void MobileAds::SetPauseGameBehindFullScreenAds(bool pause) { PausesGameBehindAds() = pause; }
bool MobileAds::PauseGameBehindFullScreenAds() { return PausesGameBehindAds(); }

void MobileAds::SetClock(Clock clock) { detail::Timeline().SetClock(std::move(clock)); }

void MobileAds::Pump() {
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(TheExecutor().mutex);
        actions.swap(TheExecutor().queue);
    }
    for (auto& action : actions) action();
    detail::Timeline().Pump();
    adsandbox::Stage::Tick();
}

void MobileAds::Shutdown() {
    detail::Timeline().Clear();
    {
        std::lock_guard lock(TheExecutor().mutex);
        TheExecutor().queue.clear();
    }
    Initialized() = false;
    PausesGameBehindAds() = false;
}

void MainLoopExecutor::Run(std::function<void()> action) {
    std::lock_guard lock(TheExecutor().mutex);
    TheExecutor().queue.push_back(std::move(action));
}

}  // namespace korvo
