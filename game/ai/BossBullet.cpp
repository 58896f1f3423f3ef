/*
 * Moves a bullet by casting a ray along each frame's step before taking it: a hit ends the bullet,
 * and a clear ray lets it advance. The removal scheduled in Start covers bullets that strike
 * nothing.
 */
#include "game/ai/BossBullet.h"

#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/player/playercontroller.h"

namespace Vendrel::AI {

void BossBullet::Reflect(engine::Reflector& r) {
    r.Field("speed", speed);
    r.Field("damage", damage);
    r.Field("lifeTime", lifeTime);
    r.Field("layerMask", layerMask);
}

void BossBullet::Start() {
    origin_ = transform()->Position();
    engine::Destroy(gameObject(), lifeTime);
}

void BossBullet::Update() {
    engine::Transform& self = *transform();
    const float step = speed * engine::GetTime().DeltaTime();
    // At 20 m/s and 60 frames per second a step is about 0.33 m. While game time stands still it
    // is 0, and there is no path to test.
    if (step <= 0.0f) return;
    engine::RaycastHit hit;
    // The ray covers this frame's flight, so a fast bullet cannot pass through the player.
    if (engine::Rt().Get<engine::PhysicsWorld>().Raycast(self.Position(), self.Forward(), hit, step, layerMask,
                                                        engine::QueryTriggers::Ignore)) {
        if (auto* player = hit.collider->GetComponent<playercontroller>())
            player->Damage(damage, origin_);
        engine::Destroy(gameObject());
        return;
    }
    self.Position(self.Position() + self.Forward() * step);
}

}  // namespace Vendrel::AI
