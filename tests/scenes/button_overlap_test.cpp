// No two buttons of a shipped screen overlap where both can be tapped, on a 9:16 phone and a tall 9:19.5
// one: every scene of the build at its start, and the panels and dialogs a player opens on it. A button
// counts where a tap can reach it (it is interactable, active, on screen inside any clipping list, and
// some point of it is not covered by something drawn above); a button under a dialog's shade does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "flow/game_manager.h"
#include "levels/game_controller.h"
#include "levels/level_selection.h"
#include "levels/level_scene_fixture.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/clip_area.h"

namespace {

struct Phone {
    const char* name;
    engine::Size frame;  // drawn at half size: the canvas scales alike
};
constexpr Phone kPhones[] = {{"Nine16", {540, 960}}, {"Nine19", {540, 1170}}};

class Screens;
struct Screen {
    const char* name;
    const char* scene;
    std::function<void(Screens&)> show;  // from the scene's start to the state looked at
    bool nothingToTap = false;           // a screen that only waits (the splash)
};

class Screens : public LevelSceneTest, public ::testing::WithParamInterface<std::tuple<Phone, Screen>> {
public:
    using LevelSceneTest::At;
    using LevelSceneTest::Tap;
    static void Show(const char* path) { At(path).SetShown(true); }

protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        LevelSceneTest::SetUp();
        media_ = engine::MediaStack::Offscreen(std::get<0>(GetParam()).frame);
        ASSERT_NE(media_, nullptr);
    }
    void TearDown() override {
        engine::Engine::Reset();
        media_.reset();
        LevelSceneTest::TearDown();
    }

    struct Tappable {
        std::string path;
        engine::Rect rect;  // canvas units, clipped to the lists around it and to the screen
    };

    // The button whose tap a press at this object reaches: the nearest button at or above it.
    static const ui::Button* ButtonAbove(const engine::SceneObject* o) {
        for (; o; o = o->parent())
            if (const auto* button = o->FindComponent<ui::Button>(); button && button->enabled()) return button;
        return nullptr;
    }

    static bool Clip(engine::Rect& r, const engine::Rect& by) {
        const float x0 = std::max(r.x, by.x), y0 = std::max(r.y, by.y);
        const float x1 = std::min(r.x + r.w, by.x + by.w), y1 = std::min(r.y + r.h, by.y + by.h);
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        return r.w > 0 && r.h > 0;
    }

    // Every button a tap can reach now.
    std::vector<Tappable> TappableButtons() {
        ui::Layout::Refresh();
        std::vector<Tappable> found;
        std::function<void(const engine::SceneObject&, std::string)> walk = [&](const engine::SceneObject& o,
                                                                                  std::string path) {
            if (!o.isShown()) return;
            path += (path.empty() ? "" : "/") + o.name();
            if (const auto* button = o.FindComponent<ui::Button>(); button && button->interactable && button->isLive() && o.hasRect())
                if (auto rect = VisibleRect(o); rect && ReachedSomewhere(*button, *rect)) found.push_back({path, *rect});
            for (const auto& child : o.children()) walk(*child, path);
        };
        for (const auto& root : engine::World::Get().roots()) walk(*root, "");
        return found;
    }

    static std::optional<engine::Rect> VisibleRect(const engine::SceneObject& o) {
        engine::Rect rect = o.WorldRect();
        const ui::CanvasMapping map = ui::Canvas::MappingOf(o);
        const engine::Vec2 screen = map.ToCanvas({static_cast<float>(media_size_.w), static_cast<float>(media_size_.h)});
        if (!Clip(rect, {0, 0, screen.x, screen.y})) return std::nullopt;
        for (const engine::SceneObject* up = o.parent(); up; up = up->parent())
            if (up->FindComponent<ui::ClipArea>() && !Clip(rect, up->WorldRect())) return std::nullopt;
        return rect;
    }

    // Whether a press somewhere on the rect (a grid of points) lands on this button.
    static bool ReachedSomewhere(const ui::Button& button, const engine::Rect& rect) {
        const ui::CanvasMapping map = ui::Canvas::MappingOf(button.sceneObject());
        constexpr int kSteps = 6;
        for (int i = 0; i < kSteps; ++i)
            for (int j = 0; j < kSteps; ++j) {
                const engine::Vec2 at{rect.x + rect.w * (i + 0.5f) / kSteps, rect.y + rect.h * (j + 0.5f) / kSteps};
                if (ButtonAbove(ui::PointerInput::ObjectAt(map.ToScreen(at))) == &button) return true;
            }
        return false;
    }

    std::unique_ptr<engine::MediaStack> media_;
    static inline engine::Size media_size_{};
};

