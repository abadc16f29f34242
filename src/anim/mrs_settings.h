// The settings of the move, rotate and scale animator, one record per channel, filled from scene data.
// Ease and loop values are handed to the tweening facility by their value names. A record the scene does
// not fill holds zeros: start flag `no`, `linear`, loop `none`, every flag off, every vector and time 0.
#pragma once

#include <array>
#include <string_view>

#include "engine/field_codec.h"
#include "engine/math.h"

namespace anim {

// Whether a channel starts by itself when the animator comes alive.
enum class StartFlag { no, yes };
constexpr auto EnumNames(StartFlag) { return std::array<std::string_view, 2>{"no", "yes"}; }

enum class EaseType { linear, spring, easeOutBack, easeInBack, easeInBounce, easeOutBounce, easeOutElastic, easeInElastic };
constexpr auto EnumNames(EaseType) {
    return std::array<std::string_view, 8>{"linear",       "spring",        "easeOutBack",    "easeInBack",
                                           "easeInBounce", "easeOutBounce", "easeOutElastic", "easeInElastic"};
}

enum class LoopType { none, loop, pingPong };
constexpr auto EnumNames(LoopType) { return std::array<std::string_view, 3>{"none", "loop", "pingPong"}; }

enum class RotationType { angle, rotations };
constexpr auto EnumNames(RotationType) { return std::array<std::string_view, 2>{"angle", "rotations"}; }

// The pause before each repetition of a channel's looping tween, as the delay routine reads it.
struct RepeatDelayPlan {
    bool ignoreTimeScale = false;
    bool fixed = false;
    float fixedValue = 0;
    bool random = false;
    float minValue = 0, maxValue = 0;
    float duration = 0;  // one run of the tween
};

struct MovementProperties {
    using MoveNow = StartFlag;
    using EaseType = anim::EaseType;
    using LoopType = anim::LoopType;

    MoveNow moveNow = MoveNow::no;
    EaseType easeType = EaseType::linear;
    LoopType loopType = LoopType::none;
    bool moveFrom = false;
    bool fromCurrentPosition = false;
    engine::Vec3 moveFromPosition{};
    engine::Vec3 moveToPosition{};
    float moveTime = 0;
    bool isLocal = false;
    bool ignoreTimeScale = false;
    bool fixMoveDelay = false;
    float fixMoveDelayValue = 0;
    bool randomMoveDelay = false;
    float minMoveDelayValue = 0;
    float maxMoveDelayValue = 0;

    // Editor change handlers: switching one delay kind on switches the other off.
    void OnFixChange() { randomMoveDelay = false; }
    void OnRandomChange() { fixMoveDelay = false; }
    RepeatDelayPlan DelayPlan() const {
        return {ignoreTimeScale, fixMoveDelay, fixMoveDelayValue, randomMoveDelay, minMoveDelayValue, maxMoveDelayValue, moveTime};
    }
};

struct RotationProperties {
    using RotateNow = StartFlag;
    using EaseType = anim::EaseType;
    using LoopType = anim::LoopType;
    using RotationType = anim::RotationType;

    RotateNow rotateNow = RotateNow::no;
    EaseType easeType = EaseType::linear;
    LoopType loopType = LoopType::none;
    RotationType rotationType = RotationType::angle;
    engine::Vec3 rotationAngle{};
    float rotationTime = 0;
    bool isLocal = false;
    bool ignoreTimeScale = false;
    bool fixRotationDelay = false;
    float fixRotationDelayValue = 0;
    bool randomRotationDelay = false;
    float minRotationDelayValue = 0;
    float maxRotationDelayValue = 0;

    void OnFixChange() { randomRotationDelay = false; }
    void OnRandomChange() { fixRotationDelay = false; }
    RepeatDelayPlan DelayPlan() const {
        return {ignoreTimeScale,     fixRotationDelay,      fixRotationDelayValue, randomRotationDelay,
                minRotationDelayValue, maxRotationDelayValue, rotationTime};
    }
};

struct ScaleProperties {
    using ScaleNow = StartFlag;
    using EaseType = anim::EaseType;
    using LoopType = anim::LoopType;

    ScaleNow scaleNow = ScaleNow::no;
    EaseType easeType = EaseType::linear;
    LoopType loopType = LoopType::none;
    bool fromTo = false;
    engine::Vec3 scaleFrom{};
    engine::Vec3 scaleTo{};
    float scaleTime = 0;
    bool isLocal = false;  // passed with the request; a scale is always the object's local scale
    bool ignoreTimeScale = false;
    bool fixScaleDelay = false;
    float fixScaleDelayValue = 0;
    bool randomScaleDelay = false;
    float minScaleDelayValue = 0;
    float maxScaleDelayValue = 0;

    void OnFixChange() { randomScaleDelay = false; }
    void OnRandomChange() { fixScaleDelay = false; }
    RepeatDelayPlan DelayPlan() const {
        return {ignoreTimeScale, fixScaleDelay, fixScaleDelayValue, randomScaleDelay, minScaleDelayValue, maxScaleDelayValue, scaleTime};
    }
};

void Describe(engine::RecordBuilder<MovementProperties>& r);
void Describe(engine::RecordBuilder<RotationProperties>& r);
void Describe(engine::RecordBuilder<ScaleProperties>& r);

}  // namespace anim
