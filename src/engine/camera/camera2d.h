// Camera2D: an orthographic camera for the level scenes. The world is in world units with y pointing up;
// the camera looks at its object's position and shows `size` world units above and below it (the width
// follows the output's aspect). Screen points are output pixels from the top-left corner, y down (as the
// pointer reports them), with z the depth in front of the camera. The camera does not turn.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/renderer.h"

namespace engine {

class Camera2D : public Component {
public:
    float size = 5;  // half the height of the view, world units
    // When above 0, the view grows (keeping its aspect) until at least this many world units show across,
    // so a layout made for a reference screen stays whole on narrower, taller screens. 0: no minimum.
    float minWidth = 0;

    // Against the renderer's output (the 1080x1920 reference canvas when there is none).
    Vec3 WorldToScreen(Vec3 world) const { return WorldToScreen(world, CurrentOutput()); }
    Vec3 ScreenToWorld(Vec3 screen) const { return ScreenToWorld(screen, CurrentOutput()); }
    Vec3 WorldToScreen(Vec3 world, Size output) const;
    Vec3 ScreenToWorld(Vec3 screen, Size output) const;

    // The first enabled camera on an active object, or null.
    static Camera2D* main();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    static Size CurrentOutput();
};

}  // namespace engine
