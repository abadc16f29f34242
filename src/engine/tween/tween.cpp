#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/time.h"
#include "engine/tween/names.h"

namespace engine {
namespace {
// Frame steps summed in floats land a hair short of the duration; that hair still counts as the end.
constexpr float kEndSlack = 1e-5f;
}  // namespace

LoopMode LoopModeByName(std::string_view name) { return ValueByName(name, "loop mode", LoopMode::none); }

Tween::Tween(TweenKind kind, SceneObject& object, Vec3 target, const TweenSettings& settings)
    : kind_(kind),
      object_(&object),
      target_(target),
      duration_(settings.duration),
      isLocal_(kind == TweenKind::scale || settings.isLocal),
      ignoreTimeScale_(settings.ignoreTimeScale),
      ease_(EaseByName(settings.ease)),
      loop_(LoopModeByName(settings.loop)),
      startFrame_(Time::frameCount()) {
    from_ = Read();
}

Vec3 Tween::Read() const {
    const SceneObject& o = *object_;
    switch (kind_) {
        case TweenKind::move: return isLocal_ ? o.localOffset : o.position();
        case TweenKind::rotate: return isLocal_ ? o.localEuler : o.eulerAngles();
        case TweenKind::scale: return o.localScale;
    }
    return {};
}

void Tween::Write(Vec3 value) const {
    SceneObject& o = *object_;
    switch (kind_) {
        case TweenKind::move:
            if (isLocal_) o.localOffset = value;
            else o.SetPosition(value);
            break;
        case TweenKind::rotate:
            if (isLocal_) o.localEuler = value;
            else o.SetEulerAngles(value);
            break;
        case TweenKind::scale: o.localScale = value; break;
    }
}

// progress 0..1 of the current run; the way back of a pingPong plays the same curve in reverse.
void Tween::Show(float progress) const {
    float t = returning_ ? 1 - progress : progress;
    Write(Lerp(from_, target_, Evaluate(ease_, t)));
}

bool Tween::Advance(float tweenSeconds, float gameSeconds) {
    // A tween asked for during a frame begins with the next one: the frame's time passed before it existed.
    if (Time::frameCount() == startFrame_) return true;
    if (pauseLeft_ > 0) {
        pauseLeft_ -= gameSeconds;
        if (pauseLeft_ > kEndSlack) return true;
        pauseLeft_ = 0;
        Show(0);
        return true;
    }
    elapsed_ += tweenSeconds;
    if (elapsed_ < duration_ - kEndSlack) {
        Show(elapsed_ / duration_);
        return true;
    }
    // End of a run: land exactly on its end value (the target, or the start on a pingPong's way back).
    Write(returning_ ? from_ : target_);
    if (loop_ == LoopMode::none) return false;
    // The time past the end carries into the next run so repetitions keep their rhythm; a pause starts afresh.
    elapsed_ = std::max(elapsed_ - duration_, 0.0f);
    if (loop_ == LoopMode::pingPong) returning_ = !returning_;
    if (repeatDelay_ > 0) {
        pauseLeft_ = repeatDelay_;
        elapsed_ = 0;
    }
    return true;
}

}  // namespace engine
