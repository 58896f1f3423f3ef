/*
 * Finds the weapon selector once at start and, when the player enters the trigger, gives it the
 * rounds, plays the pickup sound and removes the clip; the selector lookup also serves the grenade
 * pickup.
 */
#include "game/player/TriggerClip.h"

#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "game/player/weaponselector.h"

weaponselector* PickupSelector(const engine::GameObject* player) {
    if (!player) player = engine::GameObject::Find("playerController");
    return player ? player->GetComponent<weaponselector>() : nullptr;
}

void TriggerClip::Reflect(engine::Reflector& r) {
    r.Field("weaponNumber", weaponNumber);
    r.Field("ammo", ammo);
    r.Field("player", player);
}

void TriggerClip::Start() { selector_ = PickupSelector(player.Get()); }

void TriggerClip::OnTriggerEnter(engine::Collider& other) {
    // Without a selector the clip stays in the level rather than being used up for nothing.
    if (!other.gameObject()->CompareTag("Player") || !selector_) return;
    selector_->PickAmmo(weaponNumber, ammo);
    selector_->playSwithSound();
    engine::Destroy(gameObject());
}
