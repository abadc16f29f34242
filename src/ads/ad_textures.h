// Native ad pictures as textures the UI can draw. Each picture is uploaded once and shared for as long as
// the ad keeps it; without a renderer (tests without media) there is no texture.
#pragma once

#include "engine/render/renderer.h"
#include "standins/korvo/native_ad.h"

namespace ads {

engine::TexturePtr AdTexture(const korvo::Texture& picture);

}  // namespace ads
