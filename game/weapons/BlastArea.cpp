#include "game/weapons/BlastArea.h"

#include <vector>

#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/Damage.h"
#include "game/ai/HitPoints.h"
#include "game/player/playercontroller.h"

namespace Vendrel {

void BlastArea::Explode() const {
    std::vector<engine::Collider*> inRange;
    engine::Rt().Get<engine::PhysicsWorld>().OverlapSphere(centre, radius, layerMask, inRange);
    bool playerHurt = false;
    for (engine::Collider* collider : inRange) {
        if (engine::Rigidbody* body = collider->AttachedRigidbody())
            body->AddExplosionForce(force, centre, radius, kUpwardsModifier);
        engine::GameObject& struck = *collider->gameObject();
        if (struck.Layer() == kPlayerLayer) {
            // However many colliders the player has in range, one blast costs it 20.
            if (auto* player = struck.GetComponent<playercontroller>(); player && !playerHurt) {
                playerHurt = true;
                player->Damage(kPlayerDamage, true);
            }
        } else if (struck.Layer() == kEnemyLayer) {
            // One record per collider, so an enemy takes the sum over its parts in range.
            AI::Damage record;
            record.value = damage;
            record.hitPosition = collider->ClosestPoint(centre);
            record.killerTransform = killer;
            AI::ApplyToHitPoint(struck, record);
        } else {
            struck.SendMessageUpwards("Damage", damage);
        }
    }
}

}  // namespace Vendrel
