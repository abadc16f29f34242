/*
 * Moves an object with the pointer and reports what it was let go onto. The press records the rest
 * position and the distance between pointer and object, Follow keeps that distance on each drag
 * event, and Release looks for a drop target before it sends the object back. held_ links these
 * steps: the press sets it, Release and OnDisabled clear it, and without it Follow and Release do
 * nothing. Enabling and disabling the component also switch its collider and indicators and reset
 * its state.
 */
#include "levels/drag.h"

#include <algorithm>

#include "engine/camera/camera2d.h"
#include "engine/camera/world_sprite.h"
#include "engine/object.h"
#include "engine/physics/physics2d.h"
#include "engine/registry.h"
#include "engine/ui/image.h"
#include "levels/drop_target.h"

namespace levels {

STYLEDUEL_COMPONENT(Drag) {
    t.Field("isCanvasObject", &Drag::isCanvasObject);
    t.Field("MouseDownSFX", &Drag::MouseDownSFX);
    t.Field("MouseDownIndicator", &Drag::MouseDownIndicator);
    t.Field("MouseUpIndicator", &Drag::MouseUpIndicator);
    t.Field("triggerParticles", &Drag::triggerParticles);
    t.Field("downSortingOrder", &Drag::downSortingOrder);
    t.Field("upSortinggOrder", &Drag::upSortinggOrder);
    t.Field("totalTriggers", &Drag::totalTriggers);
    t.Field("indicatorOnEnable", &Drag::indicatorOnEnable);
    t.Field("InitialPosition", &Drag::InitialPosition);
    t.Field("MousePosition", &Drag::MousePosition);
    t.Field("screenPoint", &Drag::screenPoint);
    t.Field("offset", &Drag::offset);
    t.Field("deltaX", &Drag::deltaX);
    t.Field("deltaY", &Drag::deltaY);
    t.Field("isPosAssigned", &Drag::isPosAssigned);
    t.Field("restPos", &Drag::restPos);
    t.Field("taskDone", &Drag::taskDone);
    t.Field("didTrigger", &Drag::didTrigger);
    t.Method("ColliderManager", &Drag::ColliderManager);
    t.Method("DisableObjects", &Drag::DisableObjects);
}

namespace {
using engine::SceneObject;

// The picture inside an indicator: a world sprite or a UI image.
void EnablePicture(const engine::Handle<SceneObject>& indicator, bool enabled) {
    if (!indicator) return;
    if (auto* sprite = indicator->FindComponentBelow<engine::WorldSprite>(true)) sprite->SetEnabled(enabled);
    if (auto* image = indicator->FindComponentBelow<ui::Image>(true)) image->SetEnabled(enabled);
}

void Show(const engine::Handle<SceneObject>& object, bool shown) {
    if (object) object->SetShown(shown);
}

// The climb starts at the object itself, so the root counts as inside itself.
bool IsInside(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

// Climbs from the collider's object to its parents, so the collider may sit on a child of the
// target. The nearest live target wins; one that is not live is passed over and the climb goes on.
DropTarget* DropTargetOf(SceneObject& object) {
    for (SceneObject* o = &object; o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* target = dynamic_cast<DropTarget*>(c.get()); target && c->isLive()) return target;
    return nullptr;
}

float OverlapArea(const engine::Box2D& a, const engine::Box2D& b) {
    const float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    // Both sides must be positive, since two negative ones would multiply to a positive area for
    // boxes that lie apart. Boxes 0..4 by 0..2 and 3..6 by 1..5 share 1 by 1; boxes that only
    // touch give 0.
    return w > 0 && h > 0 ? w * h : 0;
}
}  // namespace

void Drag::FindParts() {
    // Only empty handles are filled, so the second call, from Start, looks just for what OnCreate
    // did not find.
    if (!boxCollider) boxCollider = sceneObject().FindComponentBelow<engine::CollisionBox>(true);
    if (!pingPong) pingPong = sceneObject().FindComponentBelow<anim::ScalePingPong>(true);
}

void Drag::OnCreate() { FindParts(); }

void Drag::Start() {
    // Turns on the spring back in Release, whatever value the field held before.
    restPos = true;
    FindParts();
    boxColliders.clear();
    // The list is taken once, so ColliderManager does not reach boxes created later.
    for (engine::CollisionBox* c : engine::Physics2D::Colliders()) boxColliders.emplace_back(c);
}

void Drag::OnEnabled() {
    if (boxCollider) boxCollider->SetEnabled(true);
    EnablePicture(MouseDownIndicator, true);
    EnablePicture(MouseUpIndicator, true);
    if (indicatorOnEnable) Show(MouseUpIndicator, true);
    if (pingPong) pingPong->SetEnabled(true);
    didTrigger = 0;
    taskDone = false;
}

void Drag::OnDisabled() {
    // Disabling in the middle of a drag ends it: later drag events no longer move the object, and
    // the release tells no target.
    held_ = false;
    if (boxCollider) boxCollider->SetEnabled(false);
    Show(MouseDownIndicator, false);
    Show(MouseUpIndicator, false);
    taskDone = true;
    EnablePicture(MouseDownIndicator, false);
    EnablePicture(MouseUpIndicator, false);
    // Before the first press InitialPosition is still zero, and using it would throw the object to
    // its parent's origin.
    if (isPosAssigned) sceneObject().localOffset = {InitialPosition.x, InitialPosition.y, 0};
}

void Drag::ColliderManager(bool isTrue) {
    for (const auto& c : boxColliders)
        if (c && c != boxCollider.get()) c->SetEnabled(isTrue);
}

void Drag::DisableObjects() {
    if (boxCollider) boxCollider->SetEnabled(false);
    Show(MouseDownIndicator, false);
    Show(MouseUpIndicator, false);
    sceneObject().SetShown(false);
    taskDone = true;
}

void Drag::OnPointerPress(const ui::PointerEvent& event) {
    held_ = true;
    if (pingPong) pingPong->SetEnabled(false);
    Show(MouseDownIndicator, true);
    Show(MouseUpIndicator, false);
    if (MouseDownSFX && MouseDownSFX->isLive()) MouseDownSFX->Play();
    SceneObject& self = sceneObject();
    // Only the first press records the rest position; later presses keep it, so the object returns
    // to the same place every time.
    if (!isPosAssigned) {
        InitialPosition = {self.localOffset.x, self.localOffset.y};
        isPosAssigned = true;
    }
    if (const engine::Camera2D* camera = engine::Camera2D::main()) {
        const engine::Vec2 p = event.screenPosition;
        if (isCanvasObject) {
            screenPoint = camera->WorldToScreen({p.x, p.y, 0});
            // Object minus pointer: adding this in Follow keeps the grabbed spot under the pointer
            // instead of pulling the object's origin to it.
            offset = self.position() - camera->ScreenToWorld({p.x, p.y, screenPoint.z});
        } else {
            const engine::Vec3 w = camera->ScreenToWorld({p.x, p.y, 0});
            // Pointer minus object, taken away again in Follow. With the pointer at 120 and the
            // object at 100 the difference is 20, so moving the pointer to 150 puts the object at
            // 130.
            deltaX = w.x - self.localOffset.x;
            deltaY = w.y - self.localOffset.y;
        }
    }
    if (triggerParticles) triggerParticles->Play();
}

void Drag::Follow(const ui::PointerEvent& event) {
    const engine::Camera2D* camera = engine::Camera2D::main();
    if (!held_ || !camera) return;
    const engine::Vec2 p = event.screenPosition;
    SceneObject& self = sceneObject();
    if (isCanvasObject) {
        self.SetPosition(camera->ScreenToWorld({p.x, p.y, screenPoint.z}) + offset);
    } else {
        const engine::Vec3 w = camera->ScreenToWorld({p.x, p.y, 0});
        MousePosition = {w.x, w.y};
        self.localOffset = {MousePosition.x - deltaX, MousePosition.y - deltaY, 0};
    }
}

void Drag::OnPointerRelease(const ui::PointerEvent& event) {
    if (!event.cancelled) Release();  // a drag took the press over: its end is the release
}

void Drag::Release() {
    // Both the end of a drag and a plain pointer release lead here; whichever comes second finds
    // held_ false and does nothing, so a target hears of a drop once.
    if (!held_) return;
    held_ = false;
    // Must come before the spring back, because the overlap is measured where the object is now.
    TellDropTarget();
    if (pingPong) pingPong->SetEnabled(true);
    Show(MouseDownIndicator, false);
    // The target's OnDrop may have disabled this object; OnDisabled has then already put it back
    // and hidden its indicators, and the up indicator must not reappear.
    if (restPos && isLive()) {
        sceneObject().localOffset = {InitialPosition.x, InitialPosition.y, 0};
        Show(MouseUpIndicator, true);
    }
    if (triggerParticles) triggerParticles->Stop();
}

// The target under the object that it overlaps most, if any.
void Drag::TellDropTarget() {
    if (!boxCollider || !boxCollider->isLive()) return;
    const engine::Box2D box = boxCollider->bounds();
    std::vector<engine::CollisionBox*> hits;
    engine::Physics2D::OverlapBox(box, hits);
    DropTarget* best = nullptr;
    float bestArea = 0;
    for (engine::CollisionBox* hit : hits) {
        // The object's own boxes overlap it too and could win over the real target.
        if (IsInside(hit->sceneObject(), sceneObject())) continue;
        DropTarget* target = DropTargetOf(hit->sceneObject());
        const float area = OverlapArea(box, hit->bounds());
        // Areas are compared box by box and not added up per target: two boxes of 30 on one target
        // lose to a single 40 on another. A mere touch does not count, and on a tie the earlier
        // hit stays.
        if (target && area > bestArea) {
            best = target;
            bestArea = area;
        }
    }
    if (best) best->OnDrop(*this);
}

}  // namespace levels
