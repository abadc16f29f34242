// The promotion feed downloaded from a real server on 127.0.0.1: what reaches the shared record, which
// icons are fetched, and how failures end (a log line, the record as it was).
#include "promo/cross_promotion_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "promo_fixture.h"

namespace {

class FeedDownload : public PromoTest {
protected:
    // A manager reading its feed from `feedPath` and its icons from `iconPath` on the local server.
    promo::CrossPromotionManager& Manager(const std::string& feedPath = "", const std::string& iconPath = "") {
        // The settings are written after the component is added, and several tests change them
        // again once this returns. That works because the download starts in a later frame, so
        // change them before the first Step or RunUntil.
        auto* manager = engine::World::Get().CreateObject("CrossPromotion")->AddComponent<promo::CrossPromotionManager>();
        manager->feedServer = server.Address(feedPath);
        manager->iconServer = server.Address(iconPath);
        // Short, so that the cases whose server never answers end soon in a timeout.
        manager->requestTimeout = 2;
        return *manager;
    }
    // Picks the icon paths out of the server's request log and keeps the log's order. The feed's
    // own path contains "Links/" and not "Icons/", so it is left out.
    static std::vector<std::string> IconRequests(const nlohmann::json& requests) {
        std::vector<std::string> icons;
        for (const auto& r : requests)
            if (r["path"].get<std::string>().find("Icons/") != std::string::npos) icons.push_back(r["path"]);
        return icons;
    }
    // Tells that the feed is in only when the list was empty before and the feed has at least one
    // game. Tests with a list from before, or with a feed of adsData alone, wait on something
    // else.
    static bool FeedApplied() { return !core::GamesInfo::Instance().gamesData.empty(); }
};

TEST_F(FeedDownload, FiveGamesAndTwoLoadsFetchTheFirstTwoIconsAtOnce) {
    server.Put("Links/LinksForVelmora.json", FeedOf(5));
    // The icon server holds every answer: both requests must be out together for both to arrive.
    // A timeout far beyond the test's frames, so a loaded machine never sees the two hang up and the
    // third start; the two may reach the server in either order.
    Manager("", "hostile/hang/").requestTimeout = 60;
    ASSERT_TRUE(RunUntil([&] { return IconRequests(server.Requests()).size() >= 2; }));
    // The wait ends as soon as two requests are in, so thirty more frames give a third one the
    // chance to show up.
    Step(30);
    std::vector<std::string> requested = IconRequests(server.Requests());
    std::sort(requested.begin(), requested.end());
    EXPECT_EQ(requested,
              (std::vector<std::string>{"/hostile/hang/Icons/Game0.png", "/hostile/hang/Icons/Game1.png"}));
    // The limit on loads holds back icons only: all five entries are in the record.
    EXPECT_EQ(core::GamesInfo::Instance().gamesData.size(), 5u);
}

TEST_F(FeedDownload, IconsArriveOnTheirOwnEntriesAndAFailedOneStaysNone) {
    server.Put("Links/LinksForVelmora.json", FeedOf(3));
    // Width and height differ, so the size checks below would notice if the two were swapped.
    PutIcon("Icons/Game0.png", 6, 5);  // Game1 has no icon on the server
    auto& manager = Manager();
    // Raised so that all three entries are asked for; the test above, which leaves the setting
    // alone, sees only two requests.
    manager.maxLoads = 3;
    ASSERT_TRUE(RunUntil([] { return !core::GamesInfo::Instance().gamesData.empty() && !core::GamesInfo::Instance().gamesData[0].appIcon.empty(); }));
    // Game1 and Game2 both answer 404. Waiting for both lines means that the empty icons checked
    // below have really failed and are not just late.
    ASSERT_TRUE(RunUntil([&] { return LogLinesContaining("HTTP error 404") == 2; }));
    const auto& games = core::GamesInfo::Instance().gamesData;
    ASSERT_NE(games[0].appIcon.texture, nullptr);
    EXPECT_EQ(games[0].appIcon.texture->Width(), 6);
    EXPECT_EQ(games[0].appIcon.texture->Height(), 5);
    EXPECT_TRUE(games[1].appIcon.empty());
    EXPECT_TRUE(games[2].appIcon.empty());
    EXPECT_EQ(LogLinesContaining(server.Address("Icons/Game1.png") + ": HTTP error 404"), 1u);
    // These two fields hold the last icon asked for, which is the third entry, counted from 0.
    EXPECT_EQ(manager.serverPath, server.Address("Icons/Game2.png"));
    EXPECT_EQ(manager.iconName, "Game2");
}

TEST_F(FeedDownload, WithoutGamesDataTheListFromBeforeGetsItsIcons) {
    // Stands for a list already in the record when the manager starts. The feed below has no
    // gamesData, so this entry has to survive and still get its icon.
    core::GamesInfo::Instance().gamesData.push_back({"1", "Kept", "https://store.example/kept", {}});
    server.Put("Links/LinksForVelmora.json", R"({"adsData": {"setAdIds": true}})");
    PutIcon("Icons/Kept.png");
    Manager();
    // FeedApplied would be true from the outset here, so the wait looks at the icon instead.
    ASSERT_TRUE(RunUntil([] { return !core::GamesInfo::Instance().gamesData[0].appIcon.empty(); }));
    EXPECT_TRUE(core::GamesInfo::Instance().adsData.setAdIds);
    EXPECT_FALSE(core::GamesInfo::Instance().adsData.quitGame) << "absent from the feed";
}

struct IconName {
    // Becomes the end of the test's name, so it must be unique among the cases and made of
    // letters, digits or underscores.
    const char* name;
    nlohmann::json appName;  // as the feed gives it; null: the entry has no appName
    const char* requested;   // the path asked for, or "" for none
};
// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// place of the struct's contents.
void PrintTo(const IconName& c, std::ostream* os) { *os << c.name; }

class IconNames : public FeedDownload, public ::testing::WithParamInterface<IconName> {};

TEST_P(IconNames, AreEncodedOrRefused) {
    const IconName& c = GetParam();
    nlohmann::json game = {{"appLink", "l"}};
    // A null leaves the key out of the entry altogether, so the "missing" case tests an absent
    // appName and not a JSON null.
    if (!c.appName.is_null()) game["appName"] = c.appName;
    nlohmann::json feed = {{"gamesData", nlohmann::json::array({game})}};
    server.Put("Links/LinksForVelmora.json", feed.dump());
    Manager();
    ASSERT_TRUE(RunUntil([] { return FeedApplied(); }));
    Step(5);
    // The empty string's first character is the terminating zero, so the cases marked "" take the
    // other branch.
    if (*c.requested) {
        ASSERT_TRUE(RunUntil([&] { return !IconRequests(server.Requests()).empty(); }));
        EXPECT_EQ(IconRequests(server.Requests()), std::vector<std::string>{c.requested});
    } else {
        // A request that must not happen cannot be waited for. The pause gives one sent by mistake
        // real time to reach the server before its log is read.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Step(5);
        EXPECT_TRUE(IconRequests(server.Requests()).empty());
        // The line shows that the entry was looked at and refused, not merely that no icon had
        // been tried yet.
        EXPECT_EQ(LogLinesContaining("Promotion icon not fetched: "), 1u);
    }
}

// Letters, digits, "-" and "_" stay as they are, while other characters become the hex of their
// UTF-8 bytes: a space gives %20, "%" gives %25 and "é" its two bytes %C3%A9. A name with "/", "?"
// or "#", or one starting with "..", is refused and not encoded, and so is one that is empty,
// absent or not a string.
INSTANTIATE_TEST_SUITE_P(
    Cases, IconNames,
    ::testing::Values(IconName{"plain", "Dress_Up-2", "/Icons/Dress_Up-2.png"},
                      IconName{"spacesAndSigns", "Glam Night+ & Co", "/Icons/Glam%20Night%2B%20%26%20Co.png"},
                      IconName{"percentAndUnicode", "100% Café", "/Icons/100%25%20Caf%C3%A9.png"},
                      IconName{"slash", "a/b", ""}, IconName{"parent", "..", ""},
                      IconName{"parentPrefix", "..%2fsecret", ""}, IconName{"query", "a?b=1", ""},
                      IconName{"fragment", "a#b", ""}, IconName{"number", 42, ""},
                      IconName{"list", nlohmann::json::array({"Game0"}), ""}, IconName{"missing", nullptr, ""},
                      IconName{"empty", "", ""}),
    [](const ::testing::TestParamInfo<IconName>& info) { return std::string(info.param.name); });

struct FeedFailure {
    const char* name;
    const char* feedPath;  // server path before "Links/LinksForVelmora.json"; "refused": nothing listens
    // Part of the one log line expected; the test waits for it and then counts it.
    const char* logPart;
};
void PrintTo(const FeedFailure& c, std::ostream* os) { *os << c.name; }

class FeedFailures : public FeedDownload, public ::testing::WithParamInterface<FeedFailure> {};

TEST_P(FeedFailures, LogOneLineAndKeepTheDefaults) {
    const FeedFailure& c = GetParam();
    auto& manager = Manager(c.feedPath);
    // The refused address is only known at run time, so it cannot stand in the table of cases. It
    // replaces the setting before the first frame runs.
    if (std::string_view(c.name) == "refused") manager.feedServer = RefusedAddress();
    // Both bodies are put up for every case, but only "anArray" and "garbage" ask for them: the
    // first is valid JSON of the wrong kind, the second is no JSON at all.
    server.Put("Links/LinksForVelmora.json", "[1, 2, 3]");
    server.Put("garbage/Links/LinksForVelmora.json", "\x89\x01{{not json");
    ASSERT_TRUE(RunUntil([&] { return LogLinesContaining(c.logPart) > 0; }));
    // Ten more frames after the first line would bring out a repeated one, which the exact count
    // below then catches.
    Step(10);
    EXPECT_EQ(LogLinesContaining(c.logPart), 1u);
    EXPECT_TRUE(core::GamesInfo::Instance().gamesData.empty());
    EXPECT_FALSE(core::GamesInfo::Instance().adsData.quitGame);
    EXPECT_FALSE(core::GamesInfo::Instance().adsData.setAdIds);
    EXPECT_TRUE(IconRequests(server.Requests()).empty());
    // The hanging server holds its answer until the request times out, so a frame that waited for
    // it would last far longer than this limit.
    EXPECT_LT(longestFrame, std::chrono::milliseconds(250)) << "a frame waited for the download";
}

// Two kinds of failure are listed. In most cases the download itself fails, and its reason is
// logged; "garbage" and "anArray" arrive whole and are turned down when the feed is applied, hence
// their different wording.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeedFailures,
    ::testing::Values(FeedFailure{"notFound", "hostile/404/", "Links/LinksForVelmora.json: HTTP error 404"},
                      FeedFailure{"refused", "", "Links/LinksForVelmora.json: Failed to connect"},
                      FeedFailure{"timeout", "hostile/hang/", "Links/LinksForVelmora.json: Operation timed out"},
                      FeedFailure{"huge", "hostile/huge/", "response larger than"},
                      FeedFailure{"garbage", "garbage/", "Promotion feed not applied: "},
                      FeedFailure{"anArray", "", "Promotion feed not applied: the feed is not a JSON object"},
                      FeedFailure{"serverError", "hostile/500/", "Links/LinksForVelmora.json: HTTP error 500"},
                      FeedFailure{"redirectLoop", "hostile/loop/", "Maximum (4) redirects followed"},
                      FeedFailure{"trickle", "hostile/trickle/", "Links/LinksForVelmora.json: Operation timed out"}),
    [](const ::testing::TestParamInfo<FeedFailure>& info) { return std::string(info.param.name); });

