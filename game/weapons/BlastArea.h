#pragma once
// What every blast does to its surroundings, shared by the explosions that
// grenades and rockets leave and by explosive props: a push on each body in
// range, 20 hit points off the player once, a damage record for every enemy
// collider in range, and a "Damage" message for everything else there (which
// is how one explosive prop sets off the next).
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace Vendrel {

struct BlastArea {
    static constexpr int kPlayerLayer = 10;
    static constexpr int kEnemyLayer = 14;
    // The player's loss to any blast, on the 0 ... 1000 scale.
    static constexpr float kPlayerDamage = 20.0f;
    static constexpr float kUpwardsModifier = 3.0f;

    engine::Vec3 centre{0.0f};
    float radius = 5.0f;
    int layerMask = -1;
    float force = 200.0f;   // explosion force at the centre
    float damage = 150.0f;  // to each enemy collider (before its part factor) and to other objects
    engine::Ref<engine::Transform> killer;  // credited with the enemies' deaths

    void Explode() const;
};

}  // namespace Vendrel
