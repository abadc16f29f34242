// Fixture for the dress-up mode controllers: a mode built in code with every view its category table
// names, lists of a chosen length (10 by default) whose entries carry full button views, one worn
// sprite per entry, the screen's panels in their starting states, and the zoom, girls and coin counter.
// Its sounds are switched off so that each Play leaves a log line naming the sound, in order. The
// ads manager (the game's own, on the ad sandbox) is made only for tests that ask for it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ads/ads_fixture.h"
#include "core/save_data.h"
#include "core/save_load.h"
#include "engine/audio/audio_mixer.h"
#include "engine/log.h"
#include "engine/services.h"
#include "engine/world.h"
#include "flow/game_manager.h"
#include "styles/fashion_style.h"
#include "styles/indian_style.h"
#include "styles/red_carpet_style.h"
#include "support/temp_data_folder.h"

namespace style_fixture {

using engine::SceneObject;
using engine::World;
using styles::CategoryRow;
using catalogue::ItemList;
using styles::StyleScreenUI;

inline StyleScreenUI& ScreenOf(styles::FashionStyle& m) { return m.fashionStyleUI; }
inline StyleScreenUI& ScreenOf(styles::IndianStyle& m) { return m.indianStyleUI; }
inline StyleScreenUI& ScreenOf(styles::RedCarpetStyle& m) { return m.redCarpetStyleUI; }

// Category values by name, per mode.
template <class Mode>
int Value(std::string_view name) {
    const auto names = EnumNames(typename Mode::SelectedItem{});
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    ADD_FAILURE() << "no category " << name;
    return -1;
}

class StyleModeBase : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        saved_ = engine::Services::Get();
        engine::Services::Get().audio = &mixer_;
        data_ = std::make_unique<TempDataFolder>();
        flow::GameManager::Instance().Initialized = true;  // the held record is the save; Start loads nothing
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Services::Get() = saved_;
        data_.reset();
        flow::GameManager::Instance().Initialized = false;
        AdsTest::TearDown();
    }

    // The sounds played since the last call, by object name ("purchaseSFX", ...).
    std::vector<std::string> Sounds() {
        static constexpr std::string_view kPrefix = "Cannot play a disabled audio source: ";
        std::vector<std::string> sounds;
        const auto& lines = engine::LogLines();
        for (; soundLine_ < lines.size(); ++soundLine_) {
            const std::string& line = lines[soundLine_];
            if (line.starts_with(kPrefix)) sounds.push_back(line.substr(line.rfind('/') + 1));
        }
        return sounds;
    }
    // The balance in the save file.
    static int SavedCoins() {
        return nlohmann::json::parse(ReadFile(core::Tarn_SaveLoad::FilePath())).at("Coins").get<int>();
    }
    static nlohmann::json SavedFile() { return nlohmann::json::parse(ReadFile(core::Tarn_SaveLoad::FilePath())); }
    const TempDataFolder& data() const { return *data_; }

private:
    engine::Services saved_;
    engine::AudioMixer mixer_{engine::AudioMixer::Mode::Simulated};
    std::unique_ptr<TempDataFolder> data_;
    std::size_t soundLine_ = 0;
};

