// Unlock operations on the held save record (each saved at once) and the body retexturing of characters.
#include "core/helper.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/save_data.h"
#include "core/save_load.h"
#include "engine/log.h"
#include "engine/materials/material_renderer.h"
#include "engine/world.h"
#include "support/engine_fixture.h"
#include "support/temp_data_folder.h"

namespace {

// What is on disk after the operation: the store reads it back into a fresh record.
core::SaveData& Reloaded() {
    // Wiping the record in memory first means that whatever the caller sees came from the load. It
    // is the same instance, so references to the record taken earlier see the reloaded values too.
    core::SaveData::Instance() = core::SaveData();
    core::Tarn_SaveLoad::LoadProgress();
    return core::SaveData::Instance();
}

// In these lists true means still locked, although the fields are named Unlocked; unlocking turns
// entries to false.
std::vector<bool> Locked(std::size_t n) { return std::vector<bool>(n, true); }

struct UnlockCase {
    const char* name;
    void (*unlock)();
    // Both functions return pointers into the record they are given, so they must be called on the
    // reloaded record for the checks to reflect the disk.
    std::function<std::vector<std::vector<bool>*>(core::SaveData&)> lists;
    std::function<std::vector<std::vector<bool>*>(core::SaveData&)> untouched;
};

class HelperUnlockTest : public ::testing::TestWithParam<UnlockCase> {
protected:
    TempDataFolder folder;
};

// This and the three functions below return addresses of the record's own vectors, so one walk can
// fill the lists and another can check them. The order inside each function has to stay the same
// between the two walks, as a list's expected length depends on its position.
std::vector<std::vector<bool>*> Common(core::SaveData& d) {
    auto& c = *d.commonItems;
    return {&c.crownUnlocked, &c.eyeShadesUnlocked, &c.glassesUnlocked, &c.purseUnlocked, &c.shoesUnlocked, &c.petsUnlocked};
}
std::vector<std::vector<bool>*> Fashion(core::SaveData& d) {
    auto& f = *d.fashionStyleItems;
    return {&f.hairsUnlocked,     &f.earringsUnlocked,  &f.necklessUnlocked,  &f.longDressUnlocked,
            &f.shortDressUnlocked, &f.longJeansUnlocked, &f.shortJeansUnlocked};
}
std::vector<std::vector<bool>*> RedCarpet(core::SaveData& d) {
    auto& r = *d.redCarpetStyleItems;
    return {&r.hairsUnlocked,     &r.earringsUnlocked,  &r.necklessUnlocked,  &r.longDressUnlocked,
            &r.shortDressUnlocked, &r.longJeansUnlocked, &r.shortJeansUnlocked};
}
std::vector<std::vector<bool>*> Indian(core::SaveData& d) {
    auto& i = *d.indianStyleItems;
    return {&i.hairsUnlocked, &i.earringsUnlocked, &i.necklessUnlocked, &i.longDressUnlocked};
}

TEST_P(HelperUnlockTest, UnlocksEveryEntryOfItsListsOnlyAndSaves) {
    const UnlockCase& c = GetParam();
    core::SaveData& data = core::SaveData::Instance();
    std::size_t n = 1;
    // The 24 lists are numbered from 1 across the four groups. Fashion's first list is the seventh
    // and gets 7 % 4 = 3 entries. Every group ends up with some non-empty lists, so the loops over
    // entries below have something to check.
    for (auto lists : {Common(data), Fashion(data), RedCarpet(data), Indian(data)})
        for (auto* list : lists) *list = Locked(n++ % 4);  // lengths 1, 2, 3 and 0: an empty list stays empty
    // The locked state goes to disk before the unlock. An unlock that changed memory only would
    // then be undone by Reloaded, and the check for unlocked entries would fail.
    core::Tarn_SaveLoad::SaveProgress();
    c.unlock();
    core::SaveData& saved = Reloaded();
    // Counting restarts at 1 and walks the groups in the filling order, which gives each list the
    // length it was made with. The entry loops alone would pass on a list that had been emptied.
    std::size_t expected = 1;
    for (auto lists : {Common(saved), Fashion(saved), RedCarpet(saved), Indian(saved)})
        for (auto* list : lists) EXPECT_EQ(list->size(), expected++ % 4) << c.name << ": a list changed length";
    for (auto* list : c.lists(saved))
        for (bool locked : *list) EXPECT_FALSE(locked) << c.name;
    for (auto* list : c.untouched(saved))
        for (bool locked : *list) EXPECT_TRUE(locked) << c.name << " reached another mode's lists";
}

// Each case names the next group as untouched, and the last wraps round to Common, so every group
// is checked once as the target and once as the bystander.
INSTANTIATE_TEST_SUITE_P(
    Lists, HelperUnlockTest,
    ::testing::Values(UnlockCase{"Common", &core::Helper::UnlockCommonItems, Common, Fashion},
                      UnlockCase{"Fashion", &core::Helper::UnlockFashionItems, Fashion, RedCarpet},
                      UnlockCase{"RedCarpet", &core::Helper::UnlockRedCarpetItems, RedCarpet, Indian},
                      UnlockCase{"Indian", &core::Helper::UnlockIndianItems, Indian, Common}),
    [](const auto& info) { return std::string(info.param.name); });

class HelperTest : public testing_support::EngineTest {
protected:
    TempDataFolder folder;
};

TEST_F(HelperTest, UnlockAllPlayersUnlocksEveryEntryOnDiskAndLeavesAnEmptyListEmpty) {
    for (std::size_t count : {3u, 0u}) {
        *core::SaveData::Instance().Players = std::vector<core::PlayerProps>(count, core::PlayerProps(true));
        // One of the three entries starts out different, so the unlock has to cope with a mixed
        // list. The test on count keeps index 1 from being used on the empty list.
        if (count) (*core::SaveData::Instance().Players)[1] = core::PlayerProps(false);
        core::Helper::UnlockAllPlayers();
        const auto& players = *Reloaded().Players;
        ASSERT_EQ(players.size(), count);
        for (const auto& p : players) EXPECT_FALSE(p.isLocked);
    }
}

TEST_F(HelperTest, UnlockAllLevelsSetsTheCountExactlyEvenWhenLower) {
    // Starting above the requested number tells setting from raising: keeping the larger of 20 and
    // 12 would leave 20 and fail.
    core::SaveData::Instance().LevelsUnlocked = 20;
    core::Helper::UnlockAllLevels(12);
    EXPECT_EQ(Reloaded().LevelsUnlocked, 12);
}

TEST_F(HelperTest, RemoveAdsSetsAndSavesTheFlagWithNoAdShowing) {
    core::Helper::RemoveAds();
    EXPECT_TRUE(Reloaded().RemoveAds);
    EXPECT_TRUE(LogHasLineStartingWith("MyAdsManager Instance Not Found !")) << "the facade had no manager to hide a banner";
}

TEST_F(HelperTest, SetTexturesChangesOnlyBodyMaterialsOfTheRenderersOwnCopies) {
    using engine::MaterialLibrary;
    using engine::Sprite;
    engine::SceneObject* girl = engine::World::Get().CreateObject("Girl");
    engine::SceneObject* body = engine::World::Get().CreateObject("Body", girl);
    engine::SceneObject* hidden = engine::World::Get().CreateObject("Hidden", girl);
    hidden->SetShown(false);
    auto* skinned = body->AddComponent<engine::SkinnedMeshRenderer>();
    // Two materials on one renderer show that the choice is made per material by name, not per
    // renderer: slot 0 is retextured and slot 1 keeps its hair.
    skinned->sharedMaterials = {MaterialLibrary::Declare("Girl_Body", {{"_MainTex", Sprite{"skin/light.png"}, {}}}),
                                MaterialLibrary::Declare("Girl_Hair", {{"_MainTex", Sprite{"hair/brown.png"}, {}}})};
    auto* mesh = girl->AddComponent<engine::MeshRenderer>();
    mesh->sharedMaterials = {MaterialLibrary::Declare("Shadow_Body", {{"_MainTex", Sprite{"shadow.png"}, {}}})};
    auto* off = hidden->AddComponent<engine::MeshRenderer>();
    off->sharedMaterials = {MaterialLibrary::Declare("Spare_Body", {{"_MainTex", Sprite{"spare.png"}, {}}})};

    // One call on the root has to reach both the root's own mesh renderer and the skinned one on
    // its child.
    core::Helper::SetTextures(girl, Sprite{"skin/dark.png"});
    EXPECT_EQ(skinned->materials()[0]->GetTexture("_MainTex")->path, "skin/dark.png");
    EXPECT_EQ(skinned->materials()[1]->GetTexture("_MainTex")->path, "hair/brown.png");
    EXPECT_EQ(mesh->materials()[0]->GetTexture("_MainTex")->path, "skin/dark.png");
    // Spare_Body has a body name too, so only its hidden object can be what keeps it out.
    EXPECT_FALSE(off->hasOwnMaterials()) << "inactive descendants are left alone";
    // Find returns the library's material, which other renderers may share. Writing the new skin
    // there instead of into the renderer's copy would show up as dark.png here.
    EXPECT_EQ(MaterialLibrary::Find("Girl_Body")->GetTexture("_MainTex")->path, "skin/light.png")
        << "the shared asset keeps its texture";

    engine::SceneObject* bare = engine::World::Get().CreateObject("Bare");
    core::Helper::SetTextures(bare, Sprite{"skin/dark.png"});  // no renderers: nothing happens
    // A null root must be accepted as well; the test passes simply by getting through the call.
    core::Helper::SetTextures(nullptr, Sprite{"skin/dark.png"});
}

}  // namespace
