/*
 * Converts between world units and output pixels around the camera object's position, and tracks
 * which cameras are enabled. Both conversions take their half extents from ViewOf, so they use the
 * same scale and undo each other for a view and output of nonzero size. Enabling adds a camera to
 * the end of a shared list and disabling removes it; main() returns the front one, the camera
 * enabled longest.
 */
#include "engine/camera/camera2d.h"

#include <algorithm>
#include <vector>

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/services.h"

namespace engine {
namespace {
constexpr Size kReferenceCanvas{1080, 1920};

std::vector<Camera2D*>& Enabled() {
    static std::vector<Camera2D*> cameras;
    return cameras;
}

struct View {
    float halfWidth, halfHeight;
};
// With size 5, minWidth 8 and a 1080x2160 output, aspect is 0.5 and half becomes max(5, 8 / 2 /
// 0.5) = 8, so exactly 8 units show across. An output of zero height is treated as square.
View ViewOf(float size, float minWidth, Size output) {
    const float aspect = output.h > 0 ? static_cast<float>(output.w) / static_cast<float>(output.h) : 1.0f;
    const float half = minWidth > 0 && aspect > 0 ? std::max(size, minWidth / 2 / aspect) : size;
    return {half * aspect, half};
}
}  // namespace

Size Camera2D::CurrentOutput() {
    const Renderer* r = Services::Get().renderer;
    return r ? r->OutputSize() : kReferenceCanvas;
}

Vec3 Camera2D::WorldToScreen(Vec3 world, Size output) const {
    const Vec3 eye = sceneObject().position();
    const View view = ViewOf(size, minWidth, output);
    if (view.halfHeight == 0) return {};
    const float w = static_cast<float>(output.w), h = static_cast<float>(output.h);
    // The camera's position lands in the centre, and y is subtracted because screen y runs down:
    // with a half height of 5 on 1920 pixels, a point 5 units up gets y 0.
    return {(world.x - eye.x) / view.halfWidth * (w / 2) + w / 2, h / 2 - (world.y - eye.y) / view.halfHeight * (h / 2),
            world.z - eye.z};
}

Vec3 Camera2D::ScreenToWorld(Vec3 screen, Size output) const {
    const Vec3 eye = sceneObject().position();
    const View view = ViewOf(size, minWidth, output);
    const float w = static_cast<float>(output.w), h = static_cast<float>(output.h);
    if (w == 0 || h == 0) return eye;
    return {eye.x + (screen.x - w / 2) / (w / 2) * view.halfWidth, eye.y + (h / 2 - screen.y) / (h / 2) * view.halfHeight,
            eye.z + screen.z};
}

Camera2D* Camera2D::main() { return Enabled().empty() ? nullptr : Enabled().front(); }

void Camera2D::OnEnabled() { Enabled().push_back(this); }

void Camera2D::OnDisabled() { std::erase(Enabled(), this); }

STYLEDUEL_COMPONENT(Camera2D) {
    t.Field("size", &Camera2D::size);
    t.Field("minWidth", &Camera2D::minWidth);
}

}  // namespace engine
