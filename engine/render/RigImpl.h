#pragma once
// Bodies and poses of CharacterRig. Private to engine/render.
#include <array>

#include "engine/math/Math.h"
#include "engine/render/CharacterRig.h"

namespace engine {
class Renderer;
class Runtime;
class Transform;
}  // namespace engine

namespace engine::rig {

using Joints = std::array<Transform*, CharacterRig::kJointCount>;

struct Palette {
    Renderer& renderer;
    int variant;  // 0 ... 3
    bool eyeGlow;
};

// Builds the body of `kind` under `root` (the rig's "Rig" child, already made)
// and fills the joints that body has; the others stay null. New objects take
// `layer`. Returns the thickness of a human body (1 for a plain one), 0 for
// the other kinds.
float BuildBody(Runtime& runtime, RigKind kind, WeaponModel weapon, Transform& root, int layer, const Palette& palette,
               Joints& joints);

// Makes a built human body a ragdoll: held (kinematic) rigid bodies with box
// colliders on `layer` for the pelvis and torso, head, upper and lower arms and
// legs, joined at the neck, shoulders, elbows, hips and knees. `width` is what
// BuildBody returned.
void BuildRagdoll(const Joints& joints, float width, int layer);

struct PoseTargets {
    Vec3 angles[CharacterRig::kJointCount]{};  // local Euler degrees per joint
    bool posed[CharacterRig::kJointCount]{};   // joints this kind moves
    Vec3 rootOffset{0.0f};                     // local position of the Root joint
};

// Where each joint goes at `phase`: 0 ... 1 through one cycle, or through the
// fall for RigPose::Dead.
void PoseBody(RigKind kind, WeaponModel weapon, RigPose pose, float phase, PoseTargets& out);

// Seconds per cycle (or for the fall) when the rig runs on its own clock.
[[nodiscard]] float CycleSeconds(RigKind kind, RigPose pose);

}  // namespace engine::rig