TEST_F(FeedDownload, TheDefaultServerIsNeverContacted) {
    auto& manager = Manager();
    // The address is taken from a manager made just for this, so the test follows the class's own
    // default. Only the feed's address changes; the icons stay on the local server.
    manager.feedServer = promo::CrossPromotionManager().feedServer;
    ASSERT_TRUE(RunUntil([] { return LogLinesContaining("promo.styleduel.invalid") > 0; }));
    EXPECT_EQ(LogLinesContaining("https://promo.styleduel.invalid/Links/LinksForVelmora.json: not looked up: "
                                 "promo.styleduel.invalid is a reserved name that never resolves"),
              1u);
    // A lookup that was tried and failed would leave this text in the log.
    EXPECT_EQ(LogLinesContaining("resolve host"), 0u) << "no lookup was made, so none failed";
}

TEST_F(FeedDownload, TheLaunchServerReplacesBothSettings) {
    // The launch address has no slash at its end, yet the path checked below has one after
    // "moved". The local server answers below "moved" with the files put up without it.
    launch::Set({false, {}, server.Address("moved")});
    server.Put("Links/LinksForVelmora.json", FeedOf(1));
    PutIcon("Icons/Game0.png");
    auto& manager = Manager();
    // Neither setting leads to a server that can answer, so the feed and the icon can only come
    // through the launch address.
    manager.feedServer = manager.iconServer = "https://promo.styleduel.invalid/";
    ASSERT_TRUE(RunUntil([] { return FeedApplied() && !core::GamesInfo::Instance().gamesData[0].appIcon.empty(); }));
    EXPECT_EQ(manager.serverPath, server.Address("moved/Icons/Game0.png"));
}

