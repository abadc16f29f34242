// The Korvo ad SDK's entry points: initialisation, the main-loop executor and the host's frame hook.
// Initialisation finishes on an SDK worker thread; the app moves its reaction to the main loop with
// MainLoopExecutor::Run. Every ad notification is raised from Pump() on the main thread.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace korvo {

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
    AdapterState state = AdapterState::NotReady;
    std::string description;
    int latencyMillis = 0;
};

class InitializationStatus {
public:
    explicit InitializationStatus(std::map<std::string, AdapterStatus> adapters) : adapters_(std::move(adapters)) {}
    const std::map<std::string, AdapterStatus>& AdapterStatusMap() const { return adapters_; }

private:
    std::map<std::string, AdapterStatus> adapters_;
};

class MobileAds {
public:
    using Clock = std::function<double()>;
    using InitCallback = std::function<void(const InitializationStatus&)>;

    // Starts the SDK; `onComplete` is called on a worker thread when it is ready.
    static void Initialize(InitCallback onComplete);
    static bool IsInitialized();
    // Holds the game paused behind every Korvo full-screen ad while it is on screen (off by default).
    static void SetPauseGameBehindFullScreenAds(bool pause);
    static bool PauseGameBehindFullScreenAds();

    // Host integration: the clock in seconds of real time (empty: the steady clock), the per-frame pump on
    // the main thread, and a full stop that drops every pending callback.
    static void SetClock(Clock clock);
    static void Pump();
    static void Shutdown();
};

// Runs actions on the main loop at the next frame update (the next Pump); safe to call from any thread.
class MainLoopExecutor {
public:
    static void Run(std::function<void()> action);
};

}  // namespace korvo
