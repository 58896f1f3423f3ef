/*
 * Reacts to whatever enters the player's trigger. The two checks are independent, so one object
 * can both lose the run and be collected.
 */
#include "game/missions/CollisionDetector.h"

#include "engine/physics/Collider.h"
#include "game/missions/ExtraPickUp.h"
#include "game/missions/GameController.h"

namespace Vendrel {

void CollisionDetector::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->CompareTag("GameOver"))
        if (GameController* gc = GameController::Instance()) gc->GameLose();
    CollisionAction(other);
}

void CollisionDetector::CollisionAction(engine::Collider& other) {
    auto* pickup = other.gameObject()->GetComponent<ExtraPickUp>();
    if (!pickup) return;
    // Stays off until ExtraPickUp::ResetObject turns the pickup's box and capsule colliders on
    // again.
    other.Enabled(false);
    pickup->Picked();
}

}  // namespace Vendrel
