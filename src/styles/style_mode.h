// StyleMode: the one implementation of a dress-up mode screen - set-up from the scene and the save
// record, opening categories with the zoom, putting items on under the garment rules, the three unlock
// paths (coins, a rewarded video, unlock-everything), the interstitial gate, dressing the opponent,
// judging, the chest and leaving with the loading bar. A mode (FashionStyle, IndianStyle,
// RedCarpetStyle) is a thin component over it that owns the mode's named fields and binds them into a
// category table and a set of rules (style_table.h); everything here runs from those.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "anim/mrs_manager.h"
#include "catalogue/reward_type.h"
#include "core/kept_colours.h"
#include "engine/audio/sound_player.h"
#include "engine/component.h"
#include "engine/particles/particle_system.h"
#include "engine/registry.h"
#include "flow/scenes.h"
#include "styles/coins_adder.h"
#include "styles/garment_rules.h"
#include "styles/item_colours.h"
#include "styles/style_table.h"
#include "styles/style_views.h"
#include "styles/worn_mark.h"

namespace styles {

// One category of the judged outfit, as the judge's breakdown shows it.
struct JudgedCategory {
    int value = 0;              // the mode's SelectedItem value
    std::string_view name;      // its SelectedItem name
    std::int32_t playerRank = 0;
    std::int32_t opponentRank = 0;
    // The colours the two items were shown in (none: the scene has no colour swatches).
    std::optional<core::Rgb> playerColour, opponentColour;
};

class StyleMode : public engine::Component {
public:
    // The interstitial gate: first open this long after the start, then this long after each interstitial.
    static constexpr float kInterstitialGap = 45;
    // The notice shown before an interstitial, and the pause after a rewarded video closes.
    static constexpr float kAdNotice = 2;
    static constexpr float kAfterRewardedVideo = 2;
    // Coins a rewarded video watched for coins grants, and coins per star of the reward.
    static constexpr std::int32_t kVideoCoins = 3000;
    static constexpr std::int32_t kCoinsPerStar = 1000;

    // Sounds.
    engine::Handle<engine::SoundPlayer> taskSFX;        // an item is put on
    engine::Handle<engine::SoundPlayer> dingSFX;        // held for the scene
    engine::Handle<engine::SoundPlayer> itemClickSFX;   // a category opens (where the mode plays it)
    engine::Handle<engine::SoundPlayer> itemSelectSFX;  // every entry tap
    engine::Handle<engine::SoundPlayer> purchaseSFX;    // after any unlock
    CommonItemUI commonItems;

    // Scene settings and views.
    std::vector<ObjectRef> playerStars;
    std::vector<ObjectRef> opponenStars;
    engine::Handle<anim::MRS_Manager> zoomManager;  // on the dressing view; zooms by hand
    engine::Vec3 moveFrom{}, moveTo{};              // held for the scene
    engine::Vec3 scaleFrom{1, 1, 1};                // the whole figure (zoomed out)
    engine::Vec3 scaleTo{1, 1, 1};                  // the close-up on the head
    engine::Sprite decisionBG;                      // background while judging
    ObjectRef playerGirl, opponentGirl;
    ObjectRef finalParticles;                       // celebration on a win
    engine::Handle<engine::ParticleSystem> zoomInTaskParticles, zoomOutTaskParticles;
    engine::Handle<CoinsAdder> coinsAdder;
    engine::Color selectedColor{1, 0.75f, 0.85f, 1};
    float loadTime = 4;
    flow::Scenes previousScene = flow::Scenes::MyMainMenu;      // Home
    flow::Scenes nextScene = flow::Scenes::MyMainMenu;          // Replay
    std::string rateUsLink;                         // the game's own store page
    std::string moreGamesLink;                      // the developer's page of games

    // State.
    std::int32_t selectedIndex = 0;  // the last tapped entry; 0 whenever a category opens
    std::int32_t playerRank = 1;
    std::int32_t opponentRank = 1;   // the opponent's rank accumulator, then her score
    std::int32_t totalRank = 0;      // 5 per category worn, counted while the opponent is dressed
    bool makeDecision = false;       // the judging bar fills
    bool addCoins = false;           // held for the scene
    bool loadNow = false;            // the loading bar fills
    std::string loadScene = "MyMainMenu";
    catalogue::RewardType rewardType = catalogue::RewardType::Coins;
    bool canShowInterstitial = false;

    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override;
    void Update() override;

