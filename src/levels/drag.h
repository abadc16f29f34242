// Drag: lets the player move a level object with the finger or mouse - press and release indicators, a
// sound, particles while held, the breathing pulse paused while held, and a spring back to the rest
// position (where the first press found it) on release. Whatever the object is let go onto hears it
// first (DropTarget). Presses reach the object through its 2D box collider and the main 2D camera.
#pragma once

#include <cstdint>
#include <vector>

#include "anim/scale_ping_pong.h"
#include "engine/audio/sound_player.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collision_box.h"
#include "engine/ui/pointer_handlers.h"

namespace levels {

class Drag : public engine::Component,
             public ui::PointerPressHandler,
             public ui::PointerReleaseHandler,
             public ui::DragHandler {
public:
    // true: follow a depth-projected world point with the offset taken at the press (works under any
    // parent); false: drag the local x, y position (for objects whose parent sits at the world origin).
    bool isCanvasObject = false;
    engine::Handle<engine::SoundPlayer> MouseDownSFX;           // optional
    engine::Handle<engine::SceneObject> MouseDownIndicator;     // optional, shown while pressed
    engine::Handle<engine::SceneObject> MouseUpIndicator;       // optional, shown after release
    engine::Handle<engine::ParticleSystem> triggerParticles;    // optional, plays while pressed
    std::int32_t downSortingOrder = 0, upSortinggOrder = 0, totalTriggers = 0;  // settings nothing reads
    bool indicatorOnEnable = false;
    engine::Vec2 InitialPosition{};   // local x, y at the first press: the rest position
    engine::Vec2 MousePosition{};
    engine::Vec3 screenPoint{};
    engine::Vec3 offset{};
    float deltaX = 0, deltaY = 0;
    engine::Handle<anim::ScalePingPong> pingPong;
    bool isPosAssigned = false;
    bool restPos = false;
    bool taskDone = false;
    engine::Handle<engine::CollisionBox> boxCollider;
    std::vector<engine::Handle<engine::CollisionBox>> boxColliders;
    std::int32_t didTrigger = 0;

    // Enables or disables every collected box collider except this object's own.
    void ColliderManager(bool isTrue);
    // Ends this object's part: collider off, indicators hidden, object deactivated.
    void DisableObjects();
    // Whether the finger holds it now.
    bool held() const { return held_; }

    void OnCreate() override;
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnPointerPress(const ui::PointerEvent& event) override;
    void OnPointerRelease(const ui::PointerEvent& event) override;
    void OnDragStart(const ui::PointerEvent& event) override { Follow(event); }
    void OnDrag(const ui::PointerEvent& event) override { Follow(event); }
    void OnDragEnd(const ui::PointerEvent&) override { Release(); }

private:
    void FindParts();
    void Follow(const ui::PointerEvent& event);
    void Release();
    void TellDropTarget();
    bool held_ = false;
};

}  // namespace levels
