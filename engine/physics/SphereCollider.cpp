/*
 * Describes a sphere by centre and radius, reporting each edit through ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/content/Reflect.h"

namespace engine {

void SphereCollider::Center(const Vec3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::Radius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

// Built afresh from the fields on each call, so it reflects the latest edits; other members keep
// their defaults.
ColliderShape SphereCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
}

void SphereCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("center", center_);
    r.Field("radius", radius_);
}

}  // namespace engine
