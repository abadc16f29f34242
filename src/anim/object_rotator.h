// ObjectRotator: spins its object about one local axis and keeps the other two angles it had on its
// first frame. The spin angle starts from `rotateDegree` (0 unless the scene sets it) and wraps at
// ±360, keeping its sign.
#pragma once

#include <array>
#include <string_view>

#include "engine/component.h"
#include "engine/math.h"

namespace anim {

enum class Axis { X, Y, Z };
constexpr auto EnumNames(Axis) { return std::array<std::string_view, 3>{"X", "Y", "Z"}; }

class ObjectRotator : public engine::Component {
public:
    Axis RotateAxis = Axis::X;
    float RotarSpeed = 0;  // degrees per second; negative spins the other way
    float rotateDegree = 0;
    engine::Vec3 OriginalRotate{};

    void Start() override;
    void Update() override;
};

}  // namespace anim
