/*
 * Pays out a collectible once and then shrinks it out of sight. Picked credits the cash and starts
 * Shrink, which ends with the object inactive under the pool; ResetObject makes it ready for
 * another use. The credited_ flag separates paying from shrinking and is cleared in ResetObject,
 * so each reset allows one payment.
 */
#include "game/missions/ExtraPickUp.h"

#include "engine/core/Api.h"
#include "engine/routines/Waits.h"
#include "game/data/Generic.h"
#include "game/inventory/InventorySystem.h"
#include "game/missions/PoolingManager.h"

namespace Vendrel {

void ExtraPickUp::PickUp::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("pickupObject", pickupObject);
    r.Field("ammount", ammount);
}

void ExtraPickUp::Reflect(engine::Reflector& r) {
    r.Field("currentPickUp", currentPickUp);
    r.Field("pickups", pickups);
    r.Field("particle", particle);
    r.Method("Picked", &ExtraPickUp::Picked);
    r.Method("ResetObject", &ExtraPickUp::ResetObject);
}

void ExtraPickUp::Picked() {
    // An amount of 0 or less pays nothing, but the object still shrinks away.
    if (!credited_ && currentPickUp.ammount > 0.0f) {
        credited_ = true;
        // The cast drops the fraction: 2.9 credits 2.
        if (Generic* wallet = Generic::Instance()) wallet->Cash(int(currentPickUp.ammount));
        if (auto* inventory = Inventory::InventorySystem::Instance()) {
            inventory->IconAnimation(transform()->Position(), Enum::InventoryType::Cash);
            inventory->UpdateTotalCash();
        }
    }
    if (particle) particle->SetActive(true);
    tempTime = 0.0f;
    // Both routines would advance tempTime, so an old one left running would speed up the shrink.
    StopRoutine(shrink_);
    shrink_ = StartRoutine(Shrink());
}

engine::Routine ExtraPickUp::Shrink() {
    engine::Transform& self = *transform();
    while (true) {
        tempTime += engine::GetTime().DeltaTime();
        // Full size at 0 s, half at 0.25 s and 0 at 0.5 s; the clamp keeps a long frame from
        // giving a negative scale.
        const float scale = std::max(1.0f - tempTime * 2.0f, 0.0f);
        self.LocalScale(engine::Vec3(scale));
        if (scale <= 0.0f) break;
        co_await engine::NextFrame();
    }
    if (currentPickUp.pickupObject) currentPickUp.pickupObject->SetActive(false);
    if (PoolingManager* pool = PoolingManager::Instance()) self.SetParent(pool->transform(), true);
    gameObject()->SetActive(false);
}

void ExtraPickUp::ResetObject() {
    gameObject()->SetActive(true);
    transform()->SetParent(nullptr, true);
    if (!collier) collier = GetComponent<engine::BoxCollider>();
    if (!collider2) collider2 = GetComponent<engine::CapsuleCollider>();
    // The code that collects a pickup switches off the collider it met, so a reused one needs both
    // on again.
    if (collier) collier->Enabled(true);
    if (collider2) collider2->Enabled(true);
    // Shrink left the scale at 0.
    transform()->LocalScale(engine::Vec3(1.0f));
    credited_ = false;
}

}  // namespace Vendrel
