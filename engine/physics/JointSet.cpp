/*
 * Ties pairs of bodies together with Bullet constraints, and drops or rebuilds these as bodies and
 * settings change. Constraints are made only in Connect, which disconnects first, so a joint never
 * holds two. The world passed in must outlive the set, because the destructor still removes
 * constraints from it.
 */
#include "engine/physics/JointSet.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyJoint.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {

namespace {

btTransform ObjectFrame(const BodySlot& body) {
    const Transform& t = *body.rigidbody->transform();
    return btTransform(ToBt(t.Rotation()), ToBt(t.Position()));
}

// Bullet places a body at its centre of mass; the joint's frames live there.
btTransform InMassFrame(const BodySlot& body, const btTransform& objectLocal) {
    // Subtracts the centre of mass: an anchor at (0, 1, 0) with the centre at (0, 0.4, 0) ends up
    // at (0, 0.6, 0).
    return btTransform(btQuaternion::getIdentity(), -ToBt(body.centerOfMass)) * objectLocal;
}

// The joint's world frame: its axis is the hinge's Z or the cone's twist X.
btTransform JointFrame(const BodyJoint& joint) {
    const Transform& t = *joint.transform();
    Vec3 axis = t.TransformDirection(joint.Axis());
    axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : t.Right();
    const btVector3 n = ToBt(axis);
    btVector3 p, q;
    btPlaneSpace1(n, p, q);
    // The constructor takes rows, so the vectors are spread out to become columns. As p x q = n,
    // both orders are right-handed.
    const btMatrix3x3 basis = joint.Kind() == JointKind::Hinge
                                  ? btMatrix3x3(p.x(), q.x(), n.x(), p.y(), q.y(), n.y(), p.z(), q.z(), n.z())
                                  : btMatrix3x3(n.x(), p.x(), q.x(), n.y(), p.y(), q.y(), n.z(), p.z(), q.z());
    return btTransform(basis, ToBt(t.TransformPoint(joint.Anchor())));
}

}  // namespace

JointSet::~JointSet() {
    for (const auto& s : slots_) {
        if (s->constraint) world_.removeConstraint(s->constraint.get());
        s->joint->slot_ = nullptr;
    }
}

void JointSet::Add(BodyJoint& joint) {
    auto owned = std::make_unique<JointSlot>();
    owned->joint = &joint;
    joint.slot_ = owned.get();
    slots_.push_back(std::move(owned));
    Connect(*slots_.back());
}

void JointSet::Remove(BodyJoint& joint) {
    const auto it =
        std::find_if(slots_.begin(), slots_.end(), [&](const auto& s) { return s->joint == &joint; });
    if (it == slots_.end()) return;
    Disconnect(**it);
    joint.slot_ = nullptr;
    slots_.erase(it);
}

void JointSet::Changed(BodyJoint& joint) {
    if (!joint.slot_) return;
    // Makes Connect measure the rest frames again from where the bodies stand once both are
    // present.
    joint.slot_->hasRest = false;
    Connect(*joint.slot_);
}

void JointSet::BodyAdded(BodySlot& /*body*/) {
    // The new body may be either end of a waiting joint, so each is tried; Connect gives up
    // quietly if a body is still missing.
    for (const auto& s : slots_)
        if (!s->constraint) Connect(*s);
}

// Has to run before the Bullet body is destroyed, since the constraints refer to it.
void JointSet::BodyRemoving(BodySlot& body) {
    for (const auto& s : slots_)
        if (s->a == &body || s->b == &body) Disconnect(*s);
}

// The rest frames are kept, so the joint returns to its first pose instead of adopting the current
// one.
void JointSet::BodyRebuilt(BodySlot& body) {
    for (const auto& s : slots_)
        if (s->a == &body || s->b == &body) Connect(*s);
}

void JointSet::Connect(JointSlot& s) {
    Disconnect(s);
    const BodyJoint& joint = *s.joint;
    Rigidbody* own = joint.gameObject()->GetComponent<Rigidbody>();
    Rigidbody* other = joint.ConnectedBody();
    if (!own || !other || own == other || !own->slot_ || !other->slot_) return;
    BodySlot& a = *own->slot_;
    BodySlot& b = *other->slot_;
    if (!s.hasRest) {
        const btTransform frame = JointFrame(joint);
        s.restA = ObjectFrame(a).inverse() * frame;
        s.restB = ObjectFrame(b).inverse() * frame;
        s.hasRest = true;
    }
    const btTransform frameA = InMassFrame(a, s.restA);
    const btTransform frameB = InMassFrame(b, s.restB);
    if (joint.Kind() == JointKind::Hinge) {
        auto hinge = std::make_unique<btHingeConstraint>(a.Rb(), b.Rb(), frameA, frameB);
        hinge->setLimit(glm::radians(joint.LowLimit()), glm::radians(joint.HighLimit()));
        s.constraint = std::move(hinge);
    } else {
        auto cone = std::make_unique<btConeTwistConstraint>(a.Rb(), b.Rb(), frameA, frameB);
        const float swing = glm::radians(joint.SwingLimit());
        cone->setLimit(swing, swing, glm::radians(joint.TwistLimit()));
        s.constraint = std::move(cone);
    }
    // The flag stops the two joined bodies from colliding with each other.
    world_.addConstraint(s.constraint.get(), true);
    s.a = &a;
    s.b = &b;
}

void JointSet::Disconnect(JointSlot& s) {
    // Bullet keeps a raw pointer, so the constraint must leave the world before it is freed.
    if (s.constraint) world_.removeConstraint(s.constraint.get());
    s.constraint.reset();
    s.a = s.b = nullptr;
}

}  // namespace engine::physics_detail
