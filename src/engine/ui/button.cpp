/*
 * Turns pointer events into clicks and a tint. A press sets both flags, a release drops the held
 * look, and a tap fires only if the press is still armed.
 */
#include "engine/ui/button.h"

#include "engine/object.h"
#include "engine/registry.h"

namespace ui {

STYLEDUEL_COMPONENT(Button) {
    t.Field("interactable", &Button::interactable);
    t.Field("onClick", &Button::onClick);
    t.Field("targetGraphic", &Button::targetGraphic);
    t.Field("normalColor", &Button::normalColor);
    t.Field("pressedColor", &Button::pressedColor);
    t.Field("disabledColor", &Button::disabledColor);
    t.Method("SetInteractable", &Button::SetInteractable);
}

void Button::SetInteractable(bool value) {
    interactable = value;
    // Disarming here means that turning the button off and on again during a press does not let
    // that press click.
    if (!value) pressed_ = armed_ = false;
    ApplyLook();
}

Graphic* Button::Target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return sceneObject().FindComponent<Graphic>();
}

void Button::OnPointerPress(const PointerEvent&) {
    pressed_ = armed_ = CanFire();
    ApplyLook();
}

void Button::OnPointerRelease(const PointerEvent& event) {
    // The armed flag survives an ordinary release, so a tap delivered afterwards can still fire.
    pressed_ = false;
    if (event.cancelled) armed_ = false;
    ApplyLook();
}

void Button::OnTap(const PointerEvent&) {
    // The press must have been taken while the button could fire, and it still can.
    const bool fire = armed_ && CanFire();
    // Cleared before the listeners run, so one press cannot fire twice.
    armed_ = false;
    if (fire) onClick.Fire();
}

void Button::OnDisabled() {
    pressed_ = armed_ = false;
    ApplyLook();
}

void Button::ApplyLook() {
    Graphic* g = Target();
    if (!g) return;
    g->SetStateTint(!interactable ? disabledColor : pressed_ ? pressedColor : normalColor);
}

}  // namespace ui
