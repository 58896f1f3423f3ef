#pragma once
// The rocket launcher: a shot launches a copy of `projectile` (a rocket whose
// explosion deals the damage) at `projectilePos`; the loaded rocket model is
// shown exactly while a rocket is in the tube.
#include "game/weapons/genericShooter.h"

class RPG : public genericShooter {
public:
    RPG() { upgrades_ = kClipUpgrade; }
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::GameObject> projectile;  // template
    engine::Ref<engine::Transform> projectilePos;
    engine::Ref<engine::GameObject> rocket;  // the loaded rocket's model

protected:
    void Discharge() override { Launch(projectile, projectilePos); }
    void ShowRounds() override {
        if (rocket) rocket->SetActive(currentammo > 0);
    }
};
