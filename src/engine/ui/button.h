// Button: fires its onClick list when a press that started on it is released on it. A button that is
// not interactable, disabled or on an inactive object never fires, and a press that turned into a
// drag (a scroll view took it) does not click. Its target graphic (by default the graphic on the same
// object) shows the state as a tint over its own colour: normal, pressed while held, disabled; the tint is
// set when the state changes, not every frame.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/listeners.h"
#include "engine/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace ui {

class Button : public engine::Component,
               public PointerPressHandler,
               public PointerReleaseHandler,
               public TapHandler {
public:
    bool interactable = true;
    engine::Listeners onClick;
    engine::Handle<Graphic> targetGraphic;
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void SetInteractable(bool value);
    bool pressed() const { return pressed_; }
    // The graphic that shows the state: targetGraphic, or the one on this object.
    Graphic* Target() const;

    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;
    void OnTap(const PointerEvent& event) override;

    void OnEnabled() override { ApplyLook(); }
    void OnDisabled() override;
    // The look changes only on a press, a release or a change of interactable: code changes it through
    // SetInteractable, and `interactable` written as a field (the driver's set) arrives here. Nothing is
    // looked at per frame.
    void OnFieldsWritten() override { SetInteractable(interactable); }

private:
    bool CanFire() const { return interactable && isLive(); }
    void ApplyLook();
    bool pressed_ = false;  // held down: the pressed look
    bool armed_ = false;    // the current press may still click
};

}  // namespace ui
