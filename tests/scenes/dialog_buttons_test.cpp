// What the player hears and sees on the buttons of questions and panels: the safe choice of every
// question in the shipped scenes wears one colour, and the daily reward's buttons click like every other.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/level_scene_fixture.h"

namespace {

class DialogButtons : public LevelSceneTest {
protected:
    // Every object named `name` whose parent is a dialog's card, shown or hidden.
    static void Find(const engine::SceneObject& o, const std::string& name, std::vector<const engine::SceneObject*>& out) {
        if (o.name() == name && o.parent() && o.parent()->name() == "Card") out.push_back(&o);
        for (const auto& child : o.children()) Find(*child, name, out);
    }
};

// The safe choice (No, Stay, Keep, Later, Not now) sits on the left of each question in the same pink;
// the reset question once swapped the colours of its two answers.
TEST_F(DialogButtons, TheSafeChoiceOfEveryQuestionWearsOneColour) {
    for (const char* scene : {"Consent", "MyMainMenu", "ModeSelection", "MyPlayerSelection"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        std::vector<const engine::SceneObject*> safe;
        for (const auto& root : engine::World::Get().roots()) Find(*root, "No", safe);
        ASSERT_FALSE(safe.empty());
        for (const engine::SceneObject* no : safe) {
            const auto* image = no->FindComponent<ui::Image>();
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->sprite.path, "ui/buttons/wide_blank_pink.png") << no->parent()->parent()->name();
        }
    }
}

TEST_F(DialogButtons, TheDailyRewardsButtonsClick) {
    Open("MyMainMenu");
    const std::string panel = "Canvas/DailyRewardSpot/DailyRewards/Window/";
    for (const char* button : {"Card/Claim", "Card/Close", "Card/CloseWindow", "RewardPanel/Card/Ok"}) {
        SCOPED_TRACE(button);
        const std::vector<std::string> calls = Get<ui::Button>(panel + button).onClick.Describe();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "SoundPlayer.Play"), calls.end());
    }
}

}  // namespace