// One mode's controller and the scene objects it is bound to.
template <class Mode>
class ModeScene {
public:
    // Builds the controller and its scene; `lengths` overrides the list length of some categories by
    // name. The controller starts at the next frame.
    Mode& Build(const std::map<std::string, int>& lengths = {}) {
        SceneObject* root = World::Get().CreateObject("Screen");
        SceneObject* controller = World::Get().CreateObject("Controller", root);
        mode = controller->AddComponent<Mode>();
        StyleScreenUI& ui = ScreenOf(*mode);
        ui.totalCoins = Text("TotalCoins", root);
        ui.rewardCoins = Text("RewardCoins", root);
        for (auto [member, name, shown] : kPanels) ui.*member = Object(name, root, shown);
        ui.backGround = Image("BackGround", root);
        ui.decisionFillBar = Image("DecisionFill", ui.decisionBar.get());
        ui.completeBtn = Object("CompleteBtn", root)->AddComponent<ui::Button>();
        ui.betterLuck = Text("BetterLuck", root);
        ui.betterLuck->SetEnabled(false);
        ui.fillBar = Image("LoadingFill", ui.loadingPanel.get());

        for (const char* name : {"taskSFX", "dingSFX", "itemClickSFX", "itemSelectSFX", "purchaseSFX"}) {
            auto* sound = Object(name, root)->AddComponent<engine::SoundPlayer>();
            sound->playOnCreate = false;
            sound->SetEnabled(false);
            *SoundField(name) = sound;
        }
        SceneObject* view = Object("DressingView", root);
        mode->zoomManager = view->AddComponent<anim::MRS_Manager>();
        mode->zoomManager->SetEnabled(false);
        mode->scaleFrom = {1, 1, 1};
        mode->scaleTo = {2, 2, 2};
        mode->playerGirl = Object("PlayerGirl", view);
        mode->opponentGirl = Object("OpponentGirl", view, false);
        mode->finalParticles = Object("FinalParticles", root, false);
        for (int k = 0; k < 5; ++k) {
            mode->playerStars.push_back(Object("PlayerStar" + std::to_string(k), root));
            mode->opponenStars.push_back(Object("OpponentStar" + std::to_string(k), root));
        }
        SceneObject* counter = Object("CoinsAdder", root);
        mode->coinsAdder = counter->AddComponent<styles::CoinsAdder>();
        mode->decisionBG = {"backgrounds/judging.png"};

        for (const CategoryRow& row : mode->Rows()) {
            const std::string name(row.name);
            const int length = lengths.contains(name) ? lengths.at(name) : 10;
            SceneObject* scroller = Object(name + "Scroller", root, false);
            auto* list = scroller->AddComponent<ItemList>();
            for (int i = 0; i < length; ++i) list->itemValues.push_back({Entry(scroller, name, i)});
            *row.scroller = scroller;
            row.worn->clear();
            for (int i = 0; i < length; ++i) row.worn->push_back({"worn/" + name + std::to_string(i) + ".png"});
            if (row.icons != row.worn) {
                row.icons->clear();
                for (int i = 0; i < length; ++i) row.icons->push_back({"icons/" + name + std::to_string(i) + ".png"});
            }
            *row.playerImage = Image("Girl" + name, mode->playerGirl.get());
            (*row.playerImage)->sceneObject().SetShown(false);
            *row.opponentImage = Image("Opponent" + name, mode->opponentGirl.get());
            (*row.opponentImage)->sceneObject().SetShown(false);
            lists_[name] = list;
        }
        return *mode;
    }
    ItemList& List(std::string_view category) { return *lists_.at(std::string(category)); }
    const CategoryRow& Row(std::string_view category) {
        for (const CategoryRow& row : mode->Rows())
            if (row.name == category) return row;
        throw std::out_of_range(std::string(category));
    }
    ui::Image& PlayerImage(std::string_view category) { return **Row(category).playerImage; }
    ui::Image& OpponentImage(std::string_view category) { return **Row(category).opponentImage; }
    std::int32_t Rank(std::string_view category) { return *Row(category).rank; }
    // Opens a category by its button and taps entry `index` through its button, as a player does.
    void Tap(std::string_view category, int index) {
        mode->SelectCategory(Row(category).button);
        List(category).itemValues.at(index).itemInfo->item_UI.itemBtn->onClick.Fire();
    }
    StyleScreenUI& Screen() { return ScreenOf(*mode); }
    // Locks entry `index` of a category in the scene with the given unlock rule (a price of 0: no coin
    // rule), as the default a new save takes.
    catalogue::ItemValues& Lock(std::string_view category, int index, bool video, int price) {
        catalogue::ItemValues& entry = List(category).itemValues.at(index);
        entry.isLocked = true;
        entry.videoUnlock = video;
        entry.coinsUnlock = price > 0;
        entry.requiredCoins = price;
        return entry;
    }
    std::vector<bool>& SavedList(std::string_view category) { return Row(category).saveList(core::SaveData::Instance()); }
    // Whether the player wears something visible in a category (its image enabled).
    bool Wears(std::string_view category) { return Worn(PlayerImage(category)); }
    bool OpponentWears(std::string_view category) { return Worn(OpponentImage(category)); }
    static bool Worn(const ui::Image& image) { return image.enabled() && image.sceneObject().isShown(); }

