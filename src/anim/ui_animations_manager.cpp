// The entrance sequence, the fade of one item and the replay cycle.
#include "anim/ui_animations_manager.h"

#include <algorithm>

#include "anim/timed_wait.h"
#include "anim/value_name.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace anim {

using engine::SceneObject;
using engine::Tweens;

namespace {
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kWhite{1, 1, 1, 1};

// An item without an image is left alone, so callers can pass any item without checking first.
void SetImageColor(SceneObject& item, engine::Color color) {
    if (auto* image = item.FindComponent<ui::Image>()) image->color = color;
}
}  // namespace

// One cycle is the initial delay plus a pause and a grow for each slot, empty slots included. With
// no initial delay, four slots, a 0.3 s pause and a 1 s grow it lasts 5.2 s. The length is worked
// out before the entrance starts and is not refreshed when the list changes later.
void UIAnimationsManager::OnEnabled() {
    loopDelay = initialDelay + (nextScaleDelay + scaleTime) * static_cast<float>(scaleAbleItems.size());
    AnimEffect();
}

void UIAnimationsManager::Update() {
    if (reFresh) {
        reFresh = false;
        AnimEffect();
    }
    if (inLoop) {
        timeCount += engine::Time::frameTime();
        if (timeCount >= loopDelay) {
            timeCount = 0;
            // The flag was cleared at the top of this call, so the flip sets it, and the replay
            // starts in the next frame's Update.
            reFresh = !reFresh;
        }
    }
}

void UIAnimationsManager::AnimEffect() {
    if (!scaleAbleItems.empty()) {
        for (const auto& handle : scaleAbleItems) {
            SceneObject* item = handle.get();
            if (!item) continue;
            if (auto tweens = Tweens::On(*item); !tweens.empty()) Tweens::Remove(tweens.front());
            if (fromTo) {
                item->localScale = scaleFrom;
                SetImageColor(*item, kClear);
            } else {
                // Zero size; the entrance grows the item from here to a scale of one.
                item->localScale = {};
                if (alphaChange) SetImageColor(*item, kClear);
            }
            item->SetShown(false);
        }
        StartRoutine(AnimEffectAction());
    }
    for (const auto& item : nonScaleAbleItems)
        if (item) item->SetShown(false);
}

// Each pass starts one item's tweens and then waits only nextScaleDelay, not the whole grow. With
// a 0.3 s pause and a 1 s grow, several items are therefore growing at once.
engine::Routine UIAnimationsManager::AnimEffectAction() {
    if (isInitialDelay) co_await WaitFor(initialDelay, ignoreTime);
    // By index: a replay or the scene may change the list while the entrance runs.
    for (std::size_t i = 0; i < scaleAbleItems.size(); ++i) {
        // Fetched from its handle on every pass and not used after the wait below, since the
        // object may be gone by then.
        SceneObject* item = scaleAbleItems[i].get();
        if (!item) continue;  // an empty slot costs no pause
        item->SetShown(true);
        const engine::TweenSettings grow{.duration = scaleTime, .ignoreTimeScale = ignoreTime, .ease = ValueName(scaleType)};
        if (fromTo) {
            // AnimEffect cleared the image in this mode whatever alphaChange says, so without this
            // line the item would grow unseen.
            SetImageColor(*item, kWhite);
            Tweens::ScaleTo(*item, scaleTo, grow);
        } else {
            Tweens::ScaleTo(*item, engine::Vec3::One(), grow);
        }
        StartTurn(*item);
        if (alphaChange) StartRoutine(Fade(scaleAbleItems[i]));
        co_await WaitFor(nextScaleDelay, ignoreTime);
    }
    for (const auto& item : nonScaleAbleItems)
        if (item) item->SetShown(true);
}

// Starts from the item's present local angles and replaces one of them, so the other two axes keep
// their values. The turn lasts as long as the grow.
void UIAnimationsManager::StartTurn(SceneObject& item) const {
    engine::Vec3 angles = item.localEuler;
    switch (animationType) {
        case AnimationType::firstAnimType: return;
        case AnimationType::secondAnimType: angles.x = noOfRotations; break;
        case AnimationType::thirdAnimType: angles.y = noOfRotations; break;
        case AnimationType::forthAnimType: angles.z = noOfRotations; break;
    }
    Tweens::RotateTo(item, angles, {.duration = scaleTime, .isLocal = true});
}

// The handle comes by value, so the routine keeps its own copy across waits even if the list
// changes.
engine::Routine UIAnimationsManager::Fade(engine::Handle<SceneObject> item) {
    const float steps = appearTime * 60;
    // The steps share a full alpha of 1 equally: an appearTime of 0.5 gives 30 steps that add 1/30
    // each.
    const float appearDelta = 1 / steps;
    for (int i = 0; i < steps; ++i) {
        co_await WaitFor(appearTime / 60, ignoreTime);
        // Tested after every wait, because the object may have been destroyed in between.
        if (!item) co_return;
        if (auto* image = item->FindComponent<ui::Image>())
            image->color = {1, 1, 1, std::min(image->color.a + appearDelta, 1.0f)};
    }
}

STYLEDUEL_COMPONENT(UIAnimationsManager) {
    using U = UIAnimationsManager;
    t.Field("scaleAbleItems", &U::scaleAbleItems);
    t.Field("nonScaleAbleItems", &U::nonScaleAbleItems);
    t.Field("isInitialDelay", &U::isInitialDelay);
    t.Field("initialDelay", &U::initialDelay);
    t.Field("scaleTime", &U::scaleTime);
    t.Field("nextScaleDelay", &U::nextScaleDelay);
    t.Field("appearTime", &U::appearTime);
    t.Field("noOfRotations", &U::noOfRotations);
    t.Field("alphaChange", &U::alphaChange);
    t.Field("fromTo", &U::fromTo);
    t.Field("scaleFrom", &U::scaleFrom);
    t.Field("scaleTo", &U::scaleTo);
    t.Field("ignoreTime", &U::ignoreTime);
    t.Field("inLoop", &U::inLoop);
    t.Field("scaleType", &U::scaleType);
    t.Field("animationType", &U::animationType);
    t.Field("reFresh", &U::reFresh);
    t.Field("loopDelay", &U::loopDelay);
    t.Field("timeCount", &U::timeCount);
    t.Method("AnimEffect", &U::AnimEffect);
}

}  // namespace anim