TEST_F(FeedDownload, ALaterScenesCopyLeavesAndTheFirstKeepsRunning) {
    server.Put("Links/LinksForVelmora.json", FeedOf(1));
    // The delayed answer keeps the first manager's download under way while the second copy
    // appears.
    auto& first = Manager("delayed/1/");
    // This frame lets the first manager start and take its place before the second one is made.
    Step(1);
    auto& second = Manager();
    Step(1);
    EXPECT_TRUE(first.isLive());
    // Both objects have the same name, so the address shows which of the two remains.
    EXPECT_EQ(engine::World::Get().Find("CrossPromotion"), &first.sceneObject());
    EXPECT_TRUE(first.sceneObject().persistent());
    (void)second;
    ASSERT_TRUE(RunUntil([] { return FeedApplied(); }));
    const auto requests = server.Requests();
    // Counted by the end of the path, so a request from either manager is included, with or
    // without the "delayed/1/" in front.
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const auto& r) { return r["path"].template get<std::string>().ends_with("LinksForVelmora.json"); }),
              1)
        << "one feed download per run";
}

// The real splash scene with the feed served from here: the quit switch decides when the bar is full.
class SplashWithFeed : public FeedDownload {
protected:
    void SetUp() override {
        FeedDownload::SetUp();
        engine::App::SetRecordLinks(true);
    }
};

