// The widgets of the ad screen, built once and updated only when the stage changes.
#include "standins/adsandbox/ad_screen.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui/built_widgets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "standins/adsandbox/stage.h"

namespace adsandbox {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

constexpr Color kShade{0.11f, 0.06f, 0.13f, 0.96f};
constexpr Color kCard{1, 1, 1, 1};
constexpr Color kCreative{1.0f, 0.37f, 0.64f, 1};
constexpr Color kInk{0.48f, 0.18f, 0.32f, 1};
constexpr Color kButton{0.48f, 0.18f, 0.32f, 1};
constexpr Color kBanner{1, 1, 1, 0.97f};

// Fractions of the parent's width and height, with y growing downwards: TopLeft is {0, 0} and
// BottomRight is {1, 1}.
Vec2 AnchorPoint(Anchor anchor) {
    switch (anchor) {
        case Anchor::TopLeft: return {0, 0};
        case Anchor::TopCenter: return {0.5f, 0};
        case Anchor::TopRight: return {1, 0};
        case Anchor::BottomLeft: return {0, 1};
        case Anchor::BottomCenter: return {0.5f, 1};
        case Anchor::BottomRight: return {1, 1};
        case Anchor::Center: return {0.5f, 0.5f};
    }
    // Reached only by a value outside the enum, which falls back to the top centre.
    return {0.5f, 0};
}

// Handles to the built objects, plus what they last displayed, so that Sync can tell when there is
// nothing to rewrite.
struct Widgets {
    engine::Handle<SceneObject> root;
    engine::Handle<SceneObject> fullScreen;
    engine::Handle<ui::Text> title, subtitle, unit, countdown, closeLabel;
    engine::Handle<SceneObject> banners;
    std::vector<engine::Handle<SceneObject>> bannerSlots;
    // Start value meant to differ from the stage's version, so the first Sync after a build fills
    // in everything.
    unsigned version = ~0u;
    // RefreshCountdown computes 0 or more, so -1 matches no real value and forces the next refresh
    // to write its texts.
    int shownSeconds = -1;
    bool shownClosable = false;
};
Widgets& W() {
    static Widgets widgets;
    return widgets;
}

// Creates the whole tree with empty texts; Sync fills them in right afterwards. Starting from a
// fresh Widgets also drops old banner slots and remembered values, so a rebuild does not skip an
// update because of what an earlier tree displayed.
void Build() {
    Widgets& w = W();
    w = Widgets{};
    SceneObject* root = ui::AddOverlayRoot("AdScreen", AdScreen::kSortingOrder);
    w.root = root;

    SceneObject* banners = ui::AddFillingChild(root, "Banners");
    w.banners = banners;

    SceneObject* full = ui::AddFillingChild(root, "FullScreenAd");
    full->AddComponent<ui::Image>()->color = kShade;  // also takes every press meant for the game
    w.fullScreen = full;
    SceneObject* card = ui::AddRectChild(full, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 1300});
    card->AddComponent<ui::Image>()->color = kCard;
    // Anchors from x 0 to x 1 stretch the label across the card, so the width is an offset from
    // the card's: 900 - 80 = 820. The height of 160 is absolute, because both y anchors are 0.
    w.title = ui::AddLabel(ui::AddRectChild(card, "Title", {0, 0}, {1, 0}, {0.5f, 0}, {-80, 160}, {0, 60}), 110, kInk);
    w.subtitle = ui::AddLabel(ui::AddRectChild(card, "Subtitle", {0, 0}, {1, 0}, {0.5f, 0}, {-80, 90}, {0, 230}), 60, kInk);
    SceneObject* creative = ui::AddRectChild(card, "Creative", {0, 0}, {1, 0}, {0.5f, 0}, {-120, 560}, {0, 360});
    creative->AddComponent<ui::Image>()->color = kCreative;
    ui::AddLabel(ui::AddFillingChild(creative, "Message"), 64, {1, 1, 1, 1})->text = "Your ad here";
    w.unit = ui::AddLabel(ui::AddRectChild(card, "Unit", {0, 0}, {1, 0}, {0.5f, 0}, {-80, 70}, {0, 950}), 36, kInk);
    w.countdown = ui::AddLabel(ui::AddRectChild(card, "Countdown", {0, 0}, {1, 0}, {0.5f, 0}, {-80, 110}, {0, 1040}), 64, kInk);