void OpenLevel(Screens& t, int level, int unlocked) {
    core::SaveData::Instance() = core::SaveData();
    core::SaveData::Instance().LevelsUnlocked = unlocked;
    flow::GameManager::Instance().Initialized = true;
    flow::GameManager::Instance().selectedLevel = level;
    ASSERT_TRUE(engine::SceneManager::LoadNow("MyGamePlay"));
    t.Step(1);
}
void StartLevel(Screens& t) {
    if (Screens::At("Canvas/Instruction").isShown()) Screens::Tap("Canvas/Instruction/Card/Start");
    t.Run(2.5f);
}
levels::Tarn_GameController& Controller() { return *Screens::At("GameController").FindComponent<levels::Tarn_GameController>(); }

const Screen kScreens[] = {
    {"Consent", "Consent", {}},
    {"Splash", "MySplashScreen", {}, true},
    {"MainMenuDailyReward", "MyMainMenu", {}},
    {"MainMenu", "MyMainMenu", [](Screens&) { Screens::At("Canvas/DailyRewardSpot/DailyRewards/Window").SetShown(false); }},
    {"MainMenuQuit", "MyMainMenu", [](Screens&) {
         Screens::At("Canvas/DailyRewardSpot/DailyRewards/Window").SetShown(false);
         Screens::Show("Canvas/QuitDialog");
     }},
    {"MainMenuReset", "MyMainMenu", [](Screens&) {
         Screens::At("Canvas/DailyRewardSpot/DailyRewards/Window").SetShown(false);
         Screens::Show("Canvas/ResetDialog");
     }},
    {"Modes", "ModeSelection", {}},
    {"ModesUnlockAll", "ModeSelection", [](Screens&) { Screens::Show("Canvas/UnlockEverything"); }},
    {"ModesNotEnough", "ModeSelection", [](Screens&) { Screens::Show("Canvas/NotEnoughCoins"); }},
    {"Characters", "MyPlayerSelection", {}},
    {"Levels", "MyLevelSelection", {}},
    {"Events", "MyLevelSelection", [](Screens&) { Screens::At("LevelSelection").FindComponent<levels::Tarn_LevelSelection>()->SpecialEvents(); }},
    {"UnlockEvent", "MyLevelSelection", [](Screens&) { Screens::At("LevelSelection").FindComponent<levels::Tarn_LevelSelection>()->UnlockBtn(1); }},
    {"LevelInstruction", "", [](Screens& t) { OpenLevel(t, 0, 1); }},
    {"LevelPlaying", "", [](Screens& t) { OpenLevel(t, 0, 1); StartLevel(t); }},
    {"LevelPaused", "", [](Screens& t) { OpenLevel(t, 0, 1); StartLevel(t); Controller().PauseGame(); }},
    {"LevelComplete", "", [](Screens& t) { OpenLevel(t, 0, 1); StartLevel(t); Controller().LevelComplete(); t.Run(3); }},
    {"LevelFailed", "", [](Screens& t) { OpenLevel(t, 0, 1); StartLevel(t); Controller().LevelFailed(); t.Run(3); }},
    {"GameComplete", "", [](Screens& t) { OpenLevel(t, 9, 10); StartLevel(t); Controller().LevelComplete(); t.Run(3); }},
    {"Fashion", "FashionStyle", {}},
    {"FashionList", "FashionStyle", [](Screens& t) { Screens::Tap("Canvas/UIPanel/CategoriesPanel/Makeup"); t.Run(1); }},
    {"Indian", "IndianStyle", {}},
    {"RedCarpet", "RedCarpetStyle", {}},
};

TEST_P(Screens, NoTwoTappableButtonsOverlap) {
    const auto& [phone, screen] = GetParam();
    media_size_ = phone.frame;
    engine::Random::Seed(3);
    if (*screen.scene) {
        Open(screen.scene, [](core::SaveData& s) { s.RemoveAds = true; });
        Run(1.5f);
    }
    if (screen.show) screen.show(*this);
    if (HasFatalFailure()) return;
    Step(1);
    const std::vector<Tappable> buttons = TappableButtons();
    EXPECT_EQ(buttons.empty(), screen.nothingToTap) << "what a player can tap here";
    constexpr float kSlack = 2;  // canvas units two neighbours may touch by (rounding of a layout)
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            engine::Rect both = buttons[i].rect;
            if (Clip(both, buttons[j].rect) && both.w > kSlack && both.h > kSlack)
                ADD_FAILURE() << buttons[i].path << " and " << buttons[j].path << " overlap by " << both.w << " x "
                              << both.h << " canvas units";
        }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Screens, ::testing::Combine(::testing::ValuesIn(kPhones), ::testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).name) + std::get<0>(info.param).name;
                         });

}  // namespace
