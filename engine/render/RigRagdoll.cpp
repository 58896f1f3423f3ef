// The ragdoll of a human CharacterRig: one body per limb segment on the bones
// BuildBody made, boxes fitted to the drawn parts, joints where the bones meet.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyJoint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RigImpl.h"

namespace engine::rig {

namespace {

using J = CharacterRig::Joint;

// Kilograms of a plain body's segments; thicker bodies weigh in proportion.
constexpr float kTorsoMass = 30.0f, kHeadMass = 5.0f, kUpperArmMass = 2.5f, kForearmMass = 2.0f,
                kThighMass = 8.0f, kShinMass = 5.0f;

void Box(Transform& bone, const Vec3& center, const Vec3& size, int layer) {
    GameObject& o = *bone.gameObject();
    o.Layer(layer);
    auto* box = o.AddComponent<BoxCollider>();
    box->Center(center);
    box->Size(size);
}

// The body first, so its box joins it directly rather than the parent's body.
Rigidbody* Segment(Transform& bone, float mass, const Vec3& center, const Vec3& size, int layer) {
    auto* body = bone.gameObject()->AddComponent<Rigidbody>();
    body->IsKinematic(true);
    body->Mass(mass);
    body->AngularDrag(0.5f);
    Box(bone, center, size, layer);
    return body;
}

void Cone(Transform& bone, Rigidbody* parent, const Vec3& axis, float swing, float twist) {
    auto* joint = bone.gameObject()->AddComponent<BodyJoint>();
    joint->Kind(JointKind::Cone);
    joint->Axis(axis);
    joint->ConeLimits(swing, twist);
    joint->ConnectedBody(parent);
}

void Hinge(Transform& bone, Rigidbody* parent, float low, float high) {
    auto* joint = bone.gameObject()->AddComponent<BodyJoint>();
    joint->Kind(JointKind::Hinge);
    joint->Axis({1, 0, 0});  // the rig bends knees and elbows about their local X
    joint->Limits(low, high);
    joint->ConnectedBody(parent);
}

}  // namespace

void BuildRagdoll(const Joints& j, float w, int layer) {
    for (J part : {J::Hips, J::Spine, J::Head, J::ShoulderL, J::ElbowL, J::ShoulderR, J::ElbowR, J::HipL, J::KneeL,
                   J::HipR, J::KneeR})
        if (!j[part]) return;
    // Sizes follow BuildHuman's boxes; the torso box on the spine joins the pelvis's body.
    Rigidbody* torso = Segment(*j[J::Hips], kTorsoMass * w, {0, 0, 0}, {0.34f * w, 0.2f, 0.2f * w}, layer);
    Box(*j[J::Spine], {0, 0.3f, 0}, {0.44f * w, 0.56f, 0.26f * w}, layer);
    Segment(*j[J::Head], kHeadMass, {0, 0.15f, 0.01f}, {0.26f, 0.36f, 0.27f}, layer);
    Cone(*j[J::Head], torso, {0, 1, 0}, 40.0f, 35.0f);
    for (int side = 0; side < 2; ++side) {
        Transform& shoulder = *j[side == 0 ? J::ShoulderL : J::ShoulderR];
        Transform& elbow = *j[side == 0 ? J::ElbowL : J::ElbowR];
        Transform& hip = *j[side == 0 ? J::HipL : J::HipR];
        Transform& knee = *j[side == 0 ? J::KneeL : J::KneeR];
        Rigidbody* upperArm =
            Segment(shoulder, kUpperArmMass * w, {0, -0.16f, 0}, {0.13f * w, 0.34f, 0.14f * w}, layer);
        Cone(shoulder, torso, {0, -1, 0}, 85.0f, 40.0f);
        Segment(elbow, kForearmMass * w, {0, -0.2f, 0.005f}, {0.11f * w, 0.42f, 0.12f * w}, layer);
        Hinge(elbow, upperArm, -140.0f, 0.0f);  // forearms fold forward only
        Rigidbody* thigh = Segment(hip, kThighMass * w, {0, -0.22f, 0}, {0.16f * w, 0.46f, 0.18f * w}, layer);
        Cone(hip, torso, {0, -1, 0}, 70.0f, 20.0f);
        Segment(knee, kShinMass * w, {0, -0.24f, 0.02f}, {0.14f * w, 0.5f, 0.15f * w}, layer);
        Hinge(knee, thigh, 0.0f, 140.0f);  // shins fold backward only
    }
}

}  // namespace engine::rig
