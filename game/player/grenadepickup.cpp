/*
 * Finds the player's weapon selector at start and, when the player walks in, raises its grenade
 * count by one, plays the pickup sound and removes itself; without a selector it stays in place.
 */
#include "game/player/grenadepickup.h"

#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "game/player/TriggerClip.h"
#include "game/player/weaponselector.h"

void grenadepickup::Reflect(engine::Reflector& r) { r.Field("player", player); }

void grenadepickup::Start() { selector_ = PickupSelector(player.Get()); }

void grenadepickup::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Player") || !selector_) return;
    ++selector_->grenade;
    selector_->playSwithSound();
    engine::Destroy(gameObject());
}