    SceneObject* close = ui::AddRectChild(full, "CloseBtn", {1, 0}, {1, 0}, {1, 0}, {480, 130}, {-40, 60});
    close->AddComponent<ui::Image>()->color = kButton;
    // The press acts on the stage alone; the widgets follow at the next Sync.
    close->AddComponent<ui::Button>()->onClick.AddListener([] { Stage::Close(); }, "AdScreen.Close");
    w.closeLabel = ui::AddLabel(ui::AddFillingChild(close, "Label"), 52, {1, 1, 1, 1});
}

// Writes what stays fixed for one ad. The countdown and close label are left to RefreshCountdown,
// which Sync calls later in the same pass.
void ShowFullScreen(const Presentation& look) {
    Widgets& w = W();
    w.fullScreen->SetShown(true);
    w.title->SetText(look.title);
    w.subtitle->SetText(look.network + " \xC2\xB7 " + std::string(FormatLabel(look.format)));
    w.unit->SetText(look.unitId);
    // Makes the next refresh write its texts even if the numbers match the previous ad's. An
    // earned rewarded ad and an interstitial after it both give 0 seconds and closable, so without
    // this "Reward earned" would stay up.
    w.shownSeconds = -1;
}

void RefreshCountdown(const Presentation& look) {
    Widgets& w = W();
    // Rounded up, so 4.2 seconds left reads as 5 and 0 appears only once the countdown has run
    // out.
    const int seconds = look.rewarded && !look.rewardEarned ? static_cast<int>(std::ceil(look.countdown)) : 0;
    // Runs on each Sync with an ad up, but texts change about once a second. Closable is compared
    // too, because the seconds may already be 0 when the reward is earned.
    if (seconds == w.shownSeconds && look.closable == w.shownClosable) return;
    w.shownSeconds = seconds;
    w.shownClosable = look.closable;
    if (!look.rewarded)
        w.countdown->SetText("");
    else if (look.rewardEarned)
        w.countdown->SetText("Reward earned");
    else
        w.countdown->SetText("Reward in " + std::to_string(seconds) + " s");
    // A rewarded ad that is not yet closable can still be closed with this button; the label warns
    // that the reward is lost.
    w.closeLabel->SetText(!look.closable                    ? "Close, no reward"
                          : look.format == Format::AppOpen ? "Continue to app"
                                                           : "Close");
}

// Slot i displays banner i. Slots are added when needed and hidden when spare: going from two
// banners to one refills slot 0 and hides slot 1 for later use.
void ShowBanners() {
    Widgets& w = W();
    const auto& banners = Stage::Banners();
    while (w.bannerSlots.size() < banners.size()) {
        SceneObject* slot = ui::AddRectChild(w.banners.get(), "Banner", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {320, 50});
        slot->AddComponent<ui::Image>()->color = kBanner;
        ui::AddLabel(ui::AddFillingChild(slot, "Label"), 40, kInk);
        w.bannerSlots.push_back(slot);
    }
    for (std::size_t i = 0; i < w.bannerSlots.size(); ++i) {
        SceneObject* slot = w.bannerSlots[i].get();
        if (!slot) continue;
        slot->SetShown(i < banners.size());
        if (i >= banners.size()) continue;
        const BannerPresentation& b = banners[i];
        engine::RectLayout& r = slot->rect();
        // Using one point for both anchors and the pivot puts the banner's own corner or edge on
        // the matching one of the screen. With equal anchors nothing stretches, so the size offset
        // below is the banner's full size.
        r.anchorFrom = r.anchorTo = r.pivot = AnchorPoint(b.anchor);
        r.sizeOffset = {static_cast<float>(b.width), static_cast<float>(b.height)};
        slot->FindComponentBelow<ui::Text>()->SetText(b.title + " \xC2\xB7 " + b.network + " banner");
    }
}

}  // namespace

void AdScreen::Sync() {
    Widgets& w = W();
    const Presentation* look = Stage::Current();
    // Built on first need, and again if the root object has gone.
    if (!w.root) {
        if (!look && Stage::Banners().empty()) return;  // nothing was ever needed
        Build();
    }
    if (w.version != Stage::Version()) {
        w.version = Stage::Version();
        if (look)
            ShowFullScreen(*look);
        else
            w.fullScreen->SetShown(false);
        ShowBanners();
    }
    // Outside the version check, because the countdown runs down with time while the same ad stays
    // up.
    if (look) RefreshCountdown(*look);
}

engine::SceneObject* AdScreen::Root() { return W().root.get(); }

}  // namespace adsandbox
