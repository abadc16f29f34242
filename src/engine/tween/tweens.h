// The tweening facility: move-to, rotate-to and scale-to requests on scene objects, the tweens running
// on an object with their kind, and removal. A new tween of one kind on an object supersedes the one of
// that kind already running there; tweens of the other kinds go on. Tweens advance once per frame in the
// frame loop's animation phase (before particles); a tween on an inactive object holds until it is
// active again, and one whose object is destroyed goes away.
//
//   TweenHandle t = Tweens::MoveTo(*panel, {0, 200, 0}, {.duration = 0.5f, .isLocal = true, .ease = "easeOutBack"});
//   if (t) t->SetRepeatDelay(1.0f);
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Tweens {
public:
    static TweenHandle MoveTo(SceneObject& object, Vec3 position, const TweenSettings& settings);
    static TweenHandle RotateTo(SceneObject& object, Vec3 eulerDegrees, const TweenSettings& settings);
    static TweenHandle ScaleTo(SceneObject& object, Vec3 localScale, const TweenSettings& settings);
    static TweenHandle Start(TweenKind kind, SceneObject& object, Vec3 target, const TweenSettings& settings);

    // The tweens running on the object, oldest first (at most one of each kind).
    static std::vector<TweenHandle> On(const SceneObject& object);
    // Ends a tween where it stands (the object keeps its current values).
    static void Remove(const TweenHandle& tween);
    static void RemoveAll(const SceneObject& object);
    static std::size_t Count();

    // The animation-phase step; registered with the frame loop.
    static void Update();
    // Ends every tween (tests, shutdown).
    static void Clear();

private:
    static std::vector<std::unique_ptr<Tween>>& All();
    static void End(Tween& tween);
    static bool Gone(const std::unique_ptr<Tween>& tween);
};

}  // namespace engine
