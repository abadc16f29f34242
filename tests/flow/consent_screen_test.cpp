// The consent screen: the dialog on first start, what Yes and No leave for the next run, and the links.
#include "flow/consent_screen.h"

#include "engine/app.h"
#include "engine/registry.h"
#include "engine/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/world.h"
#include "flow_fixture.h"
#include "support/child_process.h"

namespace {

// Counts how often the dialog is shown (its components go live each time it becomes active).
class ShowCounter : public engine::Component {
public:
    static inline int shown = 0;
    void OnEnabled() override { ++shown; }
};
STYLEDUEL_TEST_COMPONENT(ShowCounter) {}

class ConsentScreen : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        WriteScene("MySplashScreen", R"({"objects": []})");
        ShowCounter::shown = 0;
    }
    // Opens the consent screen as the first scene of a run and plays its first frame.
    flow::Tarn_ConsentScript& Open() {
        auto* screen = engine::World::Get().CreateObject("Consent");
        auto* dialog = engine::World::Get().CreateObject("Dialog", screen);
        dialog->SetShown(false);
        dialog->AddComponent<ShowCounter>();
        auto* consent = screen->AddComponent<flow::Tarn_ConsentScript>();
        consent->dialog = dialog;
        consent->SplashScreen = "MySplashScreen";
        consent->PrivacyPolicyLink = "https://example.com/privacy";
        consent->TermConditionsLink = "https://example.com/terms";
        Step(1);
        return *consent;
    }
    bool DialogShown() const { return ShowCounter::shown > 0; }
};

TEST_F(ConsentScreen, FirstStartStoresZeroAndShowsTheDialog) {
    Open();
    EXPECT_TRUE(DialogShown());
    EXPECT_TRUE(storage::Preferences().HasKey("IsFirstTime"));
    EXPECT_EQ(storage::Preferences().GetInt("IsFirstTime", -1), 0);
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "") << "the dialog waits for an answer";
}

// Each answer is given in one run (a child process); the next run starts on the same data folder.
struct Answer {
    const char* name;
    void (flow::Tarn_ConsentScript::*press)();
    bool dialogAtNextStart;
};

class ConsentAnswer : public ConsentScreen, public ::testing::WithParamInterface<Answer> {};

TEST_P(ConsentAnswer, OpensTheSplashAndDecidesTheNextStart) {
    ASSERT_TRUE(RunInChildProcess([this] {
        flow::Tarn_ConsentScript& consent = Open();
        (consent.*GetParam().press)();
        const bool hidden = !consent.dialog->isShown();
        Step(1);
        if (!hidden || engine::SceneManager::ActiveScene() != "MySplashScreen") _exit(1);
    }));
    Open();
    EXPECT_EQ(DialogShown(), GetParam().dialogAtNextStart);
    EXPECT_EQ(engine::SceneManager::ActiveScene(), GetParam().dialogAtNextStart ? "" : "MySplashScreen");
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentAnswer,
                         ::testing::Values(Answer{"No", &flow::Tarn_ConsentScript::No, true},
                                           Answer{"Yes", &flow::Tarn_ConsentScript::Yes, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentScreen, AStoredOneSkipsTheDialogInEveryLaterRun) {
    ASSERT_TRUE(RunInChildProcess([this] { Open().Yes(); }));
    for (int run = 0; run < 2; ++run)
        ASSERT_TRUE(RunInChildProcess([this] {
            Open();
            if (DialogShown() || engine::SceneManager::ActiveScene() != "MySplashScreen") _exit(1);
        }));
}

TEST_F(ConsentScreen, PolicyLinksOpenWithTheSystemAndTheDialogStays) {
    engine::App::SetRecordLinks(true);
    flow::Tarn_ConsentScript& consent = Open();
    consent.openPrivacyPolicy();
    consent.openTermPolicy();
    EXPECT_EQ(engine::App::OpenedLinks(),
              (std::vector<std::string>{"https://example.com/privacy", "https://example.com/terms"}));
    EXPECT_TRUE(consent.dialog->isShown());
    engine::App::SetRecordLinks(false);
}

}  // namespace
