#pragma once
// The player's side of the crates: entering a crate's trigger (layer 11) shows
// its pick entries, leaving hides them again.
#include "engine/core/Component.h"

namespace Vendrel::Inventory {

class PickUpItem;

class CollisionDetector : public engine::Component {
public:
    static constexpr int kCrateLayer = 11;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void CollisionAction(engine::GameObject& other, bool action);

    engine::Ref<PickUpItem> pickUpScript;  // the crate entered last
};

}  // namespace Vendrel::Inventory
