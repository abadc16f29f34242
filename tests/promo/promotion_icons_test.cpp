// Promotion icons of the remote feed, fixed links, and the offline promotion panel read from the packed
// developer files: when an icon shows, the rotation's timing, the shared list, and damaged files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/games_info.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "engine/world.h"
#include "promo/developer_file.h"
#include "promo/icon_ad.h"
#include "promo/tarn_cross_promotion.h"
#include "support/child_process.h"
#include "support/engine_fixture.h"
#include "support/temp_data_folder.h"

namespace {

using engine::SceneObject;

// A texture with a size and nothing drawn in it, so an icon can hold a non-null texture without a
// download or a decoded picture.
struct FakeTexture : engine::Texture {
    FakeTexture() : Texture({4, 4}) {}
};

// An icon as it stands once its picture is there: both the path and the texture are set, while a
// default Sprite has neither. Each call makes a new texture, so comparing texture pointers tells
// one icon from another.
engine::Sprite ArrivedIcon() {
    engine::Sprite icon;
    icon.path = "http://127.0.0.1/Icons/A.png";
    icon.texture = std::make_shared<FakeTexture>();
    return icon;
}

// Initialized and PromoGames are static and outlive a panel, so this fixture clears them with the
// feed record on both sides of a test. Otherwise a panel would find the list an earlier test had
// read and skip its own developer's file.
class PromotionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::GamesInfo::Instance() = core::GamesInfo();
        promo::Tarn_CrossPromotion::Initialized = false;
        promo::Tarn_CrossPromotion::PromoGames.clear();
        // Store links are recorded instead of being opened, and the tests read them back through
        // OpenedLinks().
        engine::App::SetRecordLinks(true);
    }
    void TearDown() override {
        EngineTest::TearDown();
        core::GamesInfo::Instance() = core::GamesInfo();
        promo::Tarn_CrossPromotion::Initialized = false;
        promo::Tarn_CrossPromotion::PromoGames.clear();
    }
};

// --- IconAd -------------------------------------------------------------------------------------------

class IconAds : public PromotionTest {
protected:
    // An icon under a holder object: holder (IconAd) > Icon (image, button).
    promo::IconAd& MakeIcon(int index) {
        SceneObject* holder = engine::World::Get().CreateObject("PromoIcon");
        // Kept hidden while it is put together: IconAd decides what to show when it is enabled,
        // and its references and index are only set further down. Enable() shows it afterwards.
        holder->SetShown(false);
        SceneObject* icon = engine::World::Get().CreateObject("Icon", holder);
        image = icon->AddComponent<ui::Image>();
        button = icon->AddComponent<ui::Button>();
        promo::IconAd* ad = holder->AddComponent<promo::IconAd>();
        ad->adIcon = icon;
        ad->iconImage = image;
        ad->iconBtn = button;
        ad->iconIndex = index;
        return *ad;
    }
    // Hiding first makes this a real change from hidden to shown even for a holder that is already
    // visible. Showing a shown object again would not count as a new enabling.
    static void Enable(promo::IconAd& ad) {
        ad.sceneObject().SetShown(false);
        ad.sceneObject().SetShown(true);
    }
    // True only if the object, its image and its button are all on; one of them being off is
    // enough for false.
    bool Shown() const { return image->sceneObject().isShown() && image->enabled() && button->interactable; }

    // Both point into the icon MakeIcon() built last and belong to the world, so a second
    // MakeIcon() call redirects Shown() to the newer icon.
    ui::Image* image = nullptr;
    ui::Button* button = nullptr;
};

// One feed and the icon index that looks into it. The index may be negative or past the end, which
// must leave the icon hidden rather than read outside the list.
struct IconCase {
    const char* name;
    int entries;
    int index;
    bool link, icon;  // of the entry shown
    bool shown;
};
// GoogleTest finds this by overload and prints the case's name in failures; without it the struct
// would appear as raw bytes.
void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

