/*
 * Connects the DailyRewards component on the same object to its panel and to the saved coins.
 * Start builds one entry per reward and wires the buttons; the onInitialize notification decides
 * whether the canvas opens and starts Tick, which advances the clock and the countdown each frame.
 * UpdateUI turns the claim state into entry states and button visibility, and sets readyToClaim,
 * which silences the countdown while a reward waits. Claim records through ClaimPrize, whose
 * notification leads back to OnClaimPrize, where coins are added and saved.
 */
#include "promo/daily_rewards_interface.h"

#include "core/coins.h"
#include "core/payment_note.h"
#include "core/save_data.h"
#include "core/save_load.h"
#include "engine/registry.h"
#include "engine/scene_manager.h"
#include "engine/ui/layout.h"
#include "flow/game_manager.h"

namespace promo {

STYLEDUEL_COMPONENT(DailyRewardsInterface) {
    t.Field("layoutType", &DailyRewardsInterface::layoutType);
    t.Field("canvas", &DailyRewardsInterface::canvas);
    t.Field("dailyRewardPrefab", &DailyRewardsInterface::dailyRewardPrefab);
    t.Field("totalCoins", &DailyRewardsInterface::totalCoins);
    t.Field("isDebug", &DailyRewardsInterface::isDebug);
    t.Field("panelDebug", &DailyRewardsInterface::panelDebug);
    t.Field("buttonAdvanceDay", &DailyRewardsInterface::buttonAdvanceDay);
    t.Field("buttonAdvanceHour", &DailyRewardsInterface::buttonAdvanceHour);
    t.Field("buttonReset", &DailyRewardsInterface::buttonReset);
    t.Field("buttonReloadScene", &DailyRewardsInterface::buttonReloadScene);
    t.Field("panelReward", &DailyRewardsInterface::panelReward);
    t.Field("textReward", &DailyRewardsInterface::textReward);
    t.Field("buttonCloseReward", &DailyRewardsInterface::buttonCloseReward);
    t.Field("imageReward", &DailyRewardsInterface::imageReward);
    t.Field("buttonClaim", &DailyRewardsInterface::buttonClaim);
    t.Field("buttonClose", &DailyRewardsInterface::buttonClose);
    t.Field("buttonCloseWindow", &DailyRewardsInterface::buttonCloseWindow);
    t.Field("textTimeDue", &DailyRewardsInterface::textTimeDue);
    t.Field("dailyRewardsGroup", &DailyRewardsInterface::dailyRewardsGroup);
    t.Field("scrollRect", &DailyRewardsInterface::scrollRect);
    t.Method("OnClaimPrize", &DailyRewardsInterface::OnClaimPrize);
    t.Method("UpdateUI", &DailyRewardsInterface::UpdateUI);
    t.Method("SnapToReward", &DailyRewardsInterface::SnapToReward);
    t.Method("CheckTimeDifference", &DailyRewardsInterface::CheckTimeDifference);
    t.Method("Claim", &DailyRewardsInterface::Claim);
    t.Method("CloseReward", &DailyRewardsInterface::CloseReward);
    t.Method("CloseWindow", &DailyRewardsInterface::CloseWindow);
    t.Method("Open", &DailyRewardsInterface::Open);
    t.Method("ResetClaims", &DailyRewardsInterface::ResetClaims);
}

// The canvas starts hidden until OnInitialize or Open shows it. dailyRewards must be found here
// because OnEnabled subscribes through it.
void DailyRewardsInterface::OnCreate() {
    if (canvas) canvas->SetShown(false);
    dailyRewards = sceneObject().FindComponent<promo::DailyRewards>();
}

void DailyRewardsInterface::OnEnabled() {
    if (!dailyRewards) return;
    claimId_ = dailyRewards->onClaimPrize.Subscribe([this](std::int32_t day) { OnClaimPrize(day); });
    initializeId_ = dailyRewards->onInitialize.Subscribe(
        [this](bool error, std::string message) { OnInitialize(error, std::move(message)); });
}

void DailyRewardsInterface::OnDisabled() {
    if (!dailyRewards) return;
    dailyRewards->onClaimPrize.Unsubscribe(claimId_);
    dailyRewards->onInitialize.Unsubscribe(initializeId_);
}

void DailyRewardsInterface::Start() {
    // The coin label below and later claims work on SaveData, so progress is loaded first; the
    // flag keeps a later Start from loading it again.
    if (!flow::GameManager::Instance().Initialized) {
        flow::GameManager::Instance().Initialized = true;
        core::Tarn_SaveLoad::LoadProgress();
    }
    InitializeDailyRewardsUI();
    if (totalCoins) totalCoins->SetText(std::to_string(core::SaveData::Instance().Coins));
    if (panelDebug) panelDebug->SetShown(isDebug);
    if (buttonClose) buttonClose->sceneObject().SetShown(false);

    if (buttonClaim) buttonClaim->onClick.AddListener([this] { Claim(); }, "DailyRewardsInterface.Claim");
    if (buttonCloseReward)
        buttonCloseReward->onClick.AddListener([this] { CloseReward(); }, "DailyRewardsInterface.CloseReward");
    if (buttonClose) buttonClose->onClick.AddListener([this] { CloseWindow(); }, "DailyRewardsInterface.CloseWindow");
    if (buttonCloseWindow)
        buttonCloseWindow->onClick.AddListener([this] { CloseWindow(); }, "DailyRewardsInterface.CloseWindow");
    if (buttonAdvanceDay)
        buttonAdvanceDay->onClick.AddListener([this] {
            if (dailyRewards) dailyRewards->AdvanceDay();
            UpdateUI();
        }, "DailyRewards.AdvanceDay");
    if (buttonAdvanceHour)
        buttonAdvanceHour->onClick.AddListener([this] {
            if (dailyRewards) dailyRewards->AdvanceHour();
            UpdateUI();
        }, "DailyRewards.AdvanceHour");
    if (buttonReset) buttonReset->onClick.AddListener([this] { ResetClaims(); }, "DailyRewardsInterface.ResetClaims");
    if (buttonReloadScene)
        buttonReloadScene->onClick.AddListener(
            [] { engine::SceneManager::LoadScene(engine::SceneManager::ActiveScene()); }, "SceneManager.ReloadScene");
    // DailyRewards may not have started yet; availableReward is then 0 and the claim button
    // hidden, and OnInitialize calls this again later.
    UpdateUI();
}

void DailyRewardsInterface::InitializeDailyRewardsUI() {
    if (!dailyRewards) return;
    engine::SceneObject* parent = dailyRewardsGroup ? &dailyRewardsGroup->sceneObject() : nullptr;
    for (std::size_t i = 0; i < dailyRewards->rewards.size(); ++i) {
        engine::SceneObject* copy = dailyRewardPrefab.Clone(parent);
        DailyRewardUI* entry = copy ? copy->FindComponent<DailyRewardUI>() : nullptr;
        if (!entry) continue;
        copy->localScale = {1, 1, 1};
        entry->day = static_cast<std::int32_t>(i + 1);
        entry->reward = dailyRewards->GetReward(entry->day);
        entry->Initialize();
        dailyRewardsUI.emplace_back(entry);
    }
}

void DailyRewardsInterface::UpdateUI() {
    if (!dailyRewards) return;
    dailyRewards->CheckRewards();
    bool claimable = false;
    for (const auto& handle : dailyRewardsUI) {
        DailyRewardUI* entry = handle.get();
        if (!entry) continue;
        // Tested before lastReward: with lastReward 2 and availableReward 3, days 1 and 2 are
        // claimed, 3 is available and 4 onward must wait. An availableReward of 0 matches no
        // entry, as days start at 1.
        if (entry->day == dailyRewards->availableReward) {
            entry->state = DailyRewardState::UNCLAIMED_AVAILABLE;
            claimable = true;
        } else {
            entry->state = entry->day > dailyRewards->lastReward ? DailyRewardState::UNCLAIMED_UNAVAILABLE
                                                                 : DailyRewardState::CLAIMED;
        }
        entry->Refresh();
    }
    if (buttonClaim) buttonClaim->sceneObject().SetShown(claimable);
    if (buttonClose) buttonClose->sceneObject().SetShown(!claimable);
    if (claimable) {
        SnapToReward();
        if (textTimeDue) textTimeDue->SetText("You can claim your reward!");
    }
    // True stops CheckTimeDifference from writing the countdown over the claim text; false lets it
    // run again.
    readyToClaim = claimable;
}

// The claim's record (the preference store) and its coins (the save file) are two files: the record is
// written with a note of the coins it owes, the coins are then saved, and the save removes the note; a
// start that finds the note pays what the save file lacks (core/payment_note.h).
void DailyRewardsInterface::Claim() {
    if (dailyRewards) {
        // Brings availableReward up to date for the note. With nothing available day is 0,
        // GetReward returns an empty reward and no coins are owed.
        dailyRewards->CheckRewards();
        const std::int32_t day = dailyRewards->availableReward;
        const promo::Reward owed = dailyRewards->GetReward(day);
        if (owed.unit == "Coins" && owed.reward >= 1) payment_note::Owe(owed.reward);
        // The note has to be in place first: stopping after the claim is stored but before the
        // coins are saved would otherwise lose them.
        dailyRewards->ClaimPrize();
        // Success leaves availableReward at 0, while a failed write is rolled back and offers the
        // same day again. Requiring day above 0 keeps a press with nothing to claim, where both
        // are 0, out of this branch.
        if (day > 0 && dailyRewards->availableReward == day) {  // the claim could not be recorded
            payment_note::Drop();
            UpdateUI();
            // Comes after UpdateUI, which writes "You can claim your reward!" to the same label.
            if (textTimeDue) textTimeDue->SetText("Your reward could not be saved. Please try again.");
            return;
        }
    }
    readyToClaim = false;
    UpdateUI();
}

// Raised once the claim is stored, so it pays without checking again. 50 "Coins" are added to the
// save and read "You got 50 Coins!"; another unit is announced and progress saved without touching
// Coins; amount 0 shows only the unit and saves nothing.
void DailyRewardsInterface::OnClaimPrize(std::int32_t day) {
    if (panelReward) panelReward->SetShown(true);
    const promo::Reward reward = dailyRewards ? dailyRewards->GetReward(day) : promo::Reward{};
    if (imageReward) {
        imageReward->sprite = reward.sprite;
        imageReward->SetEnabled(!reward.sprite.empty());  // no blank box for a reward without a picture
    }
    if (reward.reward >= 1) {
        core::SaveData& save = core::SaveData::Instance();
        if (reward.unit == "Coins") {
            save.Coins = core::coins::Add(save.Coins, reward.reward);
            if (totalCoins) totalCoins->SetText(std::to_string(save.Coins));
        }
        if (textReward) textReward->SetText("You got " + std::to_string(reward.reward) + " " + reward.unit + "!");
        core::Tarn_SaveLoad::SaveProgress();
    } else if (textReward) {
        textReward->SetText("You got " + reward.unit + "!");
    }
}

void DailyRewardsInterface::CloseReward() {
    if (panelReward) panelReward->SetShown(false);
    // Without keepOpen, closing the reward closes the whole canvas too.
    if (canvas) canvas->SetShown(dailyRewards && dailyRewards->keepOpen);
}

void DailyRewardsInterface::CloseWindow() {
    if (canvas) canvas->SetShown(false);
}

void DailyRewardsInterface::Open() {
    if (canvas) canvas->SetShown(true);
    UpdateUI();
    // UpdateUI writes the label only when a reward is claimable, so this fills in the countdown
    // otherwise.
    CheckTimeDifference();
}

void DailyRewardsInterface::ResetClaims() {
    if (dailyRewards) dailyRewards->Reset();
    readyToClaim = false;
    // Day 1 is normally claimable again after Reset, in which case this sets readyToClaim back to
    // true.
    UpdateUI();
}

void DailyRewardsInterface::OnInitialize(bool error, std::string) {
    // Without a readable clock there is nothing to count, so Tick is not started and the canvas is
    // left as it is.
    if (error) return;
    UpdateUI();
    if (canvas && dailyRewards) canvas->SetShown(dailyRewards->keepOpen || dailyRewards->availableReward > 0);
    SnapToReward();
    CheckTimeDifference();
    // A second Tick would add each frame's time twice and run the reward clock at double speed.
    if (!ticking_) {
        ticking_ = true;
        StartRoutine(Tick());
    }
}

engine::Routine DailyRewardsInterface::Tick() {
    while (true) {
        co_await engine::NextFrame{};
        // DailyRewards does not advance its own clock; without this call the countdown would stand
        // still.
        if (dailyRewards) dailyRewards->TickTime();
        CheckTimeDifference();
    }
}

void DailyRewardsInterface::CheckTimeDifference() {
    if (readyToClaim || !dailyRewards || dailyRewards->rewards.empty()) return;
    const double left = dailyRewards->GetTimeDifference();
    if (left > 0) {
        if (textTimeDue)
            textTimeDue->SetText("Come back in " + promo::DailyRewards::GetFormattedTime(left) + " for your next reward");
        return;
    }
    // UpdateUI replaces this with what the entries show, so if nothing turns out claimable it goes
    // back to false and the next frame tries again.
    readyToClaim = true;
    UpdateUI();
    SnapToReward();
}

void DailyRewardsInterface::SnapToReward() {
    if (dailyRewardsUI.empty() || !scrollRect || !scrollRect->content) return;
    // Entry positions are read below, so pending layout has to be applied first.
    ui::Layout::Refresh();
    // lastReward doubles as the zero-based index of the next day: 2 claimed picks index 2, day 3.
    // With 7 of 7 claimed it is clamped to index 6.
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, dailyRewards ? dailyRewards->lastReward : 0)),
                                                 dailyRewardsUI.size() - 1);
    DailyRewardUI* entry = dailyRewardsUI[at].get();
    if (!entry) return;
    engine::SceneObject& content = *scrollRect->content;
    // In a horizontal list, an entry at x 500 in a view starting at 200 lowers the content's
    // offset by 300.
    const engine::Rect target = entry->sceneObject().WorldRect(), view = scrollRect->ClipRect();
    // The list moves by the entry's distance from the scroll view's origin, so snapping again leaves it in
    // place (the scroll view clamps or eases the ends back).
    if (layoutType == DailyRewardsLayout::vertical) content.localOffset.y -= target.y - view.y;
    else content.localOffset.x -= target.x - view.x;
}

}  // namespace promo
