#pragma once
// The bolt-action rifle: the bolt is worked (and the case thrown out) after
// every shot except the last in the clip.
#include <string>

#include "game/weapons/genericShooter.h"

class sniper : public genericShooter {
public:
    void Reflect(engine::Reflector& r) override;

    std::string ejectshellAnim = "bolt";
    engine::Ref<engine::AudioClip> ejectshellSound;

protected:
    void AfterShot(const Barrel& barrel) override;
};
