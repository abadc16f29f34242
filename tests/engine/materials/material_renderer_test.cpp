// Renderers and materials: scene data shares one asset per material name, a renderer's own copies can be
// retextured without touching the asset (as a level retextures its character), and the "_MainTex" quad
// is drawn where the object stands.
#include <SDL_image.h>

#include "engine/log.h"
#include "engine/materials/material_renderer.h"
#include "engine/render/offscreen_fixture.h"
#include "engine/render/text_rasterizer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene_loader.h"
#include "engine/world.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Loads scenes from JSON text for the tests that look at material sharing and need no drawing.
class MaterialTest : public testing_support::EngineTest {
protected:
    SceneObject* Load(const char* text) {
        SceneBuild build = SceneLoader::Build(nlohmann::json::parse(text));
        // A function that returns a value can't use ASSERT, so a bad scene is recorded as a
        // failure and loading goes on; at(0) then throws if there is no root at all.
        EXPECT_TRUE(build.problems.empty()) << (build.problems.empty() ? "" : build.problems.front());
        return World::Get().AddRoot(std::move(build.roots.at(0)));
    }
};

// Girl_Body is described in full once, by the first renderer, and named by a plain string
// everywhere else. The Hidden child starts inactive so that a search over active parts can be seen
// to skip it.
constexpr const char* kGirl = R"({"objects":[{"name":"Girl","components":[
      {"type":"SkinnedMeshRenderer","materials":[
        {"name":"Girl_Body","textures":{"_MainTex":"levels/skin0.png"}},
        {"name":"Girl_Hair","textures":{"_MainTex":"levels/hair.png"}}]},
      {"type":"MeshRenderer","materials":["Girl_Body"]}],
    "children":[
      {"name":"Arm","components":[{"type":"MeshRenderer","materials":["Girl_Body"]}]},
      {"name":"Hidden","shown":false,"components":[{"type":"SkinnedMeshRenderer","materials":["Girl_Body"]}]}]}]})";

TEST_F(MaterialTest, SceneDataSharesOneAssetPerName) {
    SceneObject* girl = Load(kGirl);
    auto* skinned = girl->FindComponent<SkinnedMeshRenderer>();
    auto* mesh = girl->FindComponent<MeshRenderer>();
    ASSERT_EQ(skinned->sharedMaterials.size(), 2u);
    // Compares pointers, not contents: both renderers and the library must hold the very same
    // asset.
    EXPECT_EQ(skinned->sharedMaterials[0], mesh->sharedMaterials[0]);
    EXPECT_EQ(skinned->sharedMaterials[0], MaterialLibrary::Find("Girl_Body"));
    EXPECT_EQ(skinned->sharedMaterials[1]->GetTexture("_MainTex")->path, "levels/hair.png");
    EXPECT_EQ(mesh->sharedMaterials[0]->GetTexture("_Missing"), nullptr);
    EXPECT_FALSE(skinned->hasOwnMaterials());

    // A second scene declares the same name with another texture. The first declaration wins, and
    // the conflict is logged.
    SceneObject* other = Load(R"({"objects":[{"components":[{"type":"MeshRenderer","materials":[
        {"name":"Girl_Body","textures":{"_MainTex":"levels/other.png"}}]}]}]})");
    EXPECT_EQ(other->FindComponent<MeshRenderer>()->sharedMaterials[0], mesh->sharedMaterials[0]);
    // Checks the very last log line, so nothing that logs may be added between the load and this
    // check.
    EXPECT_NE(LogLines().back().find("Girl_Body is declared again"), std::string::npos);

    // Two faults in one list, a material without a name and the unknown key "shine". A count of 2
    // shows that the build goes on after the first.
    SceneBuild bad = SceneLoader::Build(nlohmann::json::parse(
        R"({"objects":[{"components":[{"type":"MeshRenderer","materials":[{"textures":{}}, {"name":"X","shine":1}]}]}]})"));
    ASSERT_EQ(bad.problems.size(), 2u);
}

// What a level does to dress its character in the chosen skin: every "_Body" material of the renderers
// on the object and its active descendants, skinned ones first, gets the texture.
void Retexture(SceneObject& root, const Sprite& skin) {
    // Renderers are gathered by type in two lists because the order matters: all skinned ones are
    // handled before any plain one.
    std::vector<SkinnedMeshRenderer*> skinned;
    root.FindComponentsBelow(skinned);
    std::vector<MeshRenderer*> meshes;
    root.FindComponentsBelow(meshes);
    auto apply = [&](MaterialRenderer* r) {
        // Asking for materials() is what gives the renderer its own copies, of all its materials
        // and not only the matching ones. SetTexture therefore never reaches the shared asset,
        // even though the call looks the same.
        for (const MaterialPtr& m : r->materials())
            if (m->name().find("_Body") != std::string::npos) m->SetTexture("_MainTex", skin);
    };
    for (auto* r : skinned) apply(r);
    for (auto* r : meshes) apply(r);
}

