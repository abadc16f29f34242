// Zephra initialisation, placements, full-screen shows and the banner.
#include "standins/zephra/advertisement.h"

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "standins/adsandbox/behaviour.h"
#include "standins/adsandbox/fullscreen_show.h"
#include "standins/adsandbox/stage.h"
#include "standins/adsandbox/timeline.h"
#include "standins/zephra/test_ids.h"

namespace zephra {
namespace {

// Simulates an ad network: calls from the game become entries on one timeline, and Pump runs them,
// so answers arrive later, after the configured delays. Initialization has to complete before Load
// can put a placement in `ready`; Show requires it there and passes it to FullScreenShow. The
// banner has a state of its own, and changes to it end in RefreshBanner, which puts it on the
// stage or takes it off. Listeners are held through Watched, so an answer to an owner that is gone
// is dropped.
constexpr std::string_view kNetwork = "Zephra";
constexpr char kNotInitialized[] = "Zephra Ads is not initialized";

// A listener pointer that is only followed while its owner lives.
template <class Listener>
class Watched {
public:
    // Only a weak reference to the listener's lifetime is kept, so a listener may be destroyed
    // while its load or show is under way. A null listener is accepted, and calls to it do
    // nothing.
    explicit Watched(Listener* listener) : listener_(listener), life_(listener ? listener->Lifetime() : std::weak_ptr<const void>{}) {}
    template <class Call>
    void operator()(Call call) const {
        if (listener_ && !life_.expired()) call(*listener_);
    }

private:
    Listener* listener_;
    std::weak_ptr<const void> life_;
};

// None and Failed both let Initialize start a new attempt. Initializing only takes in more
// listeners, and Ready answers without starting anything.
enum class InitState { None, Initializing, Ready, Failed };

// The banner is on the stage only while `loaded` and `visible` are both true. They change
// separately: a load does not show the banner, and hiding it does not unload it.
struct BannerState {
    BannerPosition position = BannerPosition::BOTTOM_CENTER;
    std::string placement;
    bool loaded = false;
    bool visible = false;
};

struct State {
    adsandbox::Timeline timeline;
    InitState init = InitState::None;
    std::string gameId;
    bool testMode = false;
    std::vector<Watched<InitializationListener>> initListeners;
    std::set<std::string, std::less<>> ready;  // placements loaded and not yet shown
    BannerState banner;
};
State& S() {
    static State state;
    return state;
}

const adsandbox::NetworkBehaviour& Behaviour() { return adsandbox::BehaviourOf(kNetwork); }

std::optional<adsandbox::Format> PlacementFormat(const std::string& placementId) {
    const auto& extra = Behaviour().placements;
    // Configured placements are looked up first, so an entry there can give one of the test ids
    // another format.
    if (auto found = extra.find(placementId); found != extra.end()) return found->second;
    if (placementId == test_ids::kBanner) return adsandbox::Format::Banner;
    if (placementId == test_ids::kInterstitial) return adsandbox::Format::Interstitial;
    if (placementId == test_ids::kRewarded) return adsandbox::Format::Rewarded;
    return std::nullopt;
}

// Why a placement cannot be loaded as the given kind (full-screen or banner), or nothing when it can.
std::optional<std::pair<LoadError, std::string>> CheckPlacement(const std::string& placementId, bool banner) {
    // This comes before the look at the id, so before initialization even an unknown placement is
    // answered with INITIALIZE_FAILED.
    if (S().init != InitState::Ready) return std::pair{LoadError::INITIALIZE_FAILED, std::string(kNotInitialized)};
    auto format = PlacementFormat(placementId);
    if (!format) return std::pair{LoadError::INVALID_ARGUMENT, "Placement " + placementId + " was not found"};
    // Both sides are yes or no. A rewarded placement loaded as full-screen compares false with
    // false and passes; loaded as a banner it compares false with true and is rejected.
    if ((*format == adsandbox::Format::Banner) != banner)
        return std::pair{LoadError::INVALID_ARGUMENT, "Placement " + placementId + " is not a " +
                                                          (banner ? "banner" : "full-screen") + " placement"};
    return std::nullopt;
}

// Decided when the network answers, so a change of fill reaches loads already under way.
std::optional<std::pair<LoadError, std::string>> NoFill(const std::string& placementId) {
    auto format = PlacementFormat(placementId);
    // The format is looked up again here, so a placement taken out of the configuration during the
    // load also ends as NO_FILL.
    if (format && Behaviour().For(*format).fill) return std::nullopt;
    return std::pair{LoadError::NO_FILL, "No fill for placement " + placementId};
}

adsandbox::Anchor AnchorOf(BannerPosition position) {
    switch (position) {
        case BannerPosition::TOP_LEFT: return adsandbox::Anchor::TopLeft;
        case BannerPosition::TOP_CENTER: return adsandbox::Anchor::TopCenter;
        case BannerPosition::TOP_RIGHT: return adsandbox::Anchor::TopRight;
        case BannerPosition::BOTTOM_LEFT: return adsandbox::Anchor::BottomLeft;
        case BannerPosition::BOTTOM_CENTER: return adsandbox::Anchor::BottomCenter;
        case BannerPosition::BOTTOM_RIGHT: return adsandbox::Anchor::BottomRight;
        case BannerPosition::CENTER: return adsandbox::Anchor::Center;
    }
    return adsandbox::Anchor::BottomCenter;
}

std::string Title() { return S().testMode ? "Test Ad" : "Ad"; }

// The banner's key on the stage.
const void* BannerKey() { return &S().banner; }

void RefreshBanner() {
    const BannerState& banner = S().banner;
    if (!banner.loaded || !banner.visible) {
        // The key is the address of the one static BannerState. It stays the same across loads, so
        // this removes what an earlier refresh put up.
        adsandbox::Stage::RemoveBanner(BannerKey());
        return;
    }
    // A 320 x 50 strip scaled to the screen, as on a 360-wide phone.
    const int scale = std::max(1, adsandbox::Screen().width / 360);
    adsandbox::BannerPresentation look;
    look.network = std::string(kNetwork);
    look.unitId = banner.placement;
    look.title = Title();
    look.anchor = AnchorOf(banner.position);
    // The scale is a whole number: a screen 1080 wide gives 3 and a banner of 960 x 150, and 800
    // wide gives 2 and 640 x 100. Below 360 the division gives 0, which is raised to 1.
    look.width = 320 * scale;
    look.height = 50 * scale;
    adsandbox::Stage::PutBanner(BannerKey(), std::move(look));
}

ShowCompletionState StateOf(adsandbox::Ending ending) {
    switch (ending) {
        case adsandbox::Ending::Completed: return ShowCompletionState::COMPLETED;
        case adsandbox::Ending::Skipped: return ShowCompletionState::SKIPPED;
        // An ad closed early must not come out as COMPLETED, because that state is what stands for
        // the reward.
        case adsandbox::Ending::ClosedEarly: return ShowCompletionState::UNKNOWN;
    }
    return ShowCompletionState::UNKNOWN;
}

std::pair<ShowError, std::string> ErrorOf(adsandbox::ShowFailure failure) {
    switch (failure) {
        case adsandbox::ShowFailure::AlreadyShowing: return {ShowError::ALREADY_SHOWING, "An ad is already showing"};
        case adsandbox::ShowFailure::PlaybackFailed: return {ShowError::VIDEO_PLAYER_ERROR, "Video player error"};
        case adsandbox::ShowFailure::Refused: break;
    }
    return {ShowError::INTERNAL_ERROR, "The ad could not be shown"};
}

}  // namespace

void Advertisement::Initialize(const std::string& gameId, bool testMode, InitializationListener* listener) {
    State& s = S();
    Watched<InitializationListener> watched(listener);
    // Once ready, the game id and test mode of a further call are ignored. The answer still goes
    // through the timeline, so the listener is not called from inside Initialize.
    if (s.init == InitState::Ready) {
        s.timeline.After(0, [watched] { watched([](auto& l) { l.OnInitializationComplete(); }); });
        return;
    }
    // An empty id is answered on its own: the state is untouched and the listener does not join
    // the shared list, so an attempt under way goes on.
    if (gameId.empty()) {
        s.timeline.After(0, [watched] {
            watched([](auto& l) { l.OnInitializationFailed(InitializationError::INVALID_ARGUMENT, "Game id is empty"); });
        });
        return;
    }
    s.initListeners.push_back(watched);
    // A call during an attempt only adds its listener; the game id and test mode of the call that
    // started the attempt stay.
    if (s.init == InitState::Initializing) return;
    s.init = InitState::Initializing;
    s.gameId = gameId;
    s.testMode = testMode;
    // Whether the attempt fails is fixed now, when it starts. Changing initFails during the delay
    // affects only a later attempt.
    s.timeline.After(Behaviour().initDelay, [fails = Behaviour().initFails] {
        State& st = S();
        st.init = fails ? InitState::Failed : InitState::Ready;
        // The list is moved out before the calls because a listener may call Initialize again
        // after a failure. That adds to the emptied list, not to the one being walked here.
        auto listeners = std::move(st.initListeners);
        st.initListeners.clear();
        for (const auto& l : listeners) {
            if (fails)
                l([](auto& x) { x.OnInitializationFailed(InitializationError::INTERNAL_ERROR, "Initialization failed"); });
            else
                l([](auto& x) { x.OnInitializationComplete(); });
        }
    });
}

bool Advertisement::IsInitialized() { return S().init == InitState::Ready; }
bool Advertisement::IsTestMode() { return S().testMode; }
const std::string& Advertisement::GameId() { return S().gameId; }

void Advertisement::Load(const std::string& placementId, LoadListener* listener) {
    State& s = S();
    Watched<LoadListener> watched(listener);
    auto problem = CheckPlacement(placementId, false);
    // A load that is already refused is answered without the load delay. The format is only
    // dereferenced when CheckPlacement found no problem, which means the placement is known.
    const double delay = problem ? 0 : Behaviour().For(*PlacementFormat(placementId)).loadDelay;
    // The problem found at the call travels with the entry, so a load asked for before
    // initialization fails even if initialization completes before the answer. It is mutable
    // because NoFill may fill it in.
    s.timeline.After(delay, [watched, placementId, problem = std::move(problem)]() mutable {
        if (!problem) problem = NoFill(placementId);
        if (problem) {
            watched([&](auto& l) { l.OnZephraAdsFailedToLoad(placementId, problem->first, problem->second); });
            return;
        }
        // Marked ready before the callback, so a listener can call Show from inside
        // OnZephraAdsAdLoaded. `ready` is a set: loading a placement twice still gives one show.
        S().ready.insert(placementId);
        watched([&](auto& l) { l.OnZephraAdsAdLoaded(placementId); });
    });
}

// Refusals found here are answered through the timeline; later ones come through the `failed`
// hook. When Start returns false the placement stays in `ready`, so it can be tried again without
// another load.
void Advertisement::Show(const std::string& placementId, ShowListener* listener) {
    State& s = S();
    Watched<ShowListener> watched(listener);
    auto refuse = [&](ShowError error, std::string message) {
        s.timeline.After(0, [watched, placementId, error, message = std::move(message)] {
            watched([&](auto& l) { l.OnZephraAdsShowFailure(placementId, error, message); });
        });
    };
    if (s.init != InitState::Ready) return refuse(ShowError::NOT_INITIALIZED, kNotInitialized);
    if (!s.ready.count(placementId)) return refuse(ShowError::NOT_READY, "Placement " + placementId + " is not ready");

    adsandbox::Presentation look;
    look.format = *PlacementFormat(placementId);
    look.network = std::string(kNetwork);
    look.unitId = placementId;
    look.title = Title();
    look.pausesGame = true;  // the ad plays in a screen of its own, and the device pauses the app behind it
    // The hooks hold their own copies of the listener and the placement id, because the show goes
    // on after this call returns.
    adsandbox::ShowHooks hooks;
    hooks.presented = [watched, placementId] { watched([&](auto& l) { l.OnZephraAdsShowStart(placementId); }); };
    hooks.ended = [watched, placementId](adsandbox::Ending ending) {
        watched([&](auto& l) { l.OnZephraAdsShowComplete(placementId, StateOf(ending)); });
    };
    hooks.failed = [watched, placementId](adsandbox::ShowFailure failure) {
        const auto reason = ErrorOf(failure);
        watched([&](auto& l) { l.OnZephraAdsShowFailure(placementId, reason.first, reason.second); });
    };
    // The reward of a rewarded placement is the COMPLETED state at the end; nothing is reported midway.
    if (adsandbox::FullScreenShow::Start(s.timeline, std::move(look), Behaviour(), std::move(hooks)))
        s.ready.erase(placementId);  // a shown ad is used up
}

void Advertisement::Banner::SetPosition(BannerPosition position) {
    // The position may be set before anything is loaded; it is kept for the first banner shown. A
    // banner already up is put on the stage again with the new anchor.
    S().banner.position = position;
    RefreshBanner();
}

void Advertisement::Banner::Load(const std::string& placementId, BannerLoadOptions options) {
    State& s = S();
    auto problem = CheckPlacement(placementId, true);
    const double delay = problem ? 0 : Behaviour().For(adsandbox::Format::Banner).loadDelay;
    s.timeline.After(delay, [placementId, problem = std::move(problem), options = std::move(options)]() mutable {
        BannerState& banner = S().banner;
        if (!problem) problem = NoFill(placementId);
        if (problem) {
            // A failed load returns before touching the banner state, so a banner loaded earlier
            // stays loaded, and stays on screen if it was visible.
            if (options.errorCallback) options.errorCallback(problem->second);
            return;
        }
        // The new placement takes the place of the previous one. If `visible` is still true from
        // an earlier Show, the refresh puts it on screen without another Show.
        banner.placement = placementId;
        banner.loaded = true;
        RefreshBanner();
        if (options.loadCallback) options.loadCallback();
    });
}

void Advertisement::Banner::Show(const std::string& placementId) {
    BannerState& banner = S().banner;
    // A Show that comes before the load has finished, or names another placement, is dropped and
    // not remembered. Calling it from loadCallback works, since `loaded` is set by then.
    if (!banner.loaded || banner.placement != placementId) return;
    banner.visible = true;
    RefreshBanner();
}

void Advertisement::Banner::Hide(bool destroy) {
    BannerState& banner = S().banner;
    banner.visible = false;
    // After this, Show has no effect until another Load succeeds. The chosen position is kept.
    if (destroy) banner.loaded = false;
    RefreshBanner();
}

bool Advertisement::Banner::IsLoaded() { return S().banner.loaded; }

void Advertisement::SetClock(Clock clock) { S().timeline.SetClock(std::move(clock)); }

void Advertisement::Pump() {
    // The timeline goes first, so a banner that its callbacks put up or remove is settled before
    // the stage ticks.
    S().timeline.Pump();
    adsandbox::Stage::Tick();
}

void Advertisement::Shutdown() {
    State& s = S();
    adsandbox::Stage::RemoveBanner(BannerKey());
    // Drops the answers still on their way. Otherwise an initialization under way could set the
    // state back to Ready after it is reset below, and a late load could refill `ready`.
    s.timeline.Clear();
    s.init = InitState::None;
    s.gameId.clear();
    s.testMode = false;
    s.initListeners.clear();
    s.ready.clear();
    s.banner = BannerState{};
}

}  // namespace zephra
