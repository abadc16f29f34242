// Image: a sprite in a UI rect, tinted by its colour. Simple (stretched to the rect, or fitted with
// keepAspect), sliced (a nine-sliced panel using the sprite's borders, one canvas unit per texture
// pixel) or filled (a bar showing fillLevel of the picture from its fill origin). Without a sprite it
// fills its rect with the colour. Simple and filled images may keep the picture's aspect, fitted inside
// the rect or covering it (a full-screen background on any screen). The texture is looked up once per
// sprite path and shared. Simple and filled images may show only a part of the sprite (cropRect, in 0..1 of
// the sprite from its top-left), whose aspect then is the one kept.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/asset_ref.h"
#include "engine/ui/graphic.h"

namespace ui {

enum class DrawMode { simple, sliced, filled };
constexpr auto EnumNames(DrawMode) { return std::array<std::string_view, 3>{"simple", "sliced", "filled"}; }
enum class FillMethod { horizontal, vertical };
constexpr auto EnumNames(FillMethod) { return std::array<std::string_view, 2>{"horizontal", "vertical"}; }

class Image : public Graphic {
public:
    engine::Sprite sprite;
    // ("type" in scene data names the component, so the field is drawMode.)
    DrawMode drawMode = DrawMode::simple;
    FillMethod fillMethod = FillMethod::horizontal;
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    int fillOrigin = 0;
    float fillLevel = 1;  // 0..1
    bool keepAspect = false;  // fit the whole picture inside the rect
    bool coverAspect = false;     // keep the aspect but cover the whole rect, cropping the overflow (backgrounds)
    // The part of the sprite shown (x, y, w, h in 0..1 from the top-left); sliced images ignore it.
    engine::Rect cropRect{0, 0, 1, 1};
    // Drawn over the sprite, tinted by overlayColor (and the image's colour); none by default.
    engine::Sprite overlay;
    engine::Color overlayColor{};

    void SetFillLevel(float amount) { fillLevel = amount; }
    void SetSprite(std::string path) { sprite = {std::move(path)}; }

    void Draw(const engine::DrawContext& context) override;

private:
    // A sprite's texture, looked up once per path into `held`.
    static const engine::Texture* TextureOf(const engine::Sprite& sprite, const engine::DrawContext& context,
                                            engine::TexturePtr& held, std::string& heldPath);
    engine::TexturePtr texture_, overlayTexture_;
    std::string loadedPath_, overlayPath_;
};

// The part [0, 1] of a rect a fill shows, from the fill origin; for the source region and the destination.
engine::Rect FilledPart(const engine::Rect& whole, FillMethod method, int origin, float amount);
// The largest rect of the given aspect (width / height) centred in `area` (also the crop of a picture
// that covers a rect of that aspect).
engine::Rect FitAspect(const engine::Rect& area, float aspect);
// The texture pixels a crop (in 0..1 of the picture) shows, kept inside the picture; a crop that is not
// finite or leaves nothing to show falls back to the whole picture.
engine::Rect CropPixels(const engine::Rect& crop, engine::Size picture);

}  // namespace ui
