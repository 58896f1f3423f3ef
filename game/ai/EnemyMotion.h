#pragma once
// Movement steps the enemy brains share.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"

namespace Vendrel::AI {

// Halts an enabled agent where it is (speed and velocity zero, stopped).
void StopAgent(engine::NavMeshAgent* agent);

// Makes every rigid body below `body` kinematic or not; the bodies are found
// on first use and kept in `cache`. Letting them go also gives them gravity
// back, which a hit reaction may have taken while it held them.
void SetKinematic(engine::GameObject& body, std::vector<engine::Ref<engine::Rigidbody>>& cache, bool kinematic);

// One frame of a leap of `self` towards `target` at `speed`. On reaching the
// target the first time, a ray straight down (against `groundMask`) moves the
// target onto the ground and `grounded` is set; true once it stands there.
[[nodiscard]] bool StepLeap(engine::Transform& self, engine::Vec3& target, bool& grounded, float speed, int groundMask);

}  // namespace Vendrel::AI
