#pragma once
// Fires a projectile instead of a ray: each shot is a copy of `projectile` at
// `projectilePos`, and the projectile decides the damage.
#include "game/weapons/genericShooter.h"

class slugger : public genericShooter {
public:
    slugger() { upgrades_ = kClipUpgrade; }
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::GameObject> projectile;  // template
    engine::Ref<engine::Transform> projectilePos;

protected:
    void Discharge() override { Launch(projectile, projectilePos); }
};
