/*
 * Stores a box's centre and size, reports each change through ShapeChanged, and builds a fresh
 * shape description from them on request. Reflect lists the base collider's fields before its own.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/content/Reflect.h"

namespace engine {

void BoxCollider::Center(const Vec3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::Size(const Vec3& size) {
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center_;
    s.size = size_;
    return s;
}

void BoxCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("center", center_);
    r.Field("size", size_);
}

}  // namespace engine
