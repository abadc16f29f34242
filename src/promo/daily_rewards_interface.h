// The daily reward panel: one entry per day of the run beside it (the DailyRewards component on the same
// object), the claim button, the countdown to the next reward and the reward message. It opens by itself
// when a reward can be claimed; a claimed reward in "Coins" goes to the save record and is saved at once.
// Can be the first screen of a run: it loads the save once, like every screen.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "promo/daily_reward_ui.h"
#include "promo/daily_rewards.h"

namespace promo {

enum class DailyRewardsLayout : std::int32_t { vertical, horizontal };
constexpr std::array<std::string_view, 2> EnumNames(DailyRewardsLayout) { return {"vertical", "horizontal"}; }

class DailyRewardsInterface : public engine::Component {
public:
    DailyRewardsLayout layoutType = DailyRewardsLayout::vertical;
    engine::Handle<engine::SceneObject> canvas;  // the whole panel's visuals
    engine::Prefab dailyRewardPrefab;
    engine::Handle<ui::Text> totalCoins;
    bool isDebug = false;
    engine::Handle<engine::SceneObject> panelDebug;
    engine::Handle<ui::Button> buttonAdvanceDay, buttonAdvanceHour, buttonReset, buttonReloadScene;
    engine::Handle<engine::SceneObject> panelReward;
    engine::Handle<ui::Text> textReward;
    engine::Handle<ui::Button> buttonCloseReward;
    engine::Handle<ui::Image> imageReward;
    engine::Handle<ui::Button> buttonClaim;
    engine::Handle<ui::Button> buttonClose;
    engine::Handle<ui::Button> buttonCloseWindow;
    engine::Handle<ui::Text> textTimeDue;
    engine::Handle<ui::GridLayout> dailyRewardsGroup;
    engine::Handle<ui::ScrollView> scrollRect;

    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override;

    void OnClaimPrize(std::int32_t day);
    void OnInitialize(bool error, std::string errorMessage);
    void UpdateUI();
    void SnapToReward();
    void CheckTimeDifference();
    void InitializeDailyRewardsUI();

    // Button targets.
    void Claim();
    void CloseReward();
    void CloseWindow();
    // Opens the panel on request (a menu button), whatever can be claimed.
    void Open();
    void ResetClaims();

    bool readyToClaimNow() const { return readyToClaim; }
    const std::vector<engine::Handle<DailyRewardUI>>& dayEntries() const { return dailyRewardsUI; }

private:
    engine::Routine Tick();

    bool readyToClaim = false;
    std::vector<engine::Handle<DailyRewardUI>> dailyRewardsUI;
    engine::Handle<promo::DailyRewards> dailyRewards;
    int initializeId_ = 0, claimId_ = 0;
    bool ticking_ = false;
};

}  // namespace promo
