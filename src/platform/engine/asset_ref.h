// References to files the renderer and the audio layer load on demand: a sprite (with the borders of a
// nine-sliced panel) and a sound clip. Scene data names them by resource path.
#pragma once

#include <string>

namespace engine {

struct Sprite {
    std::string path;
    // Nine-slice borders in texture pixels: left, top, right, bottom (all zero: a plain picture).
    float borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;
    bool empty() const { return path.empty(); }
    bool operator==(const Sprite&) const = default;
};

struct AudioClipRef {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const AudioClipRef&) const = default;
};

}  // namespace engine
