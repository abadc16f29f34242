// The Zephra ad SDK: initialisation with a game id, test-mode flag and listener; loading and showing of
// full-screen ads by placement id, answered through listeners; and one banner. A placement must be loaded
// again after each show. Every listener call is made from Pump() on the main thread.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "standins/zephra/listeners.h"

namespace zephra {

enum class BannerPosition {
    TOP_LEFT = 0,
    TOP_CENTER = 1,
    TOP_RIGHT = 2,
    BOTTOM_LEFT = 3,
    BOTTOM_CENTER = 4,
    BOTTOM_RIGHT = 5,
    CENTER = 6,
};
// The positions by name, in value order, as settings files write them.
constexpr std::array<std::string_view, 7> EnumNames(BannerPosition) {
    return {"TOP_LEFT", "TOP_CENTER", "TOP_RIGHT", "BOTTOM_LEFT", "BOTTOM_CENTER", "BOTTOM_RIGHT", "CENTER"};
}

struct BannerLoadOptions {
    std::function<void()> loadCallback;
    std::function<void(const std::string& message)> errorCallback;
};

class Advertisement {
public:
    using Clock = std::function<double()>;

    static void Initialize(const std::string& gameId, bool testMode, InitializationListener* listener);
    static bool IsInitialized();
    static bool IsTestMode();
    static const std::string& GameId();

    static void Load(const std::string& placementId, LoadListener* listener);
    static void Show(const std::string& placementId, ShowListener* listener);

    class Banner {
    public:
        static void SetPosition(BannerPosition position);
        static void Load(const std::string& placementId, BannerLoadOptions options = {});
        static void Show(const std::string& placementId);
        // Hiding keeps the banner loaded unless `destroy` is set.
        static void Hide(bool destroy = false);
        static bool IsLoaded();
    };

    // Host integration: the clock in seconds of real time (empty: the steady clock), the per-frame pump on
    // the main thread, and a full stop that forgets every placement and pending callback.
    static void SetClock(Clock clock);
    static void Pump();
    static void Shutdown();
};

}  // namespace zephra
