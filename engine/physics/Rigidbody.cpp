/*
 * Holds a body's settings and passes pushes on to its Bullet body. Settings live in the fields and
 * reach the simulation through BodyChanged, while velocities and sleep state live only in Bullet.
 * All of it hinges on slot_: while it is null, setters just store, pushes do nothing and getters
 * return fallbacks. OnEnable and OnDisable enter and leave the world.
 */
#include "engine/physics/Rigidbody.h"

#include <limits>

#include "engine/content/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

using physics_detail::ToBt;
using physics_detail::ToVec;

namespace {
// Looked up on each call, so the body keeps no world pointer that could outlive the current
// Runtime.
physics_detail::WorldImpl& World() { return Runtime::Current().Get<PhysicsWorld>().Impl(); }
}  // namespace

void Rigidbody::Mass(float kilograms) {
    mass_ = kilograms;
    // BodyChanged gets only the slot, so the field must already hold the new value.
    if (slot_) World().BodyChanged(*slot_);
}

void Rigidbody::IsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    if (slot_) World().BodyChanged(*slot_);
}

void Rigidbody::UseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    if (slot_) World().BodyChanged(*slot_);
}

void Rigidbody::Drag(float drag) {
    drag_ = drag;
    if (slot_) World().BodyChanged(*slot_);
}

void Rigidbody::AngularDrag(float drag) {
    angularDrag_ = drag;
    if (slot_) World().BodyChanged(*slot_);
}

// Only stored: unlike the other setters, this one does not notify the world.
void Rigidbody::MaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = radiansPerSecond; }

Vec3 Rigidbody::Velocity() const { return slot_ ? ToVec(slot_->Rb().getLinearVelocity()) : Vec3(0.0f); }

void Rigidbody::Velocity(const Vec3& velocity) {
    if (!slot_ || isKinematic_) return;
    slot_->Rb().setLinearVelocity(ToBt(velocity));
    // Bullet's velocity setters do not wake a sleeping body, so without this the new velocity
    // would sit unused.
    slot_->Rb().activate(true);
}

Vec3 Rigidbody::AngularVelocity() const { return slot_ ? ToVec(slot_->Rb().getAngularVelocity()) : Vec3(0.0f); }

void Rigidbody::AngularVelocity(const Vec3& velocity) {
    if (!slot_ || isKinematic_) return;
    slot_->Rb().setAngularVelocity(ToBt(velocity));
    slot_->Rb().activate(true);
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    // Without a slot there is no computed centre, so the object's own position stands in and
    // collider offsets are ignored.
    return slot_ ? ToVec(slot_->Rb().getCenterOfMassPosition()) : transform()->Position();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (!slot_ || isKinematic_) return;
    btRigidBody& body = slot_->Rb();
    body.activate(true);
    // Bullet stores the inverse mass, which is zero for kinematic bodies; the early return keeps
    // them from this division.
    const float mass = 1.0f / body.getInvMass();
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides a force by the mass, so multiplying first cancels it: 3 m/s^2 on 2 kg
            // becomes 6 N, which gives 3 m/s^2 again.
            body.applyCentralForce(ToBt(force * mass));
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            body.setLinearVelocity(body.getLinearVelocity() + ToBt(force));
            break;
    }
}

void Rigidbody::AddRelativeForce(const Vec3& localForce, ForceMode mode) {
    AddForce(transform()->TransformDirection(localForce), mode);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (!slot_ || isKinematic_) return;
    btRigidBody& body = slot_->Rb();
    body.activate(true);
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(ToBt(torque));
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque));
            break;
        case ForceMode::Acceleration: {
            // Torque = inertia * acceleration, in the body's principal frame.
            const btMatrix3x3& basis = body.getWorldTransform().getBasis();
            const btVector3 inv = body.getInvInertiaDiagLocal();
            btVector3 local = basis.transpose() * ToBt(torque);
            // With an inverse inertia of 0.5, a wanted 3 rad/s^2 needs a torque of 6. An axis
            // whose inverse is 0 cannot turn and gets none, which also avoids dividing by zero.
            for (int i = 0; i < 3; ++i) local[i] = inv[i] > 0 ? local[i] / inv[i] : 0;
            body.applyTorque(basis * local);
            break;
        }
    }
}

void Rigidbody::AddRelativeTorque(const Vec3& localTorque, ForceMode mode) {
    AddTorque(transform()->TransformDirection(localTorque), mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    if (!slot_ || isKinematic_) return;
    btRigidBody& body = slot_->Rb();
    body.activate(true);
    // Bullet wants the offset from the centre of mass in world axes, not the world point itself.
    const btVector3 arm = ToBt(position) - body.getCenterOfMassPosition();
    const float mass = 1.0f / body.getInvMass();
    switch (mode) {
        case ForceMode::Force:
            body.applyForce(ToBt(force), arm);
            break;
        case ForceMode::Acceleration:
            body.applyForce(ToBt(force * mass), arm);
            break;
        case ForceMode::Impulse:
            body.applyImpulse(ToBt(force), arm);
            break;
        case ForceMode::VelocityChange:
            // As an impulse scaled by mass, this changes the centre's velocity by exactly `force`,
            // and the arm adds the spin.
            body.applyImpulse(ToBt(force * mass), arm);
            break;
    }
}

void Rigidbody::AddExplosionForce(float force, const Vec3& explosionPosition, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!slot_ || isKinematic_) return;
    const Vec3 center = WorldCenterOfMass();
    float distance = std::numeric_limits<float>::infinity();
    for (const physics_detail::ColliderSlot* part : slot_->parts)
        distance = std::min(distance, Distance(part->collider->ClosestPoint(explosionPosition), explosionPosition));
    // A body without colliders would otherwise stay at infinity and never be in range.
    if (slot_->parts.empty()) distance = Distance(center, explosionPosition);
    if (radius > 0.0f && distance > radius) return;
    // With radius 10 and distance 4 the push keeps 0.6 of its force. The range check above keeps
    // this from going negative.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    const Vec3 away = center - (explosionPosition - kUp * upwardsModifier);
    // An apparent explosion point right at the centre has no direction to normalize, so the push
    // goes straight up.
    const Vec3 direction = glm::length(away) > 1e-6f ? glm::normalize(away) : kUp;
    AddForce(direction * (force * falloff), mode);
}

void Rigidbody::Sleep() {
    if (!slot_ || isKinematic_) return;
    btRigidBody& body = slot_->Rb();
    // Speeds are cleared first so that the body does not resume its old motion when woken.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (slot_) slot_->Rb().activate(true);
}

bool Rigidbody::IsSleeping() const { return slot_ && !slot_->Rb().isActive(); }

void Rigidbody::MovePosition(const Vec3& position) {
    transform()->Position(position);
    // The new pose reaches the world through the transform, so it is written before the sync.
    if (slot_) World().SyncBody(*slot_);
}

void Rigidbody::MoveRotation(const Quat& rotation) {
    transform()->Rotation(rotation);
    if (slot_) World().SyncBody(*slot_);
}

void Rigidbody::Reflect(Reflector& r) {
    r.Field("mass", mass_);
    r.Field("drag", drag_);
    r.Field("angularDrag", angularDrag_);
    r.Field("maxAngularVelocity", maxAngularVelocity_);
    r.Field("useGravity", useGravity_);
    r.Field("isKinematic", isKinematic_);
}

void Rigidbody::OnEnable() { World().AddBody(*this); }

void Rigidbody::OnDisable() { World().RemoveBody(*this); }

}  // namespace engine
