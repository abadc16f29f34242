// One running tween: moves, rotates or scales one object from where it stood when the tween began to a
// target, over a duration, along an ease curve, once, looping or back and forth, with an optional pause
// in game seconds before each repetition. Tweens belong to the facility (tweens.h); callers keep
// TweenHandles, which read empty once the tween ends, is removed or superseded, or its object is gone.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween/ease.h"

namespace engine {

enum class TweenKind { move, rotate, scale };
constexpr auto EnumNames(TweenKind) { return std::array<std::string_view, 3>{"move", "rotate", "scale"}; }

// none: plays once; loop: starts again from the start after each run; pingPong: runs there and back.
enum class LoopMode { none, loop, pingPong };
constexpr auto EnumNames(LoopMode) { return std::array<std::string_view, 3>{"none", "loop", "pingPong"}; }

// The loop mode of that name; an unknown name is logged once and plays once.
LoopMode LoopModeByName(std::string_view name);

// What a request asks for besides the target. Ease and loop are value names as scene data gives them.
struct TweenSettings {
    float duration = 1;              // seconds of one run
    bool isLocal = false;            // move/rotate: local values, not world ones (a scale is always local)
    bool ignoreTimeScale = false;    // advances with real time, unaffected by the time scale
    std::string_view ease = "linear";
    std::string_view loop = "none";
};

class Tween {
public:
    TweenKind kind() const { return kind_; }
    SceneObject* object() const { return object_.get(); }
    Vec3 from() const { return from_; }
    Vec3 target() const { return target_; }
    float duration() const { return duration_; }
    bool isLocal() const { return isLocal_; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    Ease ease() const { return ease_; }
    LoopMode loop() const { return loop_; }

    // Pause in game seconds before each repetition of a looping tween (none when 0 or less). Written
    // while the tween runs, it applies from the next repetition on.
    float repeatDelay() const { return repeatDelay_; }
    void SetRepeatDelay(float seconds) { repeatDelay_ = seconds; }

    // Seconds into the current run; true while a pingPong tween is on its way back; true while pausing.
    float elapsed() const { return elapsed_; }
    bool returning() const { return returning_; }
    bool pausing() const { return pauseLeft_ > 0; }

    const Lifetime& GetLifetime() const { return lifetime_; }

    // Built by the facility only.
    Tween(TweenKind kind, SceneObject& object, Vec3 target, const TweenSettings& settings);

private:
    friend class Tweens;
    // Moves the tween on by one frame; false once a tween that plays once has reached its target.
    bool Advance(float tweenSeconds, float gameSeconds);
    Vec3 Read() const;
    void Write(Vec3 value) const;
    void Show(float progress) const;

    TweenKind kind_;
    Handle<SceneObject> object_;
    Vec3 from_, target_;
    float duration_;
    bool isLocal_, ignoreTimeScale_;
    Ease ease_;
    LoopMode loop_;
    float repeatDelay_ = 0;
    float elapsed_ = 0;
    float pauseLeft_ = 0;
    bool returning_ = false;
    std::int64_t startFrame_;
    Lifetime lifetime_;
};

// A weak reference to a tween, empty once the tween is gone or its object is destroyed.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween* tween) : handle_(tween) {}
    Tween* get() const {
        Tween* t = handle_.get();
        return t && t->object() ? t : nullptr;
    }
    Tween* operator->() const { return get(); }
    Tween& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const TweenHandle& o) const { return get() == o.get(); }

private:
    Handle<Tween> handle_;
};

}  // namespace engine