class IconAdCases : public IconAds, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconAdCases, ShowsOnlyAnEntryWithALinkAndAnIcon) {
    const IconCase& c = GetParam();
    // Every entry gets the same link and icon state, so a hidden icon can't be explained by the
    // wrong entry having been picked. The number in the link tells the entries apart.
    for (int i = 0; i < c.entries; ++i)
        core::GamesInfo::Instance().gamesData.push_back(
            {"1", "Game" + std::to_string(i), c.link ? "https://store.example/g" + std::to_string(i) : "",
             c.icon ? ArrivedIcon() : engine::Sprite{}});
    promo::IconAd& ad = MakeIcon(c.index);
    Enable(ad);
    // Shown() turns false when any one part is off, so the object and the button are also checked
    // on their own: in a hidden case both must be off.
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(image->sceneObject().isShown(), c.shown);
    EXPECT_EQ(button->interactable, c.shown);
    // Called directly, past the button, so the method itself must refuse when no icon shows. In
    // the iconNotYetArrived case the entry does have a link, and still nothing may open.
    ad.OpenLink();
    EXPECT_EQ(engine::App::OpenedLinks().size(), c.shown ? 1u : 0u);
    if (c.shown) {
        EXPECT_EQ(engine::App::OpenedLinks().back(), "https://store.example/g" + std::to_string(c.index));
    }
}

