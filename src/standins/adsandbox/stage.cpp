// The one full-screen slot and the banner list of the device screen.
#include "standins/adsandbox/stage.h"

#include <algorithm>
#include <utility>

#include "standins/adsandbox/fullscreen_show.h"
#include "engine/app_pause.h"

namespace adsandbox {
namespace {
// Holds what is on the device screen in one process-wide struct: at most one full-screen show, and
// banners keyed by an owner pointer. Put and Remove swap the show and set the game's pause to
// match, while the viewer's actions pass through ActOnShow to the show itself. Banner changes
// rebuild a second list without the owners, which is what Banners() hands out. The version number
// rises with these changes, so a reader can compare it with the last one seen to learn whether to
// redraw.
struct Screen {
    std::shared_ptr<FullScreenShow> show;
    std::vector<std::pair<const void*, BannerPresentation>> banners;
    std::vector<BannerPresentation> bannerView;  // the banners alone, as handed to the UI layer
    unsigned version = 0;
};
Screen& TheScreen() {
    static Screen screen;
    return screen;
}
void RefreshBannerView() {
    auto& s = TheScreen();
    ++s.version;
    s.bannerView.clear();
    for (const auto& [owner, banner] : s.banners) s.bannerView.push_back(banner);
}
// Keeps the show alive while it acts, since acting takes it off the screen.
template <class Action>
bool ActOnShow(Action action) {
    auto show = TheScreen().show;
    const bool acted = show && action(*show);
    // A refused action leaves the version alone. An action that also ends in Remove raises it
    // twice, so compare versions for difference and don't count steps.
    if (acted) ++TheScreen().version;
    return acted;
}
}  // namespace

const Presentation* Stage::Current() {
    // The result points into the show itself, so it must not be kept past the show's removal.
    const auto& show = TheScreen().show;
    return show ? &show->Look() : nullptr;
}

bool Stage::Close() { return ActOnShow([](FullScreenShow& s) { return s.Close(); }); }
bool Stage::Complete() { return ActOnShow([](FullScreenShow& s) { return s.Complete(); }); }
bool Stage::Skip() { return ActOnShow([](FullScreenShow& s) { return s.Skip(); }); }
bool Stage::Fail() { return ActOnShow([](FullScreenShow& s) { return s.Fail(); }); }

const std::vector<BannerPresentation>& Stage::Banners() { return TheScreen().bannerView; }

unsigned Stage::Version() { return TheScreen().version; }

bool Stage::Busy() { return TheScreen().show != nullptr; }

void Stage::Put(std::shared_ptr<FullScreenShow> show) {
    // Reads the look before the move below empties the pointer. A null show sets the pause to
    // false.
    engine::AppPause::Set(show && show->Look().pausesGame);
    TheScreen().show = std::move(show);
    ++TheScreen().version;
}

void Stage::Remove(const FullScreenShow* show) {
    // A show that is no longer the current one must not clear the slot or resume the game behind
    // its successor.
    if (TheScreen().show.get() != show) return;
    TheScreen().show.reset();
    engine::AppPause::Set(false);
    ++TheScreen().version;
}

void Stage::PutBanner(const void* owner, BannerPresentation banner) {
    auto& banners = TheScreen().banners;
    // An owner already listed is updated in place and keeps its position: with A and B up, a new
    // look for A still gives A, B.
    auto found = std::find_if(banners.begin(), banners.end(), [owner](const auto& b) { return b.first == owner; });
    if (found != banners.end())
        found->second = std::move(banner);
    else
        banners.emplace_back(owner, std::move(banner));
    RefreshBannerView();
}

void Stage::RemoveBanner(const void* owner) {
    auto& banners = TheScreen().banners;
    // Removing an owner without a banner changes nothing, so hidden banners can call this on every
    // refresh without raising the version.
    auto before = banners.size();
    std::erase_if(banners, [owner](const auto& b) { return b.first == owner; });
    if (banners.size() != before) RefreshBannerView();
}

void Stage::Tick() {
    // The local copy keeps the show alive if its tick takes it off the screen. The version is not
    // raised here, so a moving countdown has to be read from Current().
    if (auto show = TheScreen().show) show->Tick();
}

void Stage::Clear() {
    auto& s = TheScreen();
    s.show.reset();
    engine::AppPause::Set(false);
    s.banners.clear();
    s.bannerView.clear();
    // Counts on instead of restarting at 0, so a reader holding an older number still notices the
    // change.
    ++s.version;
}

}  // namespace adsandbox
