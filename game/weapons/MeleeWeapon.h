#pragma once
// A weapon that swings instead of shooting: held and lowered like a firearm,
// a fire press plays a random swing clip of the current set with a random
// swing sound, and the blow lands a moment into the swing. No clip, no reload.
#include <string>
#include <vector>

#include "game/weapons/genericShooter.h"

class MeleeWeapon : public genericShooter {
public:
    MeleeWeapon() { upgrades_ = kDamageUpgrade | kRangeUpgrade; }
    void Reflect(engine::Reflector& r) override;
    void fire() override;

    std::vector<engine::Ref<engine::AudioClip>> fireSounds;
    float hitDelay = 0.3f;  // seconds from the swing's start to the blow

protected:
    // The swing clips to pick from now.
    [[nodiscard]] virtual const std::vector<std::string>& SwingClips() const = 0;
    void StartReload() override {}

private:
    engine::Routine Swing();
};
