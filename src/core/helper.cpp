// Unlocking in the save record and body retexturing.
#include "core/helper.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ads/tarn_ads_manager.h"
#include "core/save_data.h"
#include "core/save_load.h"
#include "engine/materials/material_renderer.h"
#include "engine/object.h"

namespace core {

namespace {

// Every entry of each list false (unlocked), first list first; empty and missing lists stay as they are.
template <class... Lists>
void UnlockLists(Lists&... lists) {
    ((std::fill(lists.begin(), lists.end(), false)), ...);
}

// Collects the renderers of one type and sets the texture on the materials whose name contains
// "_Body" anywhere, in exactly this case: "Girl_Body_2" matches, "Girl_body" does not. Empty
// material slots are skipped.
template <class Renderer>
void RetextureBodies(engine::SceneObject& object, const engine::Sprite& texture) {
    std::vector<Renderer*> renderers;
    object.FindComponentsBelow<Renderer>(renderers);
    for (Renderer* renderer : renderers)
        for (const engine::MaterialPtr& material : renderer->materials())
            if (material && material->name().find("_Body") != std::string::npos)
                material->SetTexture("_MainTex", texture);
}

}  // namespace

void Helper::RemoveAds() {
    // The flag goes into the held record first and the save comes last, so that the file receives
    // it.
    SaveData::Instance().RemoveAds = true;
    ads::Tarn_AdsManager::RemoveAdvertisements();
    Tarn_SaveLoad::SaveProgress();
}

void Helper::UnlockAllLevels(std::int32_t _levels) {
    SaveData::Instance().LevelsUnlocked = _levels;
    Tarn_SaveLoad::SaveProgress();
}

void Helper::UnlockAllPlayers() {
    // The entries are changed through references, so the held list itself is unlocked and keeps
    // its length. Without a list there is nothing to unlock, yet the save still runs.
    if (auto& players = SaveData::Instance().Players)
        for (PlayerProps& player : *players) player.isLocked = false;
    Tarn_SaveLoad::SaveProgress();
}

void Helper::UnlockCommonItems() {
    // The pointer is tested because a record can be built with null parts; in that case only the
    // save happens.
    if (auto& c = SaveData::Instance().commonItems)
        UnlockLists(c->crownUnlocked, c->eyeShadesUnlocked, c->glassesUnlocked, c->purseUnlocked, c->shoesUnlocked,
                    c->petsUnlocked);
    Tarn_SaveLoad::SaveProgress();
}

void Helper::UnlockFashionItems() {
    if (auto& f = SaveData::Instance().fashionStyleItems)
        UnlockLists(f->hairsUnlocked, f->earringsUnlocked, f->necklessUnlocked, f->longDressUnlocked,
                    f->shortDressUnlocked, f->longJeansUnlocked, f->shortJeansUnlocked);
    Tarn_SaveLoad::SaveProgress();
}

void Helper::UnlockRedCarpetItems() {
    // These lists carry the same names as those of the fashion mode but belong to a record of
    // their own, so unlocking one mode leaves the other as it was.
    if (auto& r = SaveData::Instance().redCarpetStyleItems)
        UnlockLists(r->hairsUnlocked, r->earringsUnlocked, r->necklessUnlocked, r->longDressUnlocked,
                    r->shortDressUnlocked, r->longJeansUnlocked, r->shortJeansUnlocked);
    Tarn_SaveLoad::SaveProgress();
}

void Helper::UnlockIndianItems() {
    // This mode has four lists only, with none for short dresses or jeans.
    if (auto& i = SaveData::Instance().indianStyleItems)
        UnlockLists(i->hairsUnlocked, i->earringsUnlocked, i->necklessUnlocked, i->longDressUnlocked);
    Tarn_SaveLoad::SaveProgress();
}

void Helper::SetTextures(engine::SceneObject* refObject, const engine::Sprite& refTextures) {
    if (!refObject) return;
    // The renderer type is a template argument, so each kind of renderer needs its own pass over
    // the object.
    RetextureBodies<engine::SkinnedMeshRenderer>(*refObject, refTextures);
    RetextureBodies<engine::MeshRenderer>(*refObject, refTextures);
}

}  // namespace core
