#pragma once
// The player's side of kill zones and extra pickups: touching an object tagged
// "GameOver" loses the run; touching an extra pickup collects it (its collider
// is switched off so it counts once). Other colliders are left alone, so an
// enemy's hit collider that brushes the player can still be shot.
#include "engine/core/Component.h"

namespace Vendrel {

class CollisionDetector : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void CollisionAction(engine::Collider& other);
};

}  // namespace Vendrel
