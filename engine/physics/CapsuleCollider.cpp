/*
 * Keeps a capsule's dimensions and axis, and describes them as a ColliderShape on request. Setters
 * store first and then call ShapeChanged, so a shape read in response already has the new value.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cassert>

#include "engine/content/Reflect.h"

namespace engine {

void CapsuleCollider::Center(const Vec3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::Radius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::Height(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::Direction(int axis) {
    assert(axis >= 0 && axis <= 2 && "capsule direction is 0 (X), 1 (Y) or 2 (Z)");
    // Where asserts are compiled out, an axis outside the range still ends up valid: 3 becomes 2
    // and -1 becomes 0.
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.axis = direction_;
    return s;
}

void CapsuleCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("center", center_);
    r.Field("radius", radius_);
    r.Field("height", height_);
    r.Field("direction", direction_);
}

}  // namespace engine
