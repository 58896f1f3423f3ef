/*
 * Lets one rigid body go limp for a while, then gives the pose back to the animator. Start holds
 * all bodies and remembers them; when IsHit is set, Update releases hitObject with an impulse,
 * waits hitTime seconds and holds it again.
 */
#include "game/ai/TestRagdol.h"

#include "engine/core/Api.h"

namespace {

void Hold(engine::Rigidbody& body, bool held) {
    body.IsKinematic(held);
    body.UseGravity(!held);
}

}  // namespace

void TestRagdol::Reflect(engine::Reflector& r) {
    r.Field("hitObject", hitObject);
    r.Field("hitTime", hitTime);
    r.Field("IsHit", IsHit);
    r.Field("anim", anim);
    r.Field("force", force);
    r.Field("direction", direction);
}

void TestRagdol::Start() {
    if (!anim) anim = GetComponent<engine::Animator>();
    rigidbodies.clear();
    for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) {
        Hold(*body, true);
        rigidbodies.emplace_back(body);
    }
}

bool TestRagdol::BodyLetGo() const {
    // hitObject is skipped because Update releases it itself; another body found simulated means
    // that something else let the ragdoll go.
    for (const auto& body : rigidbodies)
        if (body && body != hitObject && !body->IsKinematic()) return true;
    return false;
}

void TestRagdol::Update() {
    const float now = engine::GetTime().Seconds();
    if (IsHit) {
        // Cleared at once so that one request gives one push; setting it again during the fall
        // pushes anew and restarts the wait.
        IsHit = false;
        if (anim) anim->Enabled(false);
        if (engine::Rigidbody* body = hitObject.Get()) {
            // Released before the push, since a kinematic body would not respond to the impulse.
            Hold(*body, false);
            body->AddForce(direction * force, engine::ForceMode::Impulse);
        }
        tempTime = now;
        falling_ = true;
    } else if (falling_ && now - tempTime >= hitTime) {
        falling_ = false;
        // A ragdoll death meanwhile let the whole body go: it stays with physics.
        if (BodyLetGo()) return;
        if (anim) anim->Enabled(true);
        if (hitObject) Hold(*hitObject, true);
    }
}