// With two entries the valid indices are 0 and 1, so index 2 is the first one beyond the list. The
// last two cases each take away one of the two things an entry needs.
INSTANTIATE_TEST_SUITE_P(Cases, IconAdCases,
                         ::testing::Values(IconCase{"linkAndIcon", 2, 1, true, true, true},
                                           IconCase{"indexBeyondTheList", 2, 2, true, true, false},
                                           IconCase{"negativeIndex", 2, -1, true, true, false},
                                           IconCase{"emptyFeed", 0, 0, true, true, false},
                                           IconCase{"iconNotYetArrived", 2, 0, true, false, false},
                                           IconCase{"noLink", 2, 0, false, true, false}),
                         [](const ::testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

// The entry starts with a link and an empty sprite, so only the missing picture keeps the icon
// hidden at first.
TEST_F(IconAds, AnIconArrivingLaterShowsOnTheNextEnablingOnly) {
    core::GamesInfo::Instance().gamesData.push_back({"1", "Game0", "https://store.example/g0", {}});
    promo::IconAd& ad = MakeIcon(0);
    Enable(ad);
    EXPECT_FALSE(Shown());
    core::GamesInfo::Instance().gamesData[0].appIcon = ArrivedIcon();
    Step(5);
    EXPECT_FALSE(Shown()) << "decided when enabled, not every frame";
    Enable(ad);
    EXPECT_TRUE(Shown());
    // The very texture of the feed entry must be on the image, not merely some texture.
    EXPECT_EQ(image->sprite.texture, core::GamesInfo::Instance().gamesData[0].appIcon.texture);
}

TEST_F(IconAds, FixedLinksOpenTheirAddress) {
    auto* links = engine::World::Get().CreateObject("MoreGames")->AddComponent<promo::GameLinks>();
    links->OpenLink();  // none set: nothing opens
    links->gameLink = "https://store.example/developer/velmora";
    links->OpenLink();
    EXPECT_EQ(engine::App::OpenedLinks(), std::vector<std::string>{"https://store.example/developer/velmora"});
}

// --- Tarn_CrossPromotion -------------------------------------------------------------------------------

class PromotionPanel : public PromotionTest {
protected:
    // Plain pointers into one panel's object tree. The world owns the objects, so a Views must not
    // be used after the world has been reset.
    struct Views {
        promo::Tarn_CrossPromotion* panel;
        SceneObject *whole, *banner, *frame;
        ui::Image *bannerIcon, *frameIcon;
        ui::Text* bannerName;
    };
    // Builds Promotion > Panel > Banner (Icon, Name) and Frame (Icon), with the component on the
    // root. The component therefore stays active while it hides or shows the Panel object below
    // it.
    static Views MakePanel(promo::Developers developer, promo::Promo type, bool enabled = true) {
        auto& world = engine::World::Get();
        Views v{};
        SceneObject* root = world.CreateObject("Promotion");
        v.whole = world.CreateObject("Panel", root);
        v.banner = world.CreateObject("Banner", v.whole);
        v.frame = world.CreateObject("Frame", v.whole);
        v.bannerIcon = world.CreateObject("Icon", v.banner)->AddComponent<ui::Image>();
        v.bannerName = world.CreateObject("Name", v.banner)->AddComponent<ui::Text>();
        v.frameIcon = world.CreateObject("Icon", v.frame)->AddComponent<ui::Image>();
        v.panel = root->AddComponent<promo::Tarn_CrossPromotion>();
        // The fields are filled in after the component is added but before a frame has run. That
        // is also why a test can still set RepeatRate on the returned panel.
        v.panel->EnabePromotion = enabled;
        v.panel->Developr = developer;
        v.panel->PromoType = type;
        v.panel->PromotionPanel = v.whole;
        v.panel->BannerPanel = v.banner;
        v.panel->FramePanel = v.frame;
        v.panel->Icon_banner = v.bannerIcon;
        v.panel->Icon_frame = v.frameIcon;
        v.panel->Name_banner = v.bannerName;
        return v;
    }
};

TEST_F(PromotionPanel, ShowsTheGamesInTurnAtOneSixElevenAndSixteenSeconds) {
    Views v = MakePanel(promo::Developers::Velmora, promo::Promo::Banner);
    v.panel->RepeatRate = 5;
    // One frame is enough to read the list and show the chosen layout, but the first game is only
    // put in at 1 s. The checks below look at that gap.
    Step(1);
    EXPECT_TRUE(v.whole->isShown());
    EXPECT_TRUE(v.banner->isShown());
    EXPECT_FALSE(v.frame->isShown());
    v.panel->OpenPromoGame();
    EXPECT_TRUE(engine::App::OpenedLinks().empty()) << "no link before the first turn";
    EXPECT_FALSE(v.bannerIcon->enabled()) << "an empty picture (a blank box) before the first turn";
    EXPECT_FALSE(v.frameIcon->enabled());

    // The developer has three games, so the fourth turn must come round to the first again.
    const char* expected[] = {"Runway Rush", "Glam Night Out", "Bridal Boutique", "Runway Rush"};
    const char* bundles[] = {"com.velmora.runwayrush", "com.velmora.glamnight", "com.velmora.bridalboutique",
                             "com.velmora.runwayrush"};
    // Turns are due at 1 + 5 * turn seconds: 1, 6, 11 and 16. Each is checked 0.05 s before and
    // 0.05 s after, so the change has to fall inside that tenth of a second.
    double turnAt = 1;
    for (int turn = 0; turn < 4; ++turn, turnAt += 5) {
        SCOPED_TRACE(turn);
        // The name left by the previous turn, which must still stand just before the next one is
        // due.
        const std::string before = v.bannerName->text;
        while (engine::Time::time() < turnAt - 0.05) Step(1);
        EXPECT_EQ(v.bannerName->text, before) << "not before " << turnAt << " s";
        while (engine::Time::time() < turnAt + 0.05) Step(1);
        EXPECT_EQ(v.bannerName->text, expected[turn]);
        EXPECT_EQ(v.panel->PromoName(), expected[turn]);
        EXPECT_EQ(v.bannerIcon->sprite.path, std::string("CrossPromotion/Icons/Velmora/") + bundles[turn] + ".png");
        EXPECT_TRUE(v.bannerIcon->enabled());
        EXPECT_EQ(v.panel->PromoLink(), v.panel->storePagePrefix + bundles[turn]);
    }
    // The last turn wrapped round, so the link must follow the game now showing and not the last
    // one in the list.
    v.panel->OpenPromoGame();
    EXPECT_EQ(engine::App::OpenedLinks().back(), v.panel->storePagePrefix + "com.velmora.runwayrush");
}

// The turns keep to their schedule (1 s, then every RepeatRate s from the panel's first frame) whatever the
// frame rate: waiting five seconds from the frame that took a turn would let each frame's overshoot add up.
class PromotionSchedule : public PromotionPanel, public ::testing::WithParamInterface<float> {};

// Turns are noticed by a change of the banner's name, which works because neighbouring games in
// the rotation have different names. Thirty turns reach 1 + 5 * 29 = 146 s after the start, long
// enough for small delays to add up.
TEST_P(PromotionSchedule, KeepsItsTimesAtAnyFrameRate) {
    const float dt = GetParam();
    Views v = MakePanel(promo::Developers::Velmora, promo::Promo::Banner);
    v.panel->RepeatRate = 5;
    Step(1, dt);
    // Taken after the first frame rather than as zero, because the schedule counts from that frame
    // and its length differs with dt.
    const double start = engine::Time::time();  // the panel's first frame
    std::string shown = v.bannerName->text;
    int turn = 0;
    while (turn < 30) {
        Step(1, dt);
        const std::string now = v.bannerName->text;
        if (now == shown) continue;
        shown = now;
        const double due = start + 1 + 5.0 * turn;
        // A turn may not come early, and may be late by less than one frame, since it can only
        // happen on a frame. The 1e-3 absorbs rounding in the summed frame times.
        EXPECT_GE(engine::Time::time(), due - 1e-3) << "turn " << turn;
        // At 0.3 s a frame, five seconds take 17 frames or 5.1 s. Counting from the last turn
        // would lose 0.1 s each time, 2.9 s by the thirtieth turn, far over the 0.3 s allowed
        // here.
        EXPECT_LT(engine::Time::time(), due + dt + 1e-3) << "turn " << turn << " came late: " << engine::Time::time() - due;
        ++turn;
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, PromotionSchedule, ::testing::Values(1.0f / 60, 0.07f, 0.3f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // seconds become whole milliseconds. Adding 0.5 rounds to the
                             // nearest: 1/60 gives 16.67 + 0.5, cut to 17, hence frame17ms.
                             return "frame" + std::to_string(static_cast<int>(info.param * 1000 + 0.5f)) + "ms";
                         });

TEST_F(PromotionPanel, TheFrameLayoutShowsIconsAndLeavesTheBannerHidden) {
    Views v = MakePanel(promo::Developers::PetalPlay, promo::Promo::Frame);
    // Just past the first turn at 1 s, so a game has been chosen.
    Run(1.1f);
    EXPECT_TRUE(v.frame->isShown());
    EXPECT_FALSE(v.banner->isShown());
    EXPECT_EQ(v.frameIcon->sprite.path, "CrossPromotion/Icons/PetalPlay/com.petalplay.petalpets.png");
    EXPECT_EQ(v.panel->PromoName(), "Petal Pets");
    // The game's name is known to the panel, yet the hidden banner's label must stay untouched.
    EXPECT_EQ(v.bannerName->text, "");
}

// The second panel names another developer but must show a game from the list already in memory,
// because that list is static and survives the reset. The size of 3 also shows that nothing was
// appended: a second developer's games would make it at least 6.
TEST_F(PromotionPanel, TwoPanelsShareTheListTheFirstRead) {
    Views first = MakePanel(promo::Developers::GlamForge, promo::Promo::Banner);
    Run(1.1f);
    engine::Engine::Reset();  // the next scene
    Views second = MakePanel(promo::Developers::TinyAtelier, promo::Promo::Banner);
    Run(1.1f);
    (void)first;
    EXPECT_EQ(second.bannerName->text, "Nail Art Studio");
    EXPECT_EQ(promo::Tarn_CrossPromotion::PromoGames.size(), 3u);
}

TEST_F(PromotionPanel, EveryDeveloperIsPackedWithItsGamesAndTheirIcons) {
    // The cast below relies on the enum's values running from 0 in the order of EnumNames, so a
    // developer added to the enum is covered here without further work.
    for (std::size_t d = 0; d < EnumNames(promo::Developers{}).size(); ++d) {
        SCOPED_TRACE(EnumNames(promo::Developers{})[d]);
        // Without this reset each pass after the first would find the list already read and check
        // the first developer's games again.
        promo::Tarn_CrossPromotion::Initialized = false;
        promo::Tarn_CrossPromotion::PromoGames.clear();
        Views v = MakePanel(static_cast<promo::Developers>(d), promo::Promo::Banner);
        // Called directly, so the file is read without running a frame or waiting for a turn.
        v.panel->GetGames();
        ASSERT_TRUE(promo::Tarn_CrossPromotion::Initialized);
        EXPECT_GE(promo::Tarn_CrossPromotion::PromoGames.size(), 3u);
        for (const promo::Games& g : promo::Tarn_CrossPromotion::PromoGames) {
            EXPECT_FALSE(g.Name.empty());
            EXPECT_FALSE(g.Icon.empty()) << g.BundleID << " has no icon";
        }
    }
    // Counted once over all developers: a single complaint about any packed file fails the test.
    EXPECT_EQ(LogLinesContaining("Developer file"), 0u);
}

TEST_F(PromotionPanel, ADisabledPromotionHidesThePanelButReadsTheList) {
    Views v = MakePanel(promo::Developers::VelmoraKids, promo::Promo::Banner, false);
    // Seven seconds pass the times of the first two turns at a five-second rate, so a turn that
    // wrongly showed the panel would be seen.
    Run(7);
    EXPECT_FALSE(v.whole->isShown());
    EXPECT_TRUE(promo::Tarn_CrossPromotion::Initialized);
    EXPECT_EQ(v.bannerName->text, "");
}

// The frame layout in each spot a screen gives it: the game's icon stays inside the frame and clear of
// its PLAY button, whatever the spot's height.
struct FrameSpot {
    const char* scene;
    const char* frame;  // path of the frame layout
};
void PrintTo(const FrameSpot& c, std::ostream* os) { *os << c.scene; }

class FrameSpots : public PromotionTest, public ::testing::WithParamInterface<FrameSpot> {};

TEST_P(FrameSpots, KeepTheIconClearOfThePlayButton) {
    TempDataFolder folder;
    ASSERT_TRUE(engine::SceneManager::LoadNow(GetParam().scene));
    // Lets the first turn at 1 s go by, so the layout is measured with a game in it.
    Run(1.1f);
    const SceneObject* frame = engine::World::Get().FindPath(GetParam().frame);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->isShownInTree());
    const SceneObject* icon = engine::World::Get().FindPath(std::string(GetParam().frame) + "/Icon");
    const SceneObject* play = engine::World::Get().FindPath(std::string(GetParam().frame) + "/Play");
    ASSERT_TRUE(icon && play);
    const engine::Rect f = frame->WorldRect(), i = icon->WorldRect(), p = play->WorldRect();
    // Canvas y grows downwards: the icon's bottom edge may touch the top of PLAY but not pass it.
    EXPECT_LE(i.y + i.h, p.y) << "the PLAY button covers the icon's lower edge";
    EXPECT_GE(i.y, f.y);
    EXPECT_GE(i.x, f.x);
    EXPECT_LE(i.x + i.w, f.x + f.w);
    // The shorter side counts, in canvas units, so an icon squeezed in one direction fails as
    // well.
    EXPECT_GE(std::min(i.w, i.h), 150) << "the icon should still read at a glance";
}

INSTANTIATE_TEST_SUITE_P(Scenes, FrameSpots,
                         ::testing::Values(FrameSpot{"MyMainMenu", "Canvas/Menu/PromoFrame/Panel/Frame"},
                                           FrameSpot{"PromoShowcase", "Canvas/FramePromo/Panel/Frame"}),
                         [](const ::testing::TestParamInfo<FrameSpot>& info) { return std::string(info.param.scene); });

// Damaged developer files, from a private asset folder.
struct BadFile {
    const char* name;
    const char* content;  // nullptr: no file at all
    const char* logPart;
    std::size_t games;    // games that could still be read
};
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

// Points the engine's resource lookup at an empty private folder, so the only developer file a
// panel can find is the one the case writes.
class DamagedDeveloperFile : public PromotionPanel, public ::testing::WithParamInterface<BadFile> {
protected:
    void SetUp() override {
        PromotionPanel::SetUp();
        // The roots are shared by the whole process. They are kept here and put back in
        // TearDown(), or later tests would look for their assets in a folder that no longer
        // exists.
        saved_ = engine::Resources::Roots();
        engine::Resources::SetRoots({folder.path()});
        // A null content writes no file, while an empty string writes a file of zero length. The
        // two must be reported differently, as missing and as not XML.
        if (GetParam().content) {
            std::filesystem::create_directories(folder / "CrossPromotion/Developers");
            WriteFile(folder / "CrossPromotion/Developers/Velmora.xml", GetParam().content);
        }
    }
    void TearDown() override {
        PromotionPanel::TearDown();
        engine::Resources::SetRoots(saved_);
    }
    TempDataFolder folder;

private:
    std::vector<std::filesystem::path> saved_;
};

TEST_P(DamagedDeveloperFile, LeavesThePanelHiddenWithOneLogLine) {
    const BadFile& c = GetParam();
    Views v = MakePanel(promo::Developers::Velmora, promo::Promo::Banner);
    // Hundreds of frames at ordinary rates, so a panel that tried or complained again as it ran
    // would leave more than the one line expected below.
    Run(12);
    EXPECT_EQ(LogLinesContaining("Developer file CrossPromotion/Developers/Velmora.xml: "), 1u);
    EXPECT_EQ(LogLinesContaining(c.logPart), 1u);
    EXPECT_EQ(promo::Tarn_CrossPromotion::PromoGames.size(), c.games);
    if (c.games == 0) {
        EXPECT_FALSE(v.whole->isShown());
        EXPECT_FALSE(promo::Tarn_CrossPromotion::Initialized) << "the next panel tries again";
        // Called twice against an empty list: it must neither show the panel nor pick a game, and
        // the message about having no games may appear only once in total.
        v.panel->RepeatPromo();  // as a stray timer or the driver would
        v.panel->RepeatPromo();
        EXPECT_FALSE(v.whole->isShown());
        EXPECT_EQ(LogLinesContaining("Promotion panel has no games to show"), 1u);
        v.panel->OpenPromoGame();
        EXPECT_TRUE(engine::App::OpenedLinks().empty());
    } else {
        // One readable game is enough for the panel to show. A missing icon does not cost a game
        // its place; only the picture stays off.
        EXPECT_TRUE(v.whole->isShown());
        EXPECT_EQ(v.bannerName->text, "Kept");
        EXPECT_FALSE(v.bannerIcon->enabled()) << "its icon is not packed: no picture";
    }
}

// Games are numbered from 0 in the log. Several problems in one file are joined with semicolons
// into a single line, as in gameWithoutItsElements, where leaving out the only game also leaves no
// games.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDeveloperFile,
    ::testing::Values(
        BadFile{"missing", nullptr, "Velmora.xml: missing", 0},
        BadFile{"empty", "", "Velmora.xml: not XML (No document element found", 0},
        BadFile{"notXml", "name,bundleid\nA,b\n", "Velmora.xml: not XML", 0},
        BadFile{"unclosed", "<games><game><name>A</name>", "Velmora.xml: not XML", 0},
        BadFile{"noGames", "<?xml version=\"1.0\"?><games></games>", "Velmora.xml: no games", 0},
        BadFile{"gameWithoutItsElements", "<games><game><title>A</title></game></games>",
                "game 0 lacks \"name\"; left out; no games", 0},
        BadFile{"oneGameLacksAnElement",
                "<games><game><name>A</name><appid>1</appid></game>"
                "<game><name>Kept</name><bundleid>com.kept</bundleid><appid>2</appid></game></games>",
                "game 0 lacks \"bundleid\"; left out", 1}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// The most memory this process has held at once, in bytes.
long PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    // The line looks like "VmHWM:   2048 kB". Cutting the six characters of the label leaves the
    // number, std::stol skips the blanks before it and stops at the unit, and 2048 * 1024 gives
    // 2097152 bytes.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) * 1024;
    // No such line was found, which is also the result when the file can't be opened.
    return -1;
}

// A huge developer file used to be read whole before its size was checked: 1 GB took 2 GB of memory
// and seconds before the first frame. It is refused by its size, before a byte of it is held.
TEST_F(PromotionPanel, AHugeDeveloperFileIsRefusedBeforeItIsRead) {
    TempDataFolder assets;
    std::filesystem::create_directories(assets / "CrossPromotion/Developers");
    const auto huge = assets / "CrossPromotion/Developers/Velmora.xml";
    // Starts like a real developer file, so its beginning gives no reason to refuse it; the rest
    // is added as zero bytes by the resize.
    WriteFile(huge, "<games>");
    std::filesystem::resize_file(huge, 256u << 20);  // sparse: no disk, but 256 MB to anyone who reads it
    const auto roots = engine::Resources::Roots();
    engine::Resources::SetRoots({assets.path()});
    // In a child, whose peak memory starts at what it holds when it is made.
    const bool small = RunInChildProcess([] {
        // A process's peak never goes down, so only its growth from here on says anything about
        // this read.
        const long before = PeakResidentBytes();
        Views v = MakePanel(promo::Developers::Velmora, promo::Promo::Banner);
        Run(2);
        // The limit is 256 * 1024 = 262144 bytes, a 1024th of this file. Refusal means one log
        // line, an empty list and a hidden panel together.
        const bool refused = LogLinesContaining("Velmora.xml: larger than 262144 bytes") == 1 &&
                             promo::Tarn_CrossPromotion::PromoGames.empty() && !v.whole->isShown();
        // The verdict leaves the child as its exit code, since a failed expectation there would
        // not reach the parent's results. _exit skips exit handlers and the flushing of buffers
        // copied from the parent. The 32 MB allowance covers the panel's own work and is far below
        // the 256 MB a full read would take.
        _exit(refused && PeakResidentBytes() - before < (32l << 20) ? 0 : 1);
    });
    // Put back before the check, so the real asset folders are in place again whatever the result.
    engine::Resources::SetRoots(roots);
    EXPECT_TRUE(small) << "the file was read, or not refused with one log line";
}

// At most 100 games are read from a developer file; the 101st and later are left out and said so.
TEST(DeveloperFileLimit, ReadsAHundredGamesAndLeavesOutTheRest) {
    // One below the limit, exactly on it and one above, so a comparison that is off by one shows
    // on either side.
    for (const std::size_t listed : {std::size_t{99}, promo::kDeveloperFileMaxGames, promo::kDeveloperFileMaxGames + 1}) {
        SCOPED_TRACE(listed);
        std::string file = "<games>";
        // Each game has all three of its elements, so the limit is the only reason for one to be
        // left out.
        for (std::size_t i = 0; i < listed; ++i)
            file += "<game><name>G" + std::to_string(i) + "</name><bundleid>b</bundleid><appid>1</appid></game>";
        file += "</games>";
        const promo::DeveloperFile read = promo::ReadDeveloperFile(file);
        ASSERT_EQ(read.games.size(), std::min(listed, promo::kDeveloperFileMaxGames));
        // The last name shows which games were kept: 99 listed end at G98, and 101 listed end at
        // G99, with G100 dropped from the end.
        EXPECT_EQ(read.games.back().name, "G" + std::to_string(read.games.size() - 1));
        // Exactly 100 games is still no problem; the message appears from 101 on.
        EXPECT_EQ(read.problem, listed > promo::kDeveloperFileMaxGames ? "more than 100 games; the rest are left out" : "");
    }
}

// A game's name is the whole text of its element, however the file writes it.
struct NameText {
    const char* name;
    const char* element;  // the "name" element as written in the file
    const char* read;
};
void PrintTo(const NameText& c, std::ostream* os) { *os << c.name; }

class DeveloperFileNames : public ::testing::TestWithParam<NameText> {};

TEST_P(DeveloperFileNames, AreTheWholeTextOfTheirElement) {
    const std::string file = std::string("<games><game>") + GetParam().element +
                             "<bundleid>com.a</bundleid><appid>1</appid></game></games>";
    const promo::DeveloperFile read = promo::ReadDeveloperFile(file);
    // Printing the problem tells why the game was left out, should this fail.
    ASSERT_EQ(read.games.size(), 1u) << read.problem;
    EXPECT_EQ(read.games[0].name, GetParam().read);
    EXPECT_EQ(read.problem, "");
}

// In cdataPiece the name comes in three pieces, "Glam ", "<Night>" and " Out", and in markedUpWord
// the middle piece sits in a nested element; reading only the first piece would cut both short. An
// empty name element is accepted as "", unlike an absent one, which makes the reader leave the
// game out.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeveloperFileNames,
    ::testing::Values(NameText{"plain", "<name>Runway Rush</name>", "Runway Rush"},
                      NameText{"entity", "<name>Glam &amp; Go</name>", "Glam & Go"},
                      NameText{"cdataPiece", "<name>Glam <![CDATA[<Night>]]> Out</name>", "Glam <Night> Out"},
                      NameText{"markedUpWord", "<name>Bridal <b>Boutique</b>!</name>", "Bridal Boutique!"},
                      NameText{"empty", "<name/>", ""}),
    [](const ::testing::TestParamInfo<NameText>& info) { return std::string(info.param.name); });

}  // namespace
