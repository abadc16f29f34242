// The placement facade (ads-off setting, no manager) and the analytics hook with its recording back end.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ads/analytics_recorder.h"
#include "ads/log_events.h"
#include "ads/tarn_ads_manager.h"
#include "ads_fixture.h"
#include "engine/log.h"
#include "support/case_name.h"
#include "support/temp_data_folder.h"

namespace {

using adsandbox::Stage;

// Counts the exact warning line over the whole log. The log keeps growing during a test, so
// callers compare the count before and after a call.
int Warnings() {
    int n = 0;
    for (const auto& line : engine::LogLines()) n += line == "MyAdsManager Instance Not Found !";
    return n;
}

// Gives facade calls with different parameters one common shape, so a single loop can run them.
// The name appears in the failure message.
struct FacadeCall {
    std::string name;
    std::function<void(int, const char*)> call;
};

// The banner's position is fixed here, since the shared signature has no room for it. The last two
// entries ignore the arguments they are given.
std::vector<FacadeCall> FacadeCalls() {
    return {{"ShowInterstitial", [](int id, const char* scene) { ads::Tarn_AdsManager::ShowInterstitial(id, scene); }},
            {"ShowRewardedVideo", [](int id, const char* scene) { ads::Tarn_AdsManager::ShowRewardedVideo(id, scene); }},
            {"ShowBanner",
             [](int id, const char* scene) { ads::Tarn_AdsManager::ShowBanner(id, scene, korvo::AdPosition::Top); }},
            {"HideBanner", [](int, const char*) { ads::Tarn_AdsManager::HideBanner(); }},
            {"RemoveAdvertisements", [](int, const char*) { ads::Tarn_AdsManager::RemoveAdvertisements(); }}};
}

TEST_F(AdsTest, WithoutAManagerEveryFacadeCallLogsTheWarningOnceAndDoesNothing) {
    // Runs with ads on and with ads off. The warning has to come in both cases, so a missing
    // manager is reported even where the setting would otherwise drop the call without a log line.
    for (bool removeAds : {false, true}) {
        core::SaveData::Instance().RemoveAds = removeAds;
        for (const FacadeCall& c : FacadeCalls()) {
            const int before = Warnings();
            c.call(1, "Mode Selection");
            EXPECT_EQ(Warnings(), before + 1) << c.name;
        }
    }
    Frames(1);
    EXPECT_EQ(OnScreen(), "nothing");
}

// The sequence number and scene name vary along with the setting to show that they don't influence
// what is shown. Only removeAds changes the expected result.
struct AdsOffCase {
    bool removeAds;
    int sequenceID;
    const char* scene;
};

class AdsOffTest : public AdsTest, public ::testing::WithParamInterface<AdsOffCase> {};

TEST_P(AdsOffTest, AdsOffDropsInterstitialsAndBannersSilentlyButNotVideosNorHiding) {
    const AdsOffCase& c = GetParam();
    ads::MyAdsManager* manager = ReadyManager();
    // Set after the manager has loaded its ads, so an empty screen means the call was dropped and
    // not that there was nothing to show.
    core::SaveData::Instance().RemoveAds = c.removeAds;
    // Taken after the setup, which may log lines of its own. A later difference can only come from
    // the facade calls.
    const std::size_t logLines = engine::LogLines().size();

    ads::Tarn_AdsManager::ShowInterstitial(c.sequenceID, c.scene);
    Frames(1);
    EXPECT_EQ(OnScreen(), c.removeAds ? "nothing" : "Korvo interstitial");
    // The interstitial has to be closed before the rewarded video at the end, because a
    // full-screen request is refused while another full-screen ad is up.
    if (!c.removeAds) {
        Stage::Close();
        Seconds(3);
    }
    ads::Tarn_AdsManager::ShowBanner(c.sequenceID, c.scene, korvo::AdPosition::TopLeft);
    EXPECT_EQ(Stage::Banners().size(), c.removeAds ? 0u : 1u);
    if (c.removeAds) {
        EXPECT_EQ(engine::LogLines().size(), logLines) << "dropped without a word";
        // Calls the manager directly and so goes round the facade's setting. HideBanner then has a
        // real banner to take away although ads are off.
        manager->ShowBanner();  // as if it had been up before ads were turned off
    }
    ads::Tarn_AdsManager::HideBanner();
    EXPECT_TRUE(Stage::Banners().empty());
    manager->ShowBanner();
    ads::Tarn_AdsManager::RemoveAdvertisements();
    EXPECT_TRUE(Stage::Banners().empty());

    ads::Tarn_AdsManager::ShowRewardedVideo(c.sequenceID, c.scene);
    Frames(1);
    EXPECT_EQ(OnScreen(), "Korvo rewarded") << "the player asked for the video";
}

// Names combine setting, sequence and scene, starting for example with AdsRemovedSequence1.
// CaseName turns the free scene text into something a test name may contain.
INSTANTIATE_TEST_SUITE_P(Settings, AdsOffTest,
                         ::testing::Values(AdsOffCase{false, 0, "Fashion Style"}, AdsOffCase{false, 1, ""},
                                           AdsOffCase{true, 0, "Fashion Style"}, AdsOffCase{true, 1, "Mode Selection"}),
                         [](const auto& info) {
                             const AdsOffCase& c = info.param;
                             return std::string(c.removeAds ? "AdsRemoved" : "AdsOn") + "Sequence" +
                                    std::to_string(c.sequenceID) + support::CaseName(c.scene);
                         });

TEST_F(AdsTest, AnalyticsHookRecordsEveryCallWithItsTextsAndNeverFails) {
    ads::LogEvents& hook = ads::LogEvents::Instance();
    EXPECT_EQ(&hook, &ads::LogEvents::Instance());
    hook.EventStarted("MainMenu:Started", "MainMenu:Started", "Started");
    hook.EventCompleted("MainMenu:Completed", "MainMenu:Completed", "Completed");
    hook.Event("gameplay_3_failed", "gameplay_3_failed", "completed");
    hook.EventFailed("", "", "");
    // A default string_view has a null data pointer, and the byte 0xff is not valid UTF-8. The
    // hook has to accept both, as callers are promised that recording does not fail.
    hook.Event(std::string_view(), std::string_view(), "bad \xff byte");
    const auto& events = ads::AnalyticsRecorder::Shared().Events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].operation, "EventStarted");
    EXPECT_EQ(events[1].sceneName, "MainMenu:Completed");
    EXPECT_EQ(events[2].identifier, "gameplay_3_failed");
    EXPECT_EQ(events[2].value, "completed");
    EXPECT_EQ(events[3].operation, "EventFailed");
    // Since counts from a position in the list: with five events, position 3 leaves the last two.
    // A position past the end, such as 9, gives an empty result instead of an error.
    const nlohmann::json since = ads::AnalyticsRecorder::Shared().Since(3);
    ASSERT_EQ(since.size(), 2u);
    EXPECT_EQ(since[0]["operation"], "EventFailed");
    EXPECT_TRUE(ads::AnalyticsRecorder::Shared().Since(9).empty());
}