    Mode* mode = nullptr;

private:
    static SceneObject* Object(const std::string& name, SceneObject* parent, bool shown = true) {
        SceneObject* o = World::Get().CreateObject(name, parent);
        o->SetShown(shown);
        return o;
    }
    static ui::Image* Image(const std::string& name, SceneObject* parent) {
        return Object(name, parent)->AddComponent<ui::Image>();
    }
    static ui::Text* Text(const std::string& name, SceneObject* parent) {
        return Object(name, parent)->AddComponent<ui::Text>();
    }
    static catalogue::ItemInfo* Entry(SceneObject* scroller, const std::string& category, int index) {
        SceneObject* button = Object(category + "Entry" + std::to_string(index), scroller);
        auto* info = button->AddComponent<catalogue::ItemInfo>();
        catalogue::Item_UI& view = info->item_UI;
        view.btnBG = button->AddComponent<ui::Image>();
        view.itemBtn = button->AddComponent<ui::Button>();
        view.itemIcon = Image("Icon", button);
        for (int k = 0; k < 5; ++k) view.cardStars.push_back(Object("Star" + std::to_string(k), button));
        view.videoBtn = Object("VideoBadge", button);
        view.coinSlot = Object("CoinBadge", button);
        view.unlockCoins = Text("Price", view.coinSlot.get());
        return info;
    }
    engine::Handle<engine::SoundPlayer>* SoundField(std::string_view name) {
        if (name == "taskSFX") return &mode->taskSFX;
        if (name == "dingSFX") return &mode->dingSFX;
        if (name == "itemClickSFX") return &mode->itemClickSFX;
        if (name == "itemSelectSFX") return &mode->itemSelectSFX;
        return &mode->purchaseSFX;
    }
    struct Panel {
        styles::ObjectRef StyleScreenUI::*member;
        const char* name;
        bool shown;
    };
    static constexpr Panel kPanels[] = {
        {&StyleScreenUI::selectionItemsPanel, "SelectionItemsPanel", false},
        {&StyleScreenUI::itemCategoriesPanel, "ItemCategoriesPanel", true},
        {&StyleScreenUI::notEnoughPanel, "NotEnoughPanel", false},
        {&StyleScreenUI::noVideoPanel, "NoVideoPanel", false},
        {&StyleScreenUI::chestPanel, "ChestPanel", false},
        {&StyleScreenUI::finalPanel, "FinalPanel", false},
        {&StyleScreenUI::uiPanel, "UiPanel", true},
        {&StyleScreenUI::unlockEverythingPanel, "UnlockEverythingPanel", false},
        {&StyleScreenUI::AD_Panel, "AdPanel", false},
        {&StyleScreenUI::loadingPanel, "LoadingPanel", false},
        {&StyleScreenUI::decisionBar, "DecisionBar", false},
        {&StyleScreenUI::playerWins, "PlayerWins", false},
        {&StyleScreenUI::opponentWins, "OpponentWins", false},
        {&StyleScreenUI::fadeScreen, "FadeScreen", false},
        {&StyleScreenUI::watchVideoBtn, "WatchVideoBtn", true},
        {&StyleScreenUI::coinSlot, "CoinSlot", true},
        {&StyleScreenUI::closedChest, "ClosedChest", true},
    };
    std::map<std::string, ItemList*> lists_;
};

template <class Mode>
class StyleModeTest : public StyleModeBase, public ModeScene<Mode> {
protected:
    // The controller's first frame.
    void Begin() { Frames(1); }
    Mode& BuildAndBegin(const std::map<std::string, int>& lengths = {}) {
        this->Build(lengths);
        Begin();
        return *this->mode;
    }
};

// Names of the three modes for typed and table tests.
struct ModeNames {
    template <class T>
    static std::string GetName(int) {
        if constexpr (std::is_same_v<T, styles::FashionStyle>) return "Fashion";
        else if constexpr (std::is_same_v<T, styles::IndianStyle>) return "Indian";
        else return "RedCarpet";
    }
};
using AllModes = testing::Types<styles::FashionStyle, styles::IndianStyle, styles::RedCarpetStyle>;
using FullWardrobeModes = testing::Types<styles::FashionStyle, styles::RedCarpetStyle>;

}  // namespace style_fixture
