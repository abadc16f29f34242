// A small offscreen game for UI tests: a clean world, the media services on an offscreen frame, an asset
// root of its own (the game's font, test pictures), scenes built from inline JSON, taps in canvas units.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/load_context.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/render/offscreen_fixture.h"
#include "engine/resources.h"
#include "engine/scene_loader.h"
#include "engine/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"
#include "engine/world.h"
#include "support/engine_fixture.h"

namespace ui::testing {

using engine::testing::Pixel;

class UiTest : public testing_support::EngineTest {
public:  // helpers are public so that tables of cases can call them
    // A tenth of the reference: canvas unit 10 is output pixel 1.
    static constexpr engine::Size kOutput{108, 192};

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineTest::SetUp();
        PointerInput::Reset();
        savedRoots_ = engine::Resources::Roots();
        root_ = std::filesystem::temp_directory_path() /
                ("styleduel-ui-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        std::filesystem::create_directory_symlink("/usr/share/fonts/truetype/quicksand", root_ / "fonts");
        engine::Resources::SetRoots({root_});
        UseOutput(kOutput);
    }

    void TearDown() override {
        engine::Engine::Reset();
        PointerInput::Reset();
        media_.reset();
        engine::Resources::SetRoots(savedRoots_);
        std::filesystem::remove_all(root_);
        EngineTest::TearDown();
    }

    void UseOutput(engine::Size size) {
        media_.reset();
        media_ = engine::MediaStack::Offscreen(size);
        ASSERT_NE(media_, nullptr);
    }

    // Builds the scene's objects and brings them live; the scene must load without problems.
    void Load(const std::string& sceneJson) {
        const nlohmann::json doc = nlohmann::json::parse(sceneJson);
        engine::SceneBuild build = engine::SceneLoader::Build(doc);
        ASSERT_TRUE(build.problems.empty()) << ::testing::PrintToString(build.problems);
        engine::SceneLoader::SetShownTemplates(doc.value("templates", nlohmann::json::object()));
        for (auto& r : build.roots) engine::World::Get().AddRoot(std::move(r));
    }

    // Writes a registered field as the driver's set does.
    static void WriteField(engine::Component& component, const char* field, const nlohmann::json& value) {
        const engine::FieldInfo* info = component.typeInfo()->FindField(field);
        ASSERT_NE(info, nullptr) << field;
        engine::LoadContext context;
        engine::WriteField(component, *info, value, context);
        EXPECT_TRUE(context.problems.empty()) << ::testing::PrintToString(context.problems);
    }

    static engine::SceneObject& Find(std::string_view path) {
        engine::SceneObject* o = engine::World::Get().FindPath(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return *o;
    }
    template <class T>
    static T& Get(std::string_view path) {
        T* c = Find(path).FindComponent<T>();
        if (!c) ADD_FAILURE() << "no component on " << path;
        return *c;
    }

    // Output pixel of a canvas point (on the first canvas).
    static engine::Vec2 Screen(engine::Vec2 canvas) {
        for (const auto& root : engine::World::Get().roots())
            if (const Canvas* c = root->FindComponent<Canvas>()) return c->ScreenFromCanvas(canvas);
        ADD_FAILURE() << "no canvas";
        return canvas;
    }
    static engine::Vec2 CenterOf(std::string_view path) { return *Canvas::ScreenCenterOf(Find(path)); }

    // A tap at a canvas point, delivered by the next frame.
    void TapCanvas(engine::Vec2 canvas) {
        PointerInput::Tap(Screen(canvas));
        Step(1);
    }

    engine::Image Frame() {
        Step(1);
        return media_->renderer().ReadPixels();
    }
    // The frame pixel under a canvas point.
    static Pixel At(const engine::Image& frame, engine::Vec2 canvas) {
        const engine::Vec2 p = Screen(canvas);
        return frame.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // Writes a PNG under the test's asset root.
    void WritePng(const std::string& relative, int w, int h, const std::function<Pixel(int, int)>& pixel) {
        SDL_Surface* s = engine::testing::MakeSurface(w, h, pixel);
        std::filesystem::create_directories((root_ / relative).parent_path());
        ASSERT_EQ(IMG_SavePNG(s, (root_ / relative).string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    std::filesystem::path root_;
    std::unique_ptr<engine::MediaStack> media_;

private:
    std::vector<std::filesystem::path> savedRoots_;
};

using engine::testing::kBlack;
using engine::testing::kBlue;
using engine::testing::kGreen;
using engine::testing::kRed;
using engine::testing::kWhite;

}  // namespace ui::testing
