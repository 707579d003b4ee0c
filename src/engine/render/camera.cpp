/*
 * Turns a camera's fields into matrices and converts points between world, viewport and screen,
 * where the viewport runs from 0 to 1 and z holds the depth. HalfExtent sets the size of the
 * picture at a given depth for both the projection and the conversions, so that they agree.
 * Enabled cameras list themselves in RenderWorld, where Main looks for one.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_world.h"

namespace Tavrisk {
namespace {

const Register<Camera, GrayscaleEffect> types;

constexpr float kDesignAspect = 16.0F / 9;
constexpr float kGrayscaleFadeTime = 0.25F;
constexpr float kNearestDepth = 1e-5F;

// At least 1 each way, so that the aspect and the conversions never divide by zero.
Vec2 ScreenSize() { return glm::max(Engine::Current().device.screenSize, 1.0F); }

}  // namespace

Ref<Camera> Camera::Main() {
    Camera* first = nullptr;
    // Without a tagged camera the first in the list serves; with an empty list the result is null.
    for (Camera* camera : PerEngine<RenderWorld>().cameras) {
        if (camera->Self().HasTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

float Camera::Aspect() { return ScreenSize().x / ScreenSize().y; }

Vec3 Camera::Eye() const { return Position() + smoother.Offset(); }

Vec2 Camera::HalfExtent(float depth, float aspect) const {
    const float slope = std::tan(glm::radians(Clamp(fieldOfView, 0.1F, 179)) / 2);
    const float height = orthographic ? std::max(orthographicSize, kNearestDepth) : slope * depth;
    // A screen narrower than the design keeps its width and gains height: at 4:3 the widening is
    // 4/3, so the half width is 4/3 * 4/3 = 16/9 of `height`, just as at 16:9.
    const float widening = std::max(1.0F, kDesignAspect / aspect);
    return Vec2(aspect, 1) * height * widening;
}

Mat4 Camera::ViewMatrix() const { return glm::translate(glm::mat4_cast(glm::conjugate(Rotation())), -Eye()); }

Mat4 Camera::ProjectionMatrix(float aspect) const {
    const Vec2 half = HalfExtent(nearClip, aspect);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Rotation()) * (point - Eye());
    // Avoids dividing by zero in the camera's own plane. The true depth is still returned,
    // negative behind the camera, and Sees relies on that sign.
    const float depth = std::abs(seen.z) < kNearestDepth ? kNearestDepth : seen.z;
    return {Vec2(seen) / HalfExtent(depth, Aspect()) / 2.0F + 0.5F, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(ScreenSize(), 1); }

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Eye() + Rotation() * Vec3((Vec2(point) * 2.0F - 1.0F) * HalfExtent(point.z, Aspect()), point.z);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(ScreenSize(), 1)); }

ViewRay Camera::ViewportRay(Vec2 point) const {
    const Vec3 origin = ViewportToWorld({point, nearClip});
    return {origin, Normalized(ViewportToWorld({point, farClip}) - origin)};
}

ViewRay Camera::ScreenRay(Vec2 point) const { return ViewportRay(point / ScreenSize()); }

bool Camera::Sees(Vec3 point) const {
    const Vec3 seen = WorldToViewport(point);
    // Depth is checked against the eye and not the clip distances, whereas the frustum used for
    // bounds ends at both.
    return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

bool Camera::Sees(const Bounds& bounds) const {
    return Frustum(ProjectionMatrix(Aspect()) * ViewMatrix()).Touches(bounds);
}

void Camera::Describe(Type<Camera>& type) {
    using T = Camera;
    type.Fields<&T::fieldOfView, &T::orthographic, &T::orthographicSize, &T::nearClip, &T::farClip>();
}

void Camera::OnEnable() { PerEngine<RenderWorld>().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(PerEngine<RenderWorld>().cameras, this); }

float GrayscaleEffect::Amount() const {
    return IsLive() ? Progress(Clock::RealTime() - enabledAt, kGrayscaleFadeTime) : 0;
}

void GrayscaleEffect::OnEnable() { enabledAt = Clock::RealTime(); }

}  // namespace Tavrisk