TEST_F(MaterialTest, OwnCopiesChangeWithoutTouchingTheSharedAsset) {
    SceneObject* girl = Load(kGirl);
    // Loaded by name alone, so it relies on Girl_Body having been declared by the scene before it.
    SceneObject* bystander = Load(R"({"objects":[{"components":[{"type":"MeshRenderer","materials":["Girl_Body"]}]}]})");
    Retexture(*girl, {"levels/skin2.png"});

    auto* skinned = girl->FindComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(skinned->hasOwnMaterials());
    EXPECT_EQ(skinned->materials()[0]->GetTexture("_MainTex")->path, "levels/skin2.png");
    EXPECT_EQ(skinned->materials()[1]->GetTexture("_MainTex")->path, "levels/hair.png") << "no _Body in its name";
    EXPECT_EQ(girl->FindPath("Arm")->FindComponent<MeshRenderer>()->materials()[0]->GetTexture("_MainTex")->path,
              "levels/skin2.png");
    // Asks hasOwnMaterials() and not materials(), since the latter would create the copies whose
    // absence is being checked.
    EXPECT_FALSE(girl->FindPath("Hidden")->FindComponent<SkinnedMeshRenderer>()->hasOwnMaterials())
        << "inactive parts are left alone";
    EXPECT_EQ(MaterialLibrary::Find("Girl_Body")->GetTexture("_MainTex")->path, "levels/skin0.png");
    // Reads sharedMaterials for the same reason: looking must not give the bystander copies of its
    // own.
    EXPECT_EQ(bystander->FindComponent<MeshRenderer>()->sharedMaterials[0]->GetTexture("_MainTex")->path,
              "levels/skin0.png");
}

class MaterialDrawTest : public engine::testing::OffscreenEngineTest {
protected:
    void WritePng(const char* path, Image::Pixel colour) {
        // Every pixel has the same colour, so stretching the picture over the quad can't produce
        // mixed colours and the pixels can be counted exactly.
        SDL_Surface* s = MakeSurface(4, 4, [&](int, int) { return colour; });
        // The folders must exist first, as IMG_SavePNG does not create them.
        std::filesystem::create_directories((root_ / path).parent_path());
        IMG_SavePNG(s, (root_ / path).string().c_str());
        SDL_FreeSurface(s);
    }
};

TEST_F(MaterialDrawTest, DrawsTheMainTextureOfItsOwnCopyOnceItHasOne) {
    using engine::testing::kGreen;
    using engine::testing::kRed;
    WritePng("skins/red.png", kRed);
    WritePng("skins/green.png", kGreen);
    SceneObject* o = World::Get().CreateObject("Quad");
    // The position is the quad's centre: 10 with a size of 8 spans 6 to 14 on both axes.
    o->localOffset = {10, 10, 0};
    auto* r = o->AddComponent<MeshRenderer>();
    r->size = {8, 8};
    r->sharedMaterials = {MaterialLibrary::Declare("Quad_Body", {{"_MainTex", {"skins/red.png"}, nullptr}})};
    TextureCache textures(*renderer_);
    auto text = backend::CreateTextRasterizer(*renderer_, [](std::string_view path) { return Resources::Resolve(path); });
    const DrawContext context{*renderer_, textures, *text, 2.0f, {0, 0}};
    // Clears to black each time, so the second picture holds nothing left over from the first.
    auto draw = [&] {
        renderer_->BeginFrame({0, 0, 0, 1});
        r->Draw(context);
        return renderer_->ReadPixels();
    };
    // Canvas (6..14, 6..14) at scale 2: pixels (12..28, 12..28).
    EXPECT_EQ(CountIn(draw(), kRed, 12, 12, 28, 28), 16 * 16);
    // Up to here the quad was drawn from the shared asset. This call creates the renderer's own
    // copy, and the next frame must pick it up without any further step.
    r->materials()[0]->SetTexture("_MainTex", {"skins/green.png"});
    Image frame = draw();
    EXPECT_EQ(CountIn(frame, kGreen, 12, 12, 28, 28), 16 * 16);
    // Counts over the whole frame as well: the same 256 pixels as inside the quad means that no
    // green was drawn outside it.
    EXPECT_EQ(CountIn(frame, kGreen, 0, 0, kFrame.w, kFrame.h), 16 * 16);
}

}  // namespace