TEST_F(SplashWithFeed, AQuitSwitchArrivingBeforeTheBarIsFullClosesTheApp) {
    server.Put("Links/LinksForVelmora.json", R"({"adsData": {"quitGame": true}})");
    launch::Set({false, {}, server.Address()});
    ASSERT_TRUE(engine::SceneManager::LoadNow("MySplashScreen"));
    // Frames without game time: the bar stands still until the feed is in.
    ASSERT_TRUE(RunUntil([] { return core::GamesInfo::Instance().adsData.quitGame; }, 0.0f));
    // The switch is already in the record, but nothing acts on it while the bar stands still.
    EXPECT_FALSE(engine::App::QuitRequested());
    // Now game time runs, long enough to fill the bar, and the splash finds the switch set.
    Run(3.5f);
    EXPECT_TRUE(engine::App::QuitRequested());
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "MySplashScreen") << "no further scene opens";
}

TEST_F(SplashWithFeed, AQuitSwitchArrivingAfterTheSplashHasNoEffectThisRun) {
    server.Put("Links/LinksForVelmora.json", R"({"adsData": {"quitGame": true}})");
    launch::Set({false, {}, server.Address("delayed/1")});
    ASSERT_TRUE(engine::SceneManager::LoadNow("MySplashScreen"));
    Run(3.5f);  // fast frames: the bar is full long before a second of real time
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "MyMainMenu");
    // Without this wait the checks below would pass simply because the switch had not arrived yet.
    ASSERT_TRUE(RunUntil([] { return core::GamesInfo::Instance().adsData.quitGame; }));
    Step(30);
    EXPECT_FALSE(engine::App::QuitRequested());
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "MyMainMenu");
}

}  // namespace
