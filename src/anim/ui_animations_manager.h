// UIAnimationsManager: the entrance of a screen or panel, played every time it becomes active. Its
// items are hidden, then brought back one after another, each growing in (and optionally turning to an
// angle and fading in) with a fixed pause between items; a second group of items shows at once when
// the last one has started. The entrance can replay on its own every cycle.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace anim {

// Ease of the growing tween, handed to the tweening facility by name.
enum class ScaleType { linear, easeOutBack, easeInBack, easeInBounce, easeOutBounce, easeOutElastic, easeInElastic };
constexpr auto EnumNames(ScaleType) {
    return std::array<std::string_view, 7>{"linear",        "easeOutBack",    "easeInBack",   "easeInBounce",
                                           "easeOutBounce", "easeOutElastic", "easeInElastic"};
}

// Scale only, or scale and a turn about x, y or z.
enum class AnimationType { firstAnimType, secondAnimType, thirdAnimType, forthAnimType };
constexpr auto EnumNames(AnimationType) {
    return std::array<std::string_view, 4>{"firstAnimType", "secondAnimType", "thirdAnimType", "forthAnimType"};
}

class UIAnimationsManager : public engine::Component {
public:
    std::vector<engine::Handle<engine::SceneObject>> scaleAbleItems;     // animated one by one, in order
    std::vector<engine::Handle<engine::SceneObject>> nonScaleAbleItems;  // shown together at the end
    bool isInitialDelay = false;
    float initialDelay = 0;
    float scaleTime = 1.0f;       // each item's grow (and turn), seconds
    float nextScaleDelay = 0.3f;  // pause after starting one item, seconds
    float appearTime = 1.0f;      // the fade takes appearTime * 60 steps of appearTime / 60 seconds
    float noOfRotations = 2.0f;   // the angle, in degrees, an item turns to
    bool alphaChange = false;
    bool fromTo = false;
    engine::Vec3 scaleFrom{};
    engine::Vec3 scaleTo{};
    bool ignoreTime = false;  // waits, grows and fades run in real time (turns stay in game time)
    bool inLoop = false;
    ScaleType scaleType = ScaleType::linear;
    AnimationType animationType = AnimationType::firstAnimType;
    bool reFresh = false;  // set to replay on the next frame
    float loopDelay = 0;   // one cycle, computed on activation
    float timeCount = 0;   // game time since the last replay

    void OnEnabled() override;
    void Update() override;

    // Hides every item and starts the entrance.
    void AnimEffect();

private:
    engine::Routine AnimEffectAction();
    engine::Routine Fade(engine::Handle<engine::SceneObject> item);
    void StartTurn(engine::SceneObject& item) const;
};

}  // namespace anim
