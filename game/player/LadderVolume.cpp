#include "game/player/LadderVolume.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/player/playercontroller.h"

void LadderVolume::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    climber_ = other.gameObject()->GetComponent<playercontroller>();
    if (climber_) Attach(*climber_);
}

void LadderVolume::OnTriggerStay(engine::Collider& other) {
    // The cached climber keeps the per-frame path free of component searches.
    if (climber_ && other.gameObject() == climber_->gameObject()) Attach(*climber_);
}

void LadderVolume::OnTriggerExit(engine::Collider& other) {
    if (!climber_ || other.gameObject() != climber_->gameObject()) return;
    climber_->climbladder = false;
    climber_ = nullptr;
}

void LadderVolume::Attach(playercontroller& player) const {
    const engine::Transform& self = *transform();
    const engine::Vec3 centre = self.Position();
    const engine::Vec3 feet = player.transform()->Position();
    player.climbladder = true;
    player.climbdirection = self.Up();
    player.ladderforward = -self.Forward();
    // The hold point sits on the centre line at the player's own height.
    player.ladderposition = {centre.x, feet.y, centre.z};
}