TEST_F(AdsTest, AnalyticsCallsAreAppendedToTheFileAsJsonLines) {
    TempDataFolder folder;
    const auto file = folder / "analytics.jsonl";
    // Stands for the output of an earlier run. It ends in a line break, so the first appended
    // record starts on a line of its own.
    WriteFile(file, "{\"operation\":\"Event\",\"sceneName\":\"earlier run\"}\n");
    ads::AnalyticsRecorder recorder;
    ASSERT_TRUE(recorder.AppendTo(file));
    recorder.Record("EventStarted", "ModeSelection:Started", "ModeSelection:Started", "Started");
    // The JSON library refuses invalid UTF-8 when it writes text in its default mode. The record
    // must still come out as a readable line, which the parsing below checks.
    recorder.Record("Event", "odd", "odd", "bad \xff byte");
    // The file is released before it is read back, so the check doesn't depend on what is still
    // buffered.
    recorder.StopAppending();
    std::vector<nlohmann::json> lines;
    std::istringstream text(ReadFile(file));
    // Parses line by line, and the parser throws on broken JSON. One record spread over two lines,
    // or two records on one line, would fail here.
    for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u) << "appended after what was there";
    EXPECT_EQ(lines[1]["sceneName"], "ModeSelection:Started");
    EXPECT_EQ(lines[1]["value"], "Started");
    EXPECT_EQ(lines[2]["operation"], "Event");

    ads::AnalyticsRecorder unwritable;
    // The parent folder doesn't exist and isn't created, so opening fails and the caller is told
    // by the return value. Recording in memory goes on regardless.
    EXPECT_FALSE(unwritable.AppendTo(folder / "missing-folder" / "a.jsonl"));
    unwritable.Record("Event", "kept", "kept", "in memory");
    EXPECT_EQ(unwritable.Events().size(), 1u) << "the call is still recorded";
}

}  // namespace
