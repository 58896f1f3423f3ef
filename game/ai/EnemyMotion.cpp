/*
 * Halts, holds and moves enemy bodies without state of its own: the rigid body cache, the leap's
 * target and its grounded flag belong to the caller and must survive from one call to the next.
 */
#include "game/ai/EnemyMotion.h"

#include "engine/core/Api.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace Vendrel::AI {

void StopAgent(engine::NavMeshAgent* agent) {
    if (!agent || !agent->Enabled()) return;
    agent->Speed(0.0f);
    agent->Velocity(engine::Vec3(0.0f));
    agent->IsStopped(true);
}

void SetKinematic(engine::GameObject& body, std::vector<engine::Ref<engine::Rigidbody>>& cache, bool kinematic) {
    // Only an empty cache triggers the search, so bodies added after the first successful one are
    // not picked up.
    if (cache.empty())
        for (engine::Rigidbody* part : body.GetComponentsInChildren<engine::Rigidbody>(true)) cache.emplace_back(part);
    for (const auto& part : cache) {
        if (!part) continue;
        part->IsKinematic(kinematic);
        if (!kinematic) part->UseGravity(true);
    }
}

bool StepLeap(engine::Transform& self, engine::Vec3& target, bool& grounded, float speed, int groundMask) {
    const float d = engine::Distance(self.Position(), target);
    if (d > 0.0f) {
        // A steady speed: the step is a fraction of what is left.
        const float t = engine::GetTime().DeltaTime() * (grounded ? 2.0f : 3.0f) * speed / d;
        // With 6 m left, speed 3 and a 0.02 s frame, t is 0.02 * 3 * 3 / 6 = 0.03, a step of 0.18
        // m. At 1 or more the step would overshoot, so the body is put on the target instead.
        if (t < 1.0f) {
            self.Position(engine::Lerp(self.Position(), target, t));
            return false;
        }
        self.Position(target);
    }
    if (!grounded) {
        // Set before the ray, so it is cast once per leap; if it finds no ground, the leap ends
        // where the body is.
        grounded = true;
        auto& physics = engine::Rt().Get<engine::PhysicsWorld>();
        physics.SyncTransforms();
        engine::RaycastHit hit;
        if (physics.Raycast(self.Position(), -self.Up(), hit, engine::kInfiniteDistance, groundMask)) {
            target = hit.point;
            return false;
        }
    }
    return true;
}

}  // namespace Vendrel::AI