    // Set-up and refresh.
    void SetInitialProps();
    void GetItemsInfo();
    void OverrideToLocal();
    // Dressing.
    void SelectCategory(int categoryIndex);
    void SelectItem(int selectedIndex);
    void CheckStatus();
    void CheckVideoStatus();
    void GetRewardedCoins();
    void OnRewardedVideoComplete();
    void TaskEffect(bool zoomIn);
    void CheckInterstitialAD();
    engine::Routine AdDelay(float _Delay);
    engine::Routine ShowInterstitialAD();
    void UnlockEverything();
    // Judging and results.
    void DressingDone();
    void DressUpOpponent();
    engine::Routine DecisionMaking();
    void MakeFinalDecision();
    engine::Routine ShowFinalResults();
    void AddCoins();
    void ShowFinalPanel();
    void Home();
    void Replay();
    void RateUs();
    void MoreGames();

    static void SetItemRank(const catalogue::ItemList* refList);
    static void SetItemIcon(const catalogue::ItemList* refList, const std::vector<engine::Sprite>& btnIcons);
    static void ManageStars(const std::vector<ObjectRef>& _Stars, int starsCount);
    static std::int32_t GetRank(std::int32_t selectedCard, std::int32_t totalItems);

    // The mode's category table (what each category is bound to), in table order.
    std::span<const CategoryRow> Rows() const { return rows_; }
    // The judged categories of the last judging, in category order, and how many
    // results have been shown (the breakdown refreshes when it changes).
    std::span<const JudgedCategory> Judged() const { return judged_; }
    int ResultsShown() const { return resultsShown_; }
    bool PlayerWon() const { return playerRank >= opponentRank; }

protected:
    // The mode binds its table, rules, garment flags and holder once, in its constructor.
    void Bind(std::vector<CategoryRow> rows, const ModeRules& rules, GarmentFlags garments, StyleScreenUI& screen);
    // The mode's SelectedItem field, as its value.
    virtual int SelectedValue() const = 0;
    virtual void SetSelectedValue(int value) = 0;

private:
    const CategoryRow* RowOf(int value) const;
    const CategoryRow* RowOfSlot(Slot slot) const;
    const CategoryRow* RowOfButton(int button) const;
    // Each category button's mark shows while an item of its category is worn (and so judged).
    void ShowWornMarks();
    catalogue::ItemList* ListOf(const CategoryRow& row) const { return row.list ? row.list->get() : nullptr; }
    Outfit ReadOutfit() const;
    void WriteOutfit(const Outfit& outfit);
    void ApplyGarmentChange(const GarmentChange& change);
    void ShowWorn(Slot slot, std::size_t entry);
    void WearOnPlayer(const CategoryRow& row, std::size_t entry);
    void ShowBalance();
    void PlaceZoom(View view);
    void Leave(flow::Scenes scene);
    void Unlock(const CategoryRow& row, std::size_t entry);
    bool UnlockOnTap(const CategoryRow& row, const catalogue::ItemValues& item, std::size_t entry);
    void PutOnEntry(const CategoryRow& row, const catalogue::ItemList& list, std::size_t entry);

