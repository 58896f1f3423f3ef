#pragma once
// The bat: held and lowered like a firearm, but a fire press swings it (a
// random swing clip and sound) and the blow lands a moment into the swing.
// It has no clip and never reloads.
#include <string>
#include <vector>

#include "game/weapons/genericShooter.h"

class baseballbat : public genericShooter {
public:
    void Reflect(engine::Reflector& r) override;
    void fire() override;
    void reload() override {}

    std::vector<std::string> fireAnims;  // swing clips on the clip player
    std::vector<engine::Ref<engine::AudioClip>> fireSounds;
    float hitDelay = 0.3f;  // seconds from the swing's start to the blow

private:
    engine::Routine Swing();
};
