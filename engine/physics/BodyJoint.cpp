/*
 * Holds a joint's settings and reports them to the physics world's JointSet. Enabling adds the
 * joint there and disabling removes it; in between, each setter stores its value and then calls
 * Changed.
 */
#include "engine/physics/BodyJoint.h"

#include "engine/content/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/physics/JointSet.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
physics_detail::JointSet& Joints() { return Runtime::Current().Get<PhysicsWorld>().Impl().joints; }
}  // namespace

void BodyJoint::Changed() {
    // Without a slot the new value is only stored, and the physics world is not looked up.
    if (slot_) Joints().Changed(*this);
}

void BodyJoint::Kind(JointKind kind) {
    kind_ = kind;
    Changed();
}

void BodyJoint::ConnectedBody(Rigidbody* body) {
    connected_ = body;
    Changed();
}

void BodyJoint::Anchor(const Vec3& localPoint) {
    anchor_ = localPoint;
    Changed();
}

void BodyJoint::Axis(const Vec3& localAxis) {
    axis_ = localAxis;
    Changed();
}

// Both limits are stored before the single notification, so the joint set never sees a new low
// with an old high.
void BodyJoint::Limits(float low, float high) {
    low_ = low;
    high_ = high;
    Changed();
}

void BodyJoint::ConeLimits(float swing, float twist) {
    swing_ = swing;
    twist_ = twist;
    Changed();
}

// A slot alone is not enough: it can exist while no constraint does.
bool BodyJoint::Connected() const { return slot_ && slot_->constraint; }

void BodyJoint::Reflect(Reflector& r) {
    r.Field("kind", kind_);
    r.Field("connectedBody", connected_);
    r.Field("anchor", anchor_);
    r.Field("axis", axis_);
    r.Field("lowLimit", low_);
    r.Field("highLimit", high_);
    r.Field("swingLimit", swing_);
    r.Field("twistLimit", twist_);
}

void BodyJoint::OnEnable() { Joints().Add(*this); }

void BodyJoint::OnDisable() { Joints().Remove(*this); }

}  // namespace engine
