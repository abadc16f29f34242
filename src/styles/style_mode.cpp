// The dress-up mode screen, run from its mode's category table and rules.
#include "styles/style_mode.h"

#include <algorithm>
#include <string>

#include "ads/log_events.h"
#include "ads/my_ads_manager.h"
#include "ads/tarn_ads_manager.h"
#include "catalogue/star_row.h"
#include "core/coins.h"
#include "core/helper.h"
#include "core/save_list_sync.h"
#include "core/save_load.h"
#include "engine/app.h"
#include "engine/audio/sound_output.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "flow/game_manager.h"
#include "styles/score_rules.h"

namespace styles {

namespace {
using engine::Routine;
using engine::WaitSeconds;

// Runs a dress-up screen from a table of category rows: choosing and unlocking items, dressing
// both girls, judging and leaving. Bind must supply the rows, rules, garment flags and views
// before Start, which finds the item lists and resets the ranks. Taps go through SelectCategory
// and SelectItem to PutOnEntry, which changes the mode's fields through the rows' pointers.
// DressingDone hands over to timed routines, and Update fills the two bars that lead to the
// verdict and the scene change. Interstitials during dressing pass one gate, canShowInterstitial,
// which is closed while AdDelay runs.
void Show(const ObjectRef& object, bool shown) {
    if (object) object->SetShown(shown);
}
void Play(const engine::Handle<engine::SoundPlayer>& sound) {
    if (sound) sound->Play();
}
// A layer image is put on by enabling it on an active object and taken off by switching both off, so
// the driver's active flags tell what a girl wears.
void ShowImage(const ImageRef& image, bool shown) {
    if (!image) return;
    image->SetEnabled(shown);
    image->sceneObject().SetShown(shown);
}
void Wear(const ImageRef& image, const engine::Sprite& sprite) {
    if (!image) return;
    ShowImage(image, true);
    image->sprite = sprite;
}
// After a true result the caller may index the vector without further checks.
bool HasSprite(const std::vector<engine::Sprite>* sprites, std::size_t index) {
    return sprites && index < sprites->size() && !(*sprites)[index].empty();
}
void StartTween(anim::MRS_Manager& zoom) {
    zoom.InitializeMove();
    zoom.InitializeScale();
}
}  // namespace

void StyleMode::Bind(std::vector<CategoryRow> rows, const ModeRules& rules, GarmentFlags garments,
                     StyleScreenUI& screen) {
    rows_ = std::move(rows);
    // The addresses of the rules and the screen are kept, not copies, so both must outlive the
    // mode.
    rules_ = &rules;
    garments_ = garments;
    screen_ = &screen;
    // The player's value is overwritten at judging, but the opponent's draws are added on top of
    // this start, so a start of 1 puts one extra point into her sum.
    playerRank = opponentRank = rules.rankStart;
}

// Rows are bound once; their pointers lead to the mode's own fields, which change through them.
const CategoryRow* StyleMode::RowOf(int value) const {
    for (const CategoryRow& row : rows_)
        if (row.value == value) return &row;
    return nullptr;
}

// Null means the mode has no such garment; callers take that as nothing to hide, or as a rank of
// -1.
const CategoryRow* StyleMode::RowOfSlot(Slot slot) const {
    for (const CategoryRow& row : rows_)
        if (row.slot == slot) return &row;
    return nullptr;
}

const CategoryRow* StyleMode::RowOfButton(int button) const {
    for (const CategoryRow& row : rows_)
        if (row.button == button) return &row;
    return nullptr;
}

// --- enabling, start-up and refresh -----------------------------------------------------------------

void StyleMode::OnEnabled() {
    // The subscription is keyed by this object, and OnDisabled removes it by the same key, so the
    // callback does not outlast the enabled mode.
    if (ads::MyAdsManager* ads = ads::MyAdsManager::Instance())
        ads->onRewardedVideoAdCompletedEvent.Subscribe(this, [this] { OnRewardedVideoComplete(); });
}

void StyleMode::OnDisabled() {
    if (ads::MyAdsManager* ads = ads::MyAdsManager::Instance()) ads->onRewardedVideoAdCompletedEvent.Unsubscribe(this);
}

void StyleMode::Start() {
    // Time scale and sound pause belong to the engine, not the scene; a stop left over from before
    // would hold up the timed routines here.
    engine::Time::SetTimeScale(1);
    engine::SoundOutput::SetPause(false);
    flow::GameManager::LoadSaveOnce();
    if (screen_->completeBtn) screen_->completeBtn->SetInteractable(false);
    ShowBalance();
    // Runs before Attach because it fills the rows' list pointers and sets the plain icons, over
    // which Attach then puts the kept colours.
    SetInitialProps();
    colours_ = sceneObject().FindComponent<ItemColours>();
    if (colours_) colours_->Attach(TypeName(), rows_);
    ManageStars(playerStars, 0);
    ManageStars(opponenStars, 0);
    // -1 means nothing is worn in the category; from 0 upwards the item counts as worn for the
    // marks, the judging and the swatches.
    for (const CategoryRow& row : rows_) *row.rank = -1;
    if (core::SaveData::Instance().purchasedEverything)
        OverrideToLocal();
    else
        Show(screen_->unlockEverythingPanel, true);
    // Comes after the possible unlocking above, so the badges are drawn from the final lock state.
    GetItemsInfo();
    if (screen_->itemCategoriesPanel) {
        std::vector<WornMark*> marks;
        screen_->itemCategoriesPanel->FindComponentsBelow(marks, true);
        wornMarks_.assign(marks.begin(), marks.end());
    }
    ShowWornMarks();
    // Opens the gate for CheckInterstitialAD once the first gap has passed.
    StartRoutine(AdDelay(kInterstitialGap));
    ads::LogEvents::Instance().EventStarted(rules_->startedLabel, rules_->startedLabel, "Started");
}

void StyleMode::SetInitialProps() {
    core::SaveData& save = core::SaveData::Instance();
    const std::string calls = TypeName() + ".SelectItem";
    for (const CategoryRow& row : rows_) {
        // A row without a scroller or a list gets a null list pointer, and the later loops skip
        // it.
        catalogue::ItemList* list = *row.scroller ? (*row.scroller)->FindComponent<catalogue::ItemList>() : nullptr;
        *row.list = list;
        if (!list) continue;
        SetItemRank(list);
        SetItemIcon(list, *row.icons);
        core::save_lists::Sync(row.saveList(save), list->itemValues);
        catalogue::AddTapHandlers(*list, calls, [this](int index) {
            selectedIndex = index;
            SelectItem(index);
        });
    }
    // One save after the loop covers the lists of all the rows.
    core::Tarn_SaveLoad::SaveProgress();
}

void StyleMode::GetItemsInfo() {
    for (const CategoryRow& row : rows_)
        if (const catalogue::ItemList* list = ListOf(row)) catalogue::RefreshBadgesAndTint(*list, selectedIndex, selectedColor);
}

// Unlocks the entries on screen and leaves the save lists alone; Start calls it again whenever
// purchasedEverything is set.
void StyleMode::OverrideToLocal() {
    for (const CategoryRow& row : rows_)
        if (catalogue::ItemList* list = ListOf(row))
            for (catalogue::ItemValues& entry : list->itemValues) entry.isLocked = false;
}

void StyleMode::SetItemRank(const catalogue::ItemList* refList) {
    if (refList) catalogue::ShowRanks(*refList);
}

void StyleMode::SetItemIcon(const catalogue::ItemList* refList, const std::vector<engine::Sprite>& btnIcons) {
    if (!refList) return;
    // The shorter side sets the limit: with 10 entries and 8 icons, the last two entries keep the
    // sprite they have.
    const std::size_t n = std::min(refList->itemValues.size(), btnIcons.size());
    for (std::size_t i = 0; i < n; ++i) {
        catalogue::ItemInfo* info = refList->itemValues[i].itemInfo.get();
        if (!btnIcons[i].empty() && info && info->item_UI.itemIcon) info->item_UI.itemIcon->sprite = btnIcons[i];
    }
}

void StyleMode::ManageStars(const std::vector<ObjectRef>& _Stars, int starsCount) { catalogue::ShowStars(_Stars, starsCount); }

std::int32_t StyleMode::GetRank(std::int32_t selectedCard, std::int32_t totalItems) {
    return catalogue::ItemRank(selectedCard, totalItems);
}

void StyleMode::ShowBalance() {
    if (screen_->totalCoins) screen_->totalCoins->SetText(std::to_string(core::SaveData::Instance().Coins));
}

// --- dressing --------------------------------------------------------------------------------------

void StyleMode::PlaceZoom(View view) {
    if (!zoomManager) return;
    const engine::Vec3 home = zoomManager->SetCurrentPos();
    const bool closeUp = view == View::CloseUp;
    // In close-up the target lies 1500 units below home on the y axis and the scale goes to
    // scaleTo; the whole figure returns to home and scaleFrom. This sets targets, and the caller
    // starts the movement.
    zoomManager->movementProps.moveToPosition = closeUp ? home + engine::Vec3{0, -1500, 0} : home;
    zoomManager->scaleProps.scaleTo = closeUp ? scaleTo : scaleFrom;
}

void StyleMode::SelectCategory(int categoryIndex) {
    if (rules_->clickSoundOnOpen) Play(itemClickSFX);
    // All the lists are hidden first, so the one opened below is the only one left showing.
    for (const CategoryRow& row : rows_) Show(*row.scroller, false);
    Show(screen_->selectionItemsPanel, true);
    Show(screen_->itemCategoriesPanel, false);
    const CategoryRow* opened = nullptr;
    for (const CategoryRow& row : rows_) {
        if (row.button != categoryIndex) continue;
        PlaceZoom(row.view);
        SetSelectedValue(row.value);
        Show(*row.scroller, true);
        opened = &row;
        break;
    }
    // The pointer leads into rows_, which the swatches also hold as a view. It is null when no row
    // has this button index, and the swatches then go inactive.
    if (colours_) colours_->Opened(opened);
    // Every index, mapped or not, starts the list at its first entry and replays the zoom.
    selectedIndex = 0;
    GetItemsInfo();
    if (zoomManager) {
        zoomManager->movementProps.moveNow = anim::StartFlag::yes;
        zoomManager->scaleProps.scaleNow = anim::StartFlag::yes;
        zoomManager->SetEnabled(true);
        StartTween(*zoomManager);
    }
}

// Copies the garment flags and ranks into a plain value for the garment rules to work on;
// WriteOutfit puts the result back. A flag the mode lacks reads as false and a missing row as rank
// -1, so a mode with one garment can share the rules.
Outfit StyleMode::ReadOutfit() const {
    Outfit o;
    auto flag = [](const bool* f) { return f && *f; };
    o.longDress = flag(garments_.longDressDone);
    o.shortDress = flag(garments_.shortDressDone);
    o.longJeans = flag(garments_.longJeansDone);
    o.shortJeans = flag(garments_.shortJeansDone);
    auto rank = [this](Slot slot) {
        const CategoryRow* row = RowOfSlot(slot);
        return row ? *row->rank : -1;
    };
    o.longDressRank = rank(Slot::LongDress);
    o.shortDressRank = rank(Slot::ShortDress);
    o.longJeansRank = rank(Slot::LongJeans);
    o.shortJeansRank = rank(Slot::ShortJeans);
    return o;
}

// The counterpart of ReadOutfit. Flags and rows the mode lacks are skipped, so a rule that changes
// such a garment has no effect here.
void StyleMode::WriteOutfit(const Outfit& o) {
    auto flag = [](bool* f, bool v) {
        if (f) *f = v;
    };
    flag(garments_.longDressDone, o.longDress);
    flag(garments_.shortDressDone, o.shortDress);
    flag(garments_.longJeansDone, o.longJeans);
    flag(garments_.shortJeansDone, o.shortJeans);
    auto rank = [this](Slot slot, std::int32_t v) {
        if (const CategoryRow* row = RowOfSlot(slot)) *row->rank = v;
    };
    rank(Slot::LongDress, o.longDressRank);
    rank(Slot::ShortDress, o.shortDressRank);
    rank(Slot::LongJeans, o.longJeansRank);
    rank(Slot::ShortJeans, o.shortJeansRank);
}

// Puts entry `entry` of a garment slot's worn sprites on the player when both the sprite and her
// image exist.
void StyleMode::ShowWorn(Slot slot, std::size_t entry) {
    const CategoryRow* row = RowOfSlot(slot);
    if (!row || !HasSprite(row->worn, entry) || !*row->playerImage) return;
    // The short-dress slot takes the long dress's place on the figure, so the dress picture comes
    // off first.
    if (slot == Slot::ShortDress)
        if (const CategoryRow* dress = RowOfSlot(Slot::LongDress)) ShowImage(*dress->playerImage, false);
    WearOnPlayer(*row, entry);
}

// The entry's picture goes on the player, in the colour kept for it.
void StyleMode::WearOnPlayer(const CategoryRow& row, std::size_t entry) {
    // Indexes without a check, so callers test HasSprite first. The plain sprite goes on before
    // PlayerWears, which may replace it with the coloured layers; the other way round the colour
    // would be lost.
    Wear(*row.playerImage, (*row.worn)[entry]);
    if (colours_) colours_->PlayerWears(row, entry);
}

void StyleMode::ApplyGarmentChange(const GarmentChange& change) {
    // Entry 0 is the default garment. The ranks were written back before this call, so the
    // swatches already see these garments as worn.
    if (change.defaultJeans) ShowWorn(Slot::LongJeans, 0);
    if (change.defaultTop) ShowWorn(Slot::ShortDress, 0);
}

// Clears the lock in the list on screen and in the save data. Each has its own bounds check
// because their lengths may differ, and writing the save is left to the caller.
void StyleMode::Unlock(const CategoryRow& row, std::size_t entry) {
    catalogue::ItemList* list = ListOf(row);
    if (list && entry < list->itemValues.size()) list->itemValues[entry].isLocked = false;
    std::vector<bool>& saved = row.saveList(core::SaveData::Instance());
    if (entry < saved.size()) saved[entry] = false;
}

void StyleMode::SelectItem(int index) {
    Play(itemSelectSFX);
    // Remembered in case the tap leads to a video: its completion then unlocks this entry instead
    // of paying coins.
    rewardType = catalogue::RewardType::SelectionItem;
    // The entry handlers set the shared index before they call; a direct call means the same entry.
    selectedIndex = index;
    const CategoryRow* row = RowOf(SelectedValue());
    catalogue::ItemList* list = row ? ListOf(*row) : nullptr;
    // With no list or an index out of range the outfit stays as it is, but the refresh at the end
    // still runs.
    if (list && index >= 0 && index < static_cast<int>(list->itemValues.size())) {
        const auto entry = static_cast<std::size_t>(index);
        if (!list->itemValues[entry].isLocked) {
            PutOnEntry(*row, *list, entry);
        } else if (UnlockOnTap(*row, list->itemValues[entry], entry)) {
            SelectItem(index);  // puts the item on now that it is unlocked
            // The inner call has done the whole refresh. It goes one level deep, because
            // UnlockOnTap gives true after clearing the lock that led here.
            return;
        }
    }
    ShowBalance();
    GetItemsInfo();
    // Runs after the outfit is written back, so the button and the marks follow what she wears
    // now.
    CheckStatus();
    ShowWornMarks();
}

// A tap on a locked entry: a video entry asks for its video (the reward unlocks it later); a coin entry
// is paid for when the balance covers it. True when it was bought and can go on at once.
bool StyleMode::UnlockOnTap(const CategoryRow& row, const catalogue::ItemValues& item, std::size_t entry) {
    // Tested before the coins, so an entry with both flags set asks for a video.
    if (item.videoUnlock) {
        CheckVideoStatus();
        return false;
    }
    if (!item.coinsUnlock) return false;
    core::SaveData& save = core::SaveData::Instance();
    if (!core::coins::CanPay(save.Coins, item.requiredCoins)) {
        Show(screen_->notEnoughPanel, true);
        return false;
    }
    const std::int32_t price = item.requiredCoins;
    Unlock(row, entry);
    core::coins::Pay(save.Coins, price);
    // The unlocking and the payment are both done by now, so one save records them together.
    core::Tarn_SaveLoad::SaveProgress();
    Play(purchaseSFX);
    return true;
}

// An unlocked entry goes on: the garment rules first, then its rank, then its picture with the effect,
// and the interstitial gate is checked.
void StyleMode::PutOnEntry(const CategoryRow& row, const catalogue::ItemList& list, std::size_t entry) {
    Outfit outfit = ReadOutfit();
    // PutOn changes the copy and reports which pictures to hide and which default garments to add.
    const GarmentChange change = PutOn(row.slot, rules_->garments, outfit);
    // Must come before the row's own rank is set below, since for a garment row it writes that
    // same rank field.
    WriteOutfit(outfit);
    ApplyGarmentChange(change);
    *row.rank = GetRank(static_cast<std::int32_t>(entry), static_cast<std::int32_t>(list.itemValues.size()));
    // Without a picture to show the rank set above still counts in the judging; the figure simply
    // does not change.
    if (HasSprite(row.worn, entry) && *row.playerImage) {
        // The position in hide is the Slot value. Hiding comes before the new picture goes on, so
        // WearOnPlayer has the last word on what is visible.
        for (std::size_t slot = 0; slot < change.hide.size(); ++slot)
            if (change.hide[slot])
                if (const CategoryRow* other = RowOfSlot(static_cast<Slot>(slot))) ShowImage(*other->playerImage, false);
        WearOnPlayer(row, entry);
        TaskEffect(row.view == View::CloseUp);
        CheckInterstitialAD();
    } else if (!(row.noAdCheckPastSprites && (!row.worn || entry >= row.worn->size()))) {
        // Reached when no picture went on. A row with noAdCheckPastSprites skips this for an entry
        // past its sprites, but an empty sprite within range still comes here.
        CheckInterstitialAD();
    }
}

void StyleMode::ShowWornMarks() {
    for (const auto& mark : wornMarks_) {
        if (!mark) continue;
        // A mark names its category by button index, not by SelectedItem value; a mark with no
        // matching row is hidden.
        const CategoryRow* row = RowOfButton(mark->category);
        Show(mark->mark, row && *row->rank >= 0);
    }
}

void StyleMode::CheckStatus() {
    // Set in both directions, so a change of garments that leaves the outfit incomplete disables
    // the button again.
    if (screen_->completeBtn) screen_->completeBtn->SetInteractable(OutfitComplete(rules_->garments, ReadOutfit()));
}

void StyleMode::CheckVideoStatus() {
    ads::MyAdsManager* ads = ads::MyAdsManager::Instance();
    if (ads && ads->IsKorvoRewardedAvailable())
        ads->ShowRewardedVideos();
    else
        Show(screen_->noVideoPanel, true);
}

void StyleMode::GetRewardedCoins() {
    // Set before the request, because the completion handler reads it to tell coins from an item.
    rewardType = catalogue::RewardType::Coins;
    CheckVideoStatus();
}

void StyleMode::OnRewardedVideoComplete() {
    // Closes an open gate and starts a fresh wait. If the gate is closed, a delay is already
    // running, and a second one would invert the flag twice and leave it closed.
    if (canShowInterstitial) {
        canShowInterstitial = false;
        StartRoutine(AdDelay(kAfterRewardedVideo));
    }
    core::SaveData& save = core::SaveData::Instance();
    if (rewardType == catalogue::RewardType::Coins) {
        save.Coins = core::coins::Add(save.Coins, kVideoCoins);
        ShowBalance();
        Show(screen_->noVideoPanel, false);
        Show(screen_->notEnoughPanel, false);
    } else if (rewardType == catalogue::RewardType::SelectionItem) {
        // The category and entry are read now, at the end of the video, so they must still be
        // those of the tap that asked for it.
        if (const CategoryRow* row = RowOf(SelectedValue()); row && selectedIndex >= 0)
            Unlock(*row, static_cast<std::size_t>(selectedIndex));
        // Follows Unlock, since a still locked video entry would ask for another video here.
        SelectItem(selectedIndex);
    }
    core::Tarn_SaveLoad::SaveProgress();
    GetItemsInfo();
    // Cleared last, because SelectItem sets it again; left set, a further completion would hand
    // out the reward once more.
    rewardType = catalogue::RewardType::none;
    Play(purchaseSFX);
}

void StyleMode::TaskEffect(bool zoomIn) {
    const auto& particles = zoomIn ? zoomInTaskParticles : zoomOutTaskParticles;
    if (particles) particles->Play();
    Play(taskSFX);
}

void StyleMode::CheckInterstitialAD() {
    ads::MyAdsManager* ads = ads::MyAdsManager::Instance();
    if (!ads || !ads->IsKorvoInterstitialAvailable() || !canShowInterstitial || core::SaveData::Instance().RemoveAds) return;
    // The gate is known to be open here, so the inversion closes it. That happens before AdDelay
    // starts, as its own inversion has to find the gate closed.
    canShowInterstitial = !canShowInterstitial;
    StartRoutine(AdDelay(kInterstitialGap));
    StartRoutine(ShowInterstitialAD());
}

// A delay starts only while the gate is closed and the gate stays closed while it runs, so the
// inversion at its end always opens it.
Routine StyleMode::AdDelay(float _Delay) {
    co_await WaitSeconds(_Delay);
    canShowInterstitial = !canShowInterstitial;
}

Routine StyleMode::ShowInterstitialAD() {
    // With a panel the player gets a notice for kAdNotice seconds before the ad; without one the
    // ad is asked for at once.
    if (screen_->AD_Panel) {
        Show(screen_->AD_Panel, true);
        co_await WaitSeconds(kAdNotice);
        Show(screen_->AD_Panel, false);
    }
    ads::Tarn_AdsManager::ShowInterstitial(0, rules_->adSceneName);
}

void StyleMode::UnlockEverything() {
    core::SaveData::Instance().purchasedEverything = true;
    core::Helper::RemoveAds();
    OverrideToLocal();
    GetItemsInfo();
    Play(purchaseSFX);
}

// --- opponent, judging and results -------------------------------------------------------------------

void StyleMode::DressingDone() {
    // Once the judging has started the outfit is judged: a second press would count it twice.
    if (judgingStarted_) return;
    judgingStarted_ = true;
    Show(playerGirl, false);
    // Has to run before the scores: it adds 5 to totalRank for each category judged and sums the
    // opponent's ranks, and the lines below divide by that count.
    DressUpOpponent();
    const std::int32_t n = CategoriesJudged(totalRank);
    std::vector<std::int32_t> ranks;
    ranks.reserve(rows_.size());
    for (const CategoryRow& row : rows_) ranks.push_back(*row.rank);
    // Unworn categories come in as -1 and add 0. Ranks 5, 4 and 2 with a totalRank of 15 give n =
    // 3 and a sum of 11, so (11 - 1) / 3 + 1 = 4 stars.
    playerRank = PlayerScore(ranks, n);
    // Before this line the field holds a sum, after it a score. Three draws of 3 with a start of 1
    // make 10, and (10 - 1) / 3 + 1 = 4.
    opponentRank = Score(opponentRank, n);
    Show(screen_->itemCategoriesPanel, false);
    Show(screen_->coinSlot, false);
    Show(screen_->watchVideoBtn, false);
    Show(screen_->fadeScreen, true);
    if (screen_->backGround) screen_->backGround->sprite = decisionBG;
    StartRoutine(DecisionMaking());
    ads::Tarn_AdsManager::ShowInterstitial(0, rules_->adSceneName);
}

void StyleMode::DressUpOpponent() {
    // Takes off garments the scene may show on her from the beginning, which could otherwise show
    // together with the ones drawn below.
    if (rules_->undressOpponentGarments)
        for (Slot slot : {Slot::LongDress, Slot::LongJeans, Slot::ShortJeans})
            if (const CategoryRow* row = RowOfSlot(slot)) ShowImage(*row->opponentImage, false);
    judged_.clear();
    std::vector<std::pair<const CategoryRow*, std::size_t>> drawnEntries;
    for (int value : rules_->opponentOrder) {
        const CategoryRow* row = RowOf(value);
        // The opponent is judged just where the player wears something, so both sums cover the
        // same categories.
        if (!row || *row->rank < 0) continue;
        totalRank += 5;
        const int m = row->worn ? static_cast<int>(row->worn->size()) : 0;
        std::int32_t drawn = 1;
        if (m > 0) {
            const int a = engine::Random::Below(m);
            drawn = GetRank(a, m);
            // An empty sprite puts nothing on her, but the rank drawn for it still counts.
            if (HasSprite(row->worn, static_cast<std::size_t>(a))) {
                Wear(*row->opponentImage, (*row->worn)[a]);
                drawnEntries.emplace_back(row, static_cast<std::size_t>(a));
            }
        } else {
            // Nothing to draw from: she wears nothing there and scores the lowest rank.
            engine::Log(TypeName() + ": no worn sprites for " + std::string(row->name) +
                        "; the opponent scores rank 1 there");
        }
        opponentRank += drawn;
        judged_.push_back({row->value, row->name, *row->rank, drawn});
    }
    // Her colours are drawn after her items, so what she wears is drawn as it always was.
    if (colours_) {
        for (const auto& [row, entry] : drawnEntries) colours_->OpponentWears(*row, entry);
        for (JudgedCategory& judged : judged_) {
            // The value was copied from a row that RowOf found, so this pointer is not null.
            const CategoryRow* row = RowOf(judged.value);
            if (auto worn = colours_->PlayerWorn(*row)) judged.playerColour = worn->colour;
            if (auto worn = colours_->OpponentWorn(*row)) judged.opponentColour = worn->colour;
        }
    }
    // The rules' order decides the sequence of draws; the result screen lists the categories by
    // value, hence the sort after drawing.
    std::sort(judged_.begin(), judged_.end(),
              [](const JudgedCategory& a, const JudgedCategory& b) { return a.value < b.value; });
}

Routine StyleMode::DecisionMaking() {
    co_await WaitSeconds(1);
    for (const ObjectRef& girl : {playerGirl, opponentGirl})
        if (girl)
            if (auto* animator = girl->FindComponent<anim::MRS_Manager>()) animator->SetEnabled(true);
    Show(playerGirl, true);
    if (zoomManager) {
        // At 0.02 seconds the zoom back to the whole figure is over almost at once, while the wait
        // below is still running.
        zoomManager->movementProps.moveTime = 0.02f;
        zoomManager->scaleProps.scaleTime = 0.02f;
        PlaceZoom(View::WholeFigure);
        StartTween(*zoomManager);
    }
    Show(opponentGirl, true);
    co_await WaitSeconds(0.5f);
    decisionProgress_ = 0;
    if (screen_->decisionFillBar) screen_->decisionFillBar->fillLevel = 0;
    Show(screen_->decisionBar, true);
    // Set last, when the bar is empty and visible, because Update starts filling it from the next
    // frame it sees this flag.
    makeDecision = true;
}

// The bars show the judging's and the loading's progress; the progress is kept here, so a scene
// without a bar still judges and leaves rather than waiting for ever.
void StyleMode::Update() {
    const float dt = engine::Time::frameTime();
    if (makeDecision) {
        // At 0.25 per second the judging takes 4 seconds; the limit of 1 keeps a long frame from
        // overfilling the bar.
        decisionProgress_ = std::min(decisionProgress_ + dt * 0.25f, 1.0f);
        if (screen_->decisionFillBar) screen_->decisionFillBar->fillLevel = decisionProgress_;
        if (decisionProgress_ >= 1) {
            // Cleared before the verdict, so it is given once and not again on the next frame.
            makeDecision = false;
            MakeFinalDecision();
        }
    }
    if (loadNow) {
        // A load time of zero or less fills at once rather than never (or backwards).
        loadProgress_ = loadTime > 0 ? std::min(loadProgress_ + dt / loadTime, 1.0f) : 1.0f;
        if (screen_->fillBar) screen_->fillBar->fillLevel = loadProgress_;
        if (loadProgress_ >= 1) {
            // Cleared before the load, so a further frame does not ask for the scene again.
            loadNow = false;
            engine::SceneManager::LoadScene(loadScene);
        }
    }
}

void StyleMode::MakeFinalDecision() {
    // Hides the fill's parent, which takes the fill away with it; a fill without a parent stays.
    if (screen_->decisionFillBar)
        if (engine::SceneObject* frame = screen_->decisionFillBar->sceneObject().parent()) frame->SetShown(false);
    ManageStars(playerStars, playerRank);
    ManageStars(opponenStars, opponentRank);
    if (!PlayerWon()) {
        if (screen_->betterLuck) {
            screen_->betterLuck->SetEnabled(true);
            screen_->betterLuck->sceneObject().SetShown(true);
        }
        Show(screen_->opponentWins, true);
    } else {
        Show(screen_->playerWins, true);
    }
    // JudgeBreakdown watches this count and refreshes when it changes, so it goes up after judged_
    // and both scores are final.
    ++resultsShown_;
    StartRoutine(ShowFinalResults());
}

Routine StyleMode::ShowFinalResults() {
    co_await WaitSeconds(1);
    // A win hides the opponent, moves in on the player and runs the particles for 2 seconds. A
    // loss goes straight to the chest, so it appears 1 second after the verdict instead of 3.
    if (PlayerWon()) {
        Show(screen_->playerWins, false);
        Show(opponentGirl, false);
        if (zoomManager) {
            zoomManager->movementProps.moveTime = 0.5f;
            zoomManager->scaleProps.scaleTime = 0.5f;
            zoomManager->movementProps.moveToPosition = {-50, -160, 0};
            zoomManager->scaleProps.scaleTo = {0.85f, 0.85f, 0.85f};
            StartTween(*zoomManager);
        }
        Show(finalParticles, true);
        co_await WaitSeconds(2);
        Show(finalParticles, false);
    }
    Show(screen_->chestPanel, true);
    // The same product as in AddCoins, and the two must stay equal for the text to match the
    // payout. It depends on the player's stars, so a loss earns coins too.
    if (screen_->rewardCoins)
        screen_->rewardCoins->SetText("You got " + std::to_string(playerRank * kCoinsPerStar) + " Coins");
    co_await WaitSeconds(1);
    Show(screen_->closedChest, false);
}

void StyleMode::AddCoins() {
    Show(screen_->coinSlot, true);
    if (!coinsAdder) return;
    // The amount goes in before addNow is set, so it is in place when the adder acts on the flag.
    coinsAdder->addCoins = playerRank * kCoinsPerStar;
    coinsAdder->addNow = true;
}

void StyleMode::ShowFinalPanel() {
    Show(screen_->finalPanel, true);
    // After a win the UI panel stays up behind the final panel; Leave hides it in either case.
    if (!PlayerWon()) Show(screen_->uiPanel, false);
}

void StyleMode::Leave(flow::Scenes scene) {
    // Kept as the mode's own string, because Update loads the scene later, once the bar is full.
    loadScene = std::string(SceneName(scene));
    loadProgress_ = 0;
    if (screen_->fillBar) screen_->fillBar->fillLevel = 0;
    Show(screen_->loadingPanel, true);
    Show(screen_->finalPanel, false);
    Show(screen_->uiPanel, false);
    // Starts the loading bar in Update, which changes the scene after loadTime seconds; this call
    // itself returns with the old scene still running.
    loadNow = true;
    ads::LogEvents::Instance().EventCompleted(rules_->completedLabel, rules_->completedLabel, "Completed");
}

void StyleMode::Home() { Leave(previousScene); }
void StyleMode::Replay() { Leave(nextScene); }

void StyleMode::RateUs() {
    // An empty link makes the button do nothing.
    if (!rateUsLink.empty()) engine::App::OpenURL(rateUsLink);
}
void StyleMode::MoreGames() {
    if (!moreGamesLink.empty()) engine::App::OpenURL(moreGamesLink);
}

}  // namespace styles
