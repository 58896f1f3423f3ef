/*
 * Answers geometric queries by placing the collider's local shape at its object's current world
 * pose on each call, so they need no slot, while enabling, trigger changes and shape changes are
 * passed on to the physics world.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

using namespace physics_detail;

void Collider::IsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (slot_) Runtime::Current().Get<PhysicsWorld>().Impl().ColliderChanged(*this);
}

Rigidbody* Collider::AttachedRigidbody() const { return slot_ ? WorldImpl::BodyOf(*slot_) : nullptr; }

Vec3 Collider::ClosestPoint(const Vec3& position) const {
    return physics_detail::ClosestPoint(Place(Shape(), WorldPose(*transform())), position);
}

Bounds Collider::Bounds() const { return BoundsOf(Place(Shape(), WorldPose(*transform()))); }

void Collider::AppendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    AppendTriangles(Place(Shape(), WorldPose(*transform())), vertices, indices);
}

void Collider::Reflect(Reflector& r) { r.Field("isTrigger", isTrigger_); }

void Collider::OnEnable() { Runtime::Current().Get<PhysicsWorld>().Impl().AddCollider(*this); }

void Collider::OnDisable() { Runtime::Current().Get<PhysicsWorld>().Impl().RemoveCollider(*this); }

void Collider::ShapeChanged() {
    // Nothing is rebuilt here. The world is only marked out of step, so several setters in a row
    // cost one flag write each, and a collider without a slot has nothing to mark.
    if (slot_) Runtime::Current().Get<PhysicsWorld>().Impl().synced = false;
}

}  // namespace engine
