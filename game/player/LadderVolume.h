#pragma once
// A trigger volume on a ladder. While the player (tag "Player") is inside it,
// the player climbs: up along the volume's up axis, held to the volume's
// vertical centre line, facing against the volume's forward (which points
// away from the ladder towards the climber).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class playercontroller;

class LadderVolume : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Attach(playercontroller& player) const;

    engine::Ref<playercontroller> climber_;
};
