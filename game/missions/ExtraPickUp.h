#pragma once
// A collectible (a stack of coins) that the player walks into or taps: it
// credits its amount of cash at once, then shrinks away over 0.5 s and is
// parked under the object pool.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/routines/Routine.h"

namespace Vendrel {

class ExtraPickUp : public engine::Component {
public:
    struct PickUp {
        std::string name;
        engine::Ref<engine::GameObject> pickupObject;
        float ammount = 0.0f;  // cash credited when picked
        void Reflect(engine::Reflector& r);
    };

    void Reflect(engine::Reflector& r) override;

    // Collects it; a second touch while shrinking only restarts the shrink.
    void Picked();
    void ResetObject();

    PickUp currentPickUp;
    std::vector<PickUp> pickups;
    engine::Ref<engine::GameObject> particle;
    float tempTime = 0.0f;
    engine::Ref<engine::BoxCollider> collier;
    engine::Ref<engine::CapsuleCollider> collider2;

private:
    engine::Routine Shrink();
    engine::RoutineHandle shrink_;
    bool credited_ = false;
};

}  // namespace Vendrel
