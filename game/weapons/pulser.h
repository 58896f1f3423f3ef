#pragma once
// Fires a projectile (a copy of `projectile` at `projectilePos`) instead of a
// ray, and throws out no cases.
#include "game/weapons/genericShooter.h"

class pulser : public genericShooter {
public:
    pulser() { upgrades_ = kClipUpgrade; }
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::GameObject> projectile;  // template
    engine::Ref<engine::Transform> projectilePos;

protected:
    void Discharge() override { Launch(projectile, projectilePos); }
    void AfterShot(const Barrel&) override {}
};
