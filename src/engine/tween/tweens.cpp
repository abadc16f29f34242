/*
 * Owns the running tweens in one list and steps them each frame. Ending a tween only marks its
 * lifetime as over; Start and Update later erase the marked entries, together with those whose
 * object is gone. Code that walks the list between those points therefore has to skip dead entries
 * with Gone.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/time.h"

namespace engine {
namespace {
const SystemRegistrar tweenSystem{Phase::Animation, 0, &Tweens::Update};
}  // namespace

std::vector<std::unique_ptr<Tween>>& Tweens::All() {
    static std::vector<std::unique_ptr<Tween>> tweens;
    return tweens;
}

void Tweens::End(Tween& tween) { tween.lifetime_.End(); }

bool Tweens::Gone(const std::unique_ptr<Tween>& tween) { return !tween->lifetime_.Alive() || !tween->object(); }

TweenHandle Tweens::MoveTo(SceneObject& object, Vec3 position, const TweenSettings& settings) {
    return Start(TweenKind::move, object, position, settings);
}
TweenHandle Tweens::RotateTo(SceneObject& object, Vec3 eulerDegrees, const TweenSettings& settings) {
    return Start(TweenKind::rotate, object, eulerDegrees, settings);
}
TweenHandle Tweens::ScaleTo(SceneObject& object, Vec3 localScale, const TweenSettings& settings) {
    return Start(TweenKind::scale, object, localScale, settings);
}

TweenHandle Tweens::Start(TweenKind kind, SceneObject& object, Vec3 target, const TweenSettings& settings) {
    auto& all = All();
    for (auto& t : all)
        if (t->kind() == kind && t->object() == &object) End(*t);
    // Ended tweens are dropped here too, so requests made between frames never pile up.
    std::erase_if(all, &Tweens::Gone);
    // The constructor reads the object's present value as its start, so a move superseded at 120
    // on its way to 200 continues from 120 without a jump.
    all.push_back(std::make_unique<Tween>(kind, object, target, settings));
    // Each tween has its own heap allocation, so growth of the vector does not move it and the
    // returned handle keeps pointing at it.
    return all.back().get();
}

std::vector<TweenHandle> Tweens::On(const SceneObject& object) {
    std::vector<TweenHandle> out;
    for (auto& t : All())
        if (!Gone(t) && t->object() == &object) out.emplace_back(t.get());
    return out;
}

void Tweens::Remove(const TweenHandle& tween) {
    if (Tween* t = tween.get()) End(*t);
}

void Tweens::RemoveAll(const SceneObject& object) {
    for (auto& t : All())
        if (t->object() == &object) End(*t);
}

std::size_t Tweens::Count() {
    return static_cast<std::size_t>(std::count_if(All().begin(), All().end(), [](auto& t) { return !Gone(t); }));
}

void Tweens::Update() {
    auto& all = All();
    const float game = Time::frameTime(), real = Time::realFrameTime();
    for (auto& t : all) {
        if (Gone(t)) continue;
        SceneObject* o = t->object();
        if (o->destroyed() || !o->isShownInTree()) continue;
        // Pauses between repetitions count game time even when the run itself uses real time: at
        // time scale 0.5, a 0.02 s frame gives such a tween 0.02 for its run but 0.01 for its
        // pause.
        if (!t->Advance(t->ignoreTimeScale() ? real : game, game)) End(*t);
    }
    // Erasing waits until the loop is over, because removing entries inside it would invalidate
    // the loop's iterators.
    std::erase_if(all, &Tweens::Gone);
}

void Tweens::Clear() {
    for (auto& t : All()) End(*t);
    All().clear();
}

}  // namespace engine
