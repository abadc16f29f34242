// References to files the renderer and the audio layer load on demand: a sprite (with the borders of a
// nine-sliced panel) and a sound clip. Scene data names them by resource path; a sprite made at run time
// from a picture (a downloaded icon) holds that picture instead.
#pragma once

#include <memory>
#include <string>

namespace backend {
class Texture;
}  // namespace backend

namespace engine {

using backend::Texture;

struct Sprite {
    std::string path;
    // Nine-slice borders in texture pixels: left, top, right, bottom (all zero: a plain picture).
    float borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;
    // A picture made at run time, drawn whole; `path` then only says where it came from.
    std::shared_ptr<Texture> texture;
    bool empty() const { return path.empty() && !texture; }
    bool operator==(const Sprite&) const = default;
};

struct AudioClipRef {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const AudioClipRef&) const = default;
};

}  // namespace engine
