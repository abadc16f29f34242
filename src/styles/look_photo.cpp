// The photo of the final look.
#include "styles/look_photo.h"

#include <chrono>
#include <ctime>

#include "engine/log.h"
#include "engine/registry.h"
#include "engine/services.h"
#include "engine/storage/pictures.h"
#include "engine/ui/scene_renderer.h"

namespace styles {

namespace {
// Saves a picture of the scene without the listed UI layers and tells the player how it went.
// Photo draws one frame with those layers left out, reads the pixels back and stores them as a PNG
// named with the local time. The stamp counts whole seconds, so two photos within one second ask
// for the same name.
std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}
}  // namespace

void LookPhoto::Photo() {
    engine::Renderer* renderer = engine::Services::Get().renderer;
    // The label is optional, so a failure is logged even where no text can show it.
    auto say = [this](const std::string& line) {
        engine::Log(line);
        if (savedText) savedText->SetText(line);
    };
    if (!renderer) {
        say("Photo not saved: nothing draws the scene here");
        return;
    }
    std::vector<engine::SceneObject*> leftOut;
    for (const ObjectRef& layer : hideInPhoto)
        if (layer) leftOut.push_back(layer.get());
    ui::SceneRenderer::RenderFrameWithout(leftOut);
    // Read straight after the special frame, since an ordinary frame drawn in between would bring
    // the controls back into the picture.
    const engine::Image picture = renderer->ReadPixels();

    const storage::SavedPicture saved = storage::SavePng(picture, fileName + "-" + TimeStamp());
    if (saved.failure) {
        say("Photo not saved: " + *saved.failure);
        return;
    }
    // Set after the failure test, so a failed attempt leaves the path of the previous photo.
    lastPhoto = saved.path.string();
    // The log keeps the whole path; the player reads the folder as she knows it and the file's name.
    engine::Log("Photo saved to " + lastPhoto);
    if (savedText)
        savedText->SetText("Photo saved in " + storage::PicturesFolderName() + ": " + saved.path.filename().string());
}

STYLEDUEL_COMPONENT(LookPhoto) {
    t.Field("hideInPhoto", &LookPhoto::hideInPhoto);
    t.Field("fileName", &LookPhoto::fileName);
    t.Field("savedText", &LookPhoto::savedText);
    t.Field("lastPhoto", &LookPhoto::lastPhoto);
    t.Method("Photo", &LookPhoto::Photo);
}

}  // namespace styles
