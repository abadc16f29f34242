// The photo of the final look: the stage and the girls without the controls, as a PNG in the pictures
// folder (here the test's own data folder), a second one beside the first with no temporary file left
// behind; the screen afterwards still shows its controls; no renderer means no photo.
#include "styles/look_photo.h"

#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "../engine/ui/ui_fixture.h"
#include "engine/ui/scene_renderer.h"
#include "engine/ui/text.h"
#include "support/temp_data_folder.h"

namespace ui::testing {
namespace {

// A red stage, a green girl in the middle and a blue control panel over the lower half.
constexpr const char* kEndScreen = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Stage", "rect": {"anchorFrom": [0, 0], "anchorTo": [1, 1], "size": [0, 0]},
   "components": [{"type": "Image", "color": "#ff0000"}]},
  {"name": "Girl", "rect": {"anchor": [0.5, 0.5], "size": [200, 400]},
   "components": [{"type": "Image", "color": "#00ff00"}]},
  {"name": "Controls", "rect": {"anchorFrom": [0, 0.5], "anchorTo": [1, 1], "size": [0, 0]},
   "components": [{"type": "Image", "color": "#0000ff"}],
   "children": [{"name": "Saved", "rect": {}, "components": [{"type": "Text"}]}]},
  {"name": "Camera", "components": [{"type": "LookPhoto", "hideInPhoto": [{"child": "../Controls"}],
    "fileName": "Look", "savedText": {"child": "../Controls/Saved"}}]}
]}]})";

class LookPhotoTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        data_ = std::make_unique<TempDataFolder>();
    }
    void TearDown() override {
        UiTest::TearDown();
        data_.reset();
    }
    styles::LookPhoto& Camera() { return Get<styles::LookPhoto>("Canvas/Camera"); }
    static Pixel PixelOf(SDL_Surface* png, int x, int y) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        const Pixel pixel{p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(rgba);
        return pixel;
    }
    std::unique_ptr<TempDataFolder> data_;
};

TEST_F(LookPhotoTest, SavesTheStageAndTheGirlWithoutTheControls) {
    Load(kEndScreen);
    Step(1);
    Camera().Photo();

    const std::filesystem::path photo = Camera().lastPhoto;
    ASSERT_FALSE(photo.empty()) << Get<ui::Text>("Canvas/Controls/Saved").text;
    EXPECT_EQ(photo.parent_path(), data_->path());
    EXPECT_TRUE(photo.filename().string().starts_with("Look-"));
    EXPECT_EQ(photo.extension(), ".png");
    // The player reads the folder by its everyday name and the file's own name, not a path as wide as the
    // ribbon; the log keeps the whole path.
    EXPECT_EQ(Get<ui::Text>("Canvas/Controls/Saved").text,
              "Photo saved in the game's data folder: " + photo.filename().string());

    SDL_Surface* png = IMG_Load(photo.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, kOutput.w);
    EXPECT_EQ(png->h, kOutput.h);
    EXPECT_EQ(PixelOf(png, 5, 180), kRed) << "the stage shows where the controls were";
    EXPECT_EQ(PixelOf(png, kOutput.w / 2, kOutput.h / 2 + 10), kGreen) << "the girl, over the controls' place";
    SDL_FreeSurface(png);

    // The screen itself keeps its controls.
    EXPECT_EQ(At(Frame(), {50, 1800}), kBlue);
    EXPECT_TRUE(Find("Canvas/Controls").isShown());

    // A second photo in the same second takes the next free name; no temporary file stays.
    Camera().Photo();
    EXPECT_NE(Camera().lastPhoto, photo.string());
    EXPECT_TRUE(std::filesystem::exists(photo));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data_->path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".picture")) << entry.path();
        files += entry.path().extension() == ".png";
    }
    EXPECT_EQ(files, 2);
}

TEST(LookPhotoWithoutRenderer, SaysSoAndWritesNothing) {
    engine::Engine::Reset();
    TempDataFolder data;
    auto* camera = engine::World::Get().CreateObject("Camera")->AddComponent<styles::LookPhoto>();
    camera->Photo();
    EXPECT_TRUE(camera->lastPhoto.empty());
    EXPECT_TRUE(LogHasLineStartingWith("Photo not saved"));
    EXPECT_TRUE(std::filesystem::is_empty(data.path()));
    engine::Engine::Reset();
}

}  // namespace
}  // namespace ui::testing
