/*
 * Routes trigger contacts on the crate layer to PickUpItemUI, true on entry and false on exit.
 */
#include "game/inventory/CollisionDetector.h"

#include "engine/physics/Collider.h"
#include "game/missions/PickUpItem.h"

namespace Vendrel::Inventory {

void CollisionDetector::OnTriggerEnter(engine::Collider& other) { CollisionAction(*other.gameObject(), true); }

void CollisionDetector::OnTriggerExit(engine::Collider& other) { CollisionAction(*other.gameObject(), false); }

void CollisionDetector::CollisionAction(engine::GameObject& other, bool action) {
    if (other.Layer() != kCrateLayer) return;
    // Only an entry looks the component up; an exit reuses the stored one, so the order is entry
    // first.
    if (action) pickUpScript = other.GetComponent<PickUpItem>();
    if (PickUpItem* crate = pickUpScript.Get()) crate->PickUpItemUI(action);
}

}  // namespace Vendrel::Inventory
