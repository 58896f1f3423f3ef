/*
 * Converts between pixels, view space and world space for a perspective camera, and keeps the
 * camera registered with the renderer while it is enabled. The screen size is read anew on each
 * conversion, so results follow a resize. Picking rays and screen-to-world points share
 * ViewDirection, and WorldToScreenPoint does the reverse.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// At least 1 by 1, so that divisions by the size stay defined when the screen reports zero.
Vec2 ScreenSize() {
    const Screen& s = Runtime::Current().GetScreen();
    return {float(std::max(s.width, 1)), float(std::max(s.height, 1))};
}

// The point at view depth 1 that a screen point looks through, in view space.
Vec3 ViewDirection(const Camera& camera, const Vec2& screen) {
    const Vec2 size = ScreenSize();
    const float ndcX = 2.0f * screen.x / size.x - 1.0f;
    // Pixel y grows downwards but view y upwards, hence the flipped sign. The centre of an 800 by
    // 600 screen, (400, 300), gives the direction (0, 0, 1).
    const float ndcY = 1.0f - 2.0f * screen.y / size.y;
    const float tanHalf = std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
    return {ndcX * tanHalf * camera.Aspect(), ndcY * tanHalf, 1.0f};
}

}  // namespace

Camera* Camera::Main() { return Runtime::Current().Get<Renderer>().MainCamera(); }

float Camera::Aspect() const {
    const Vec2 size = ScreenSize();
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    const Transform* t = transform();
    // The inverse of the camera's pose: shift the world by minus the position, then undo the
    // rotation. The conjugate equals the inverse for unit quaternions; scale is not applied.
    return glm::mat4_cast(glm::conjugate(t->Rotation())) * glm::translate(Mat4(1.0f), -t->Position());
}

Mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), Aspect(), near_, far_);
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Vec3 dir = ViewDirection(*this, screen);
    const Transform* t = transform();
    const Quat rotation = t->Rotation();
    // dir has z = 1, so dir * near_ lies exactly on the near plane; normalising it first would
    // break that.
    return {t->Position() + rotation * (dir * near_), glm::normalize(rotation * dir)};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Transform* t = transform();
    return t->Position() + t->Rotation() * (ViewDirection(*this, Vec2(screen)) * screen.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Transform* t = transform();
    const Vec3 v = glm::conjugate(t->Rotation()) * (world - t->Position());
    const Vec2 size = ScreenSize();
    const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
    // Avoids dividing by zero in the camera's own plane. The returned z is still the real depth;
    // when it is negative the point is behind the camera and x and y come out mirrored.
    const float depth = std::abs(v.z) < 1e-6f ? 1e-6f : v.z;
    const float ndcX = v.x / (depth * tanHalf * Aspect());
    const float ndcY = v.y / (depth * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * size.x, (1.0f - ndcY) * 0.5f * size.y, v.z};
}

void Camera::Reflect(Reflector& r) {
    r.Field("fieldOfView", fieldOfView_);
    r.Field("near", near_);
    r.Field("far", far_);
    r.Field("depth", depth_);
    r.Field("cullingMask", cullingMask_);
    r.Field("clearFlags", clear_);
    r.Field("backgroundColor", background_);
}

void Camera::OnEnable() { Runtime::Current().Get<Renderer>().Add(*this); }
void Camera::OnDisable() { Runtime::Current().Get<Renderer>().Remove(*this); }

}  // namespace engine