    std::vector<CategoryRow> rows_;
    const ModeRules* rules_ = nullptr;
    GarmentFlags garments_;
    StyleScreenUI* screen_ = nullptr;
    std::vector<engine::Handle<WornMark>> wornMarks_;  // on the category buttons, found at start
    engine::Handle<ItemColours> colours_;  // the scene's colour swatches, if it has them (same object)
    std::vector<JudgedCategory> judged_;
    int resultsShown_ = 0;
    bool judgingStarted_ = false;
    float decisionProgress_ = 0, loadProgress_ = 0;  // 0 to 1, shown by the two bars
};

// The fields and operations every mode registers, in the order its scene lists them; the mode
// registers its own holder, sprites, lists, ranks, garment flags and selectedItem between them.
template <class T>
void DescribeSounds(engine::TypeBuilder<T>& t) {
    using Sound = engine::Handle<engine::SoundPlayer>;
    t.template Field<Sound>("taskSFX", &T::taskSFX);
    t.template Field<Sound>("dingSFX", &T::dingSFX);
    t.template Field<Sound>("itemClickSFX", &T::itemClickSFX);
    t.template Field<Sound>("itemSelectSFX", &T::itemSelectSFX);
    t.template Field<Sound>("purchaseSFX", &T::purchaseSFX);
}

template <class T>
void DescribeCommonItems(engine::TypeBuilder<T>& t) {
    t.template Field<CommonItemUI>("commonItems", &T::commonItems);
}

template <class T>
void DescribeSceneSettings(engine::TypeBuilder<T>& t) {
    t.template Field<std::vector<ObjectRef>>("playerStars", &T::playerStars);
    t.template Field<std::vector<ObjectRef>>("opponenStars", &T::opponenStars);
    t.template Field<engine::Handle<anim::MRS_Manager>>("zoomManager", &T::zoomManager);
    t.template Field<engine::Vec3>("moveFrom", &T::moveFrom);
    t.template Field<engine::Vec3>("moveTo", &T::moveTo);
    t.template Field<engine::Vec3>("scaleFrom", &T::scaleFrom);
    t.template Field<engine::Vec3>("scaleTo", &T::scaleTo);
    t.template Field<engine::Sprite>("decisionBG", &T::decisionBG);
    t.template Field<ObjectRef>("playerGirl", &T::playerGirl);
    t.template Field<ObjectRef>("opponentGirl", &T::opponentGirl);
    t.template Field<ObjectRef>("finalParticles", &T::finalParticles);
    t.template Field<engine::Handle<engine::ParticleSystem>>("zoomInTaskParticles", &T::zoomInTaskParticles);
    t.template Field<engine::Handle<engine::ParticleSystem>>("zoomOutTaskParticles", &T::zoomOutTaskParticles);
    t.template Field<engine::Handle<CoinsAdder>>("coinsAdder", &T::coinsAdder);
    t.template Field<engine::Color>("selectedColor", &T::selectedColor);
    t.template Field<float>("loadTime", &T::loadTime);
    t.template Field<flow::Scenes>("previousScene", &T::previousScene);
    t.template Field<flow::Scenes>("nextScene", &T::nextScene);
    t.template Field<std::string>("rateUsLink", &T::rateUsLink);
    t.template Field<std::string>("moreGamesLink", &T::moreGamesLink);
}

template <class T>
void DescribeSelectedIndex(engine::TypeBuilder<T>& t) {
    t.template Field<std::int32_t>("selectedIndex", &T::selectedIndex);
}

template <class T>
void DescribeScores(engine::TypeBuilder<T>& t) {
    t.template Field<std::int32_t>("playerRank", &T::playerRank);
    t.template Field<std::int32_t>("opponentRank", &T::opponentRank);
    t.template Field<std::int32_t>("totalRank", &T::totalRank);
}

template <class T>
void DescribeFlowState(engine::TypeBuilder<T>& t) {
    t.template Field<bool>("makeDecision", &T::makeDecision);
    t.template Field<bool>("addCoins", &T::addCoins);
    t.template Field<bool>("loadNow", &T::loadNow);
    t.template Field<std::string>("loadScene", &T::loadScene);
}

template <class T>
void DescribeGate(engine::TypeBuilder<T>& t) {
    t.template Field<catalogue::RewardType>("rewardType", &T::rewardType);
    t.template Field<bool>("canShowInterstitial", &T::canShowInterstitial);
}

template <class T>
void DescribeOperations(engine::TypeBuilder<T>& t) {
    t.Method("SetInitialProps", &StyleMode::SetInitialProps);
    t.Method("GetItemsInfo", &StyleMode::GetItemsInfo);
    t.Method("OverrideToLocal", &StyleMode::OverrideToLocal);
    t.Method("SelectCategory", &StyleMode::SelectCategory);
    t.Method("SelectItem", &StyleMode::SelectItem);
    t.Method("CheckStatus", &StyleMode::CheckStatus);
    t.Method("CheckVideoStatus", &StyleMode::CheckVideoStatus);
    t.Method("GetRewardedCoins", &StyleMode::GetRewardedCoins);
    t.Method("OnRewardedVideoComplete", &StyleMode::OnRewardedVideoComplete);
    t.Method("TaskEffect", &StyleMode::TaskEffect);
    t.Method("CheckInterstitialAD", &StyleMode::CheckInterstitialAD);
    t.Method("UnlockEverything", &StyleMode::UnlockEverything);
    t.Method("DressingDone", &StyleMode::DressingDone);
    t.Method("DressUpOpponent", &StyleMode::DressUpOpponent);
    t.Method("MakeFinalDecision", &StyleMode::MakeFinalDecision);
    t.Method("AddCoins", &StyleMode::AddCoins);
    t.Method("ShowFinalPanel", &StyleMode::ShowFinalPanel);
    t.Method("Home", &StyleMode::Home);
    t.Method("Replay", &StyleMode::Replay);
    t.Method("RateUs", &StyleMode::RateUs);
    t.Method("MoreGames", &StyleMode::MoreGames);
}

}  // namespace styles
