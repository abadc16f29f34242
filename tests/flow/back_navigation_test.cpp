// Back on a screen: the panel opened last closes first, then the screen's own back runs; nothing while
// the screen waits (a loading bar); only the navigation enabled last answers.
#include "flow/back_navigation.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/object.h"
#include "engine/world.h"
#include "support/engine_fixture.h"

namespace {

// Sends back presses through the app and checks whether a panel hides or a navigation's own back
// runs. SetUp creates one navigation, whose listener counts into backs, and two hidden panels,
// then steps a frame before the test acts. The tests show panels in a chosen order, press back,
// and read the panels' visibility and the counter.
class BackKey : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        navigation = Navigation("Screen", backs);
        for (const char* name : {"First", "Second"}) {
            engine::SceneObject* panel = engine::World::Get().CreateObject(name);
            panel->AddComponent<flow::BackPanel>();
            // Hidden from the start, so the order in which a test shows the panels is the order
            // they were opened in.
            panel->SetShown(false);
            panels.push_back(panel);
        }
        Step(1);
    }
    // The listener holds a reference to count, so the int must outlive every back press that can
    // reach this navigation.
    static flow::BackNavigation* Navigation(const char* name, int& count) {
        auto* nav = engine::World::Get().CreateObject(name)->AddComponent<flow::BackNavigation>();
        nav->onBack.AddListener([&count] { ++count; }, "test.Back");
        return nav;
    }
    static void Back() { engine::App::NotifyBack(); }

    int backs = 0;
    flow::BackNavigation* navigation = nullptr;
    std::vector<engine::SceneObject*> panels;
};

TEST_F(BackKey, ClosesTheLatestPanelFirstThenGoesBack) {
    panels[0]->SetShown(true);
    panels[1]->SetShown(true);
    Back();
    EXPECT_FALSE(panels[1]->isShown());
    EXPECT_TRUE(panels[0]->isShown());
    EXPECT_EQ(backs, 0);
    Back();
    EXPECT_FALSE(panels[0]->isShown());
    EXPECT_EQ(backs, 0);
    // Two presses went to the two panels; with none left open, the third is the first to reach the
    // screen's listener.
    Back();
    EXPECT_EQ(backs, 1);
}

TEST_F(BackKey, APanelOpenedAgainIsOnTop) {
    panels[0]->SetShown(true);
    panels[1]->SetShown(true);
    // Hiding and showing moves First above Second, although Second was opened after First's first
    // opening.
    panels[0]->SetShown(false);
    panels[0]->SetShown(true);
    Back();
    EXPECT_FALSE(panels[0]->isShown());
    EXPECT_TRUE(panels[1]->isShown());
}

TEST_F(BackKey, DoesNothingWhileTheScreenWaits) {
    engine::SceneObject* loading = engine::World::Get().CreateObject("Loading");
    navigation->waitWhileActive.emplace_back(loading);
    Back();
    EXPECT_EQ(backs, 0);
    // The press made during the wait is dropped, not kept for later: the next one brings the count
    // to 1, not 2.
    loading->SetShown(false);
    Back();
    EXPECT_EQ(backs, 1);
}

TEST_F(BackKey, OnlyTheNavigationEnabledLastAnswers) {
    int overlayBacks = 0;
    flow::BackNavigation* overlay = Navigation("Overlay", overlayBacks);
    Step(1);
    Back();
    EXPECT_EQ(overlayBacks, 1);
    EXPECT_EQ(backs, 0);
    // With the overlay hidden, the older navigation answers again, so backs goes from 0 to 1.
    overlay->sceneObject().SetShown(false);
    Back();
    EXPECT_EQ(backs, 1);
    engine::World::Get().Destroy(&navigation->sceneObject());
    Step(1);
    Back();  // no navigation left: nothing happens
    EXPECT_EQ(backs, 1);
}

}  // namespace
