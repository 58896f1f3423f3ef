#pragma once
// The twin-barrelled launcher: the barrels (each with its muzzle, case port and
// magazine) fire in turn. A reload throws out the spent cases, then plays
// reload2Anim while rounds remain in the clip and reloadAnim when it is empty.
#include <string>

#include "game/weapons/genericShooter.h"

class Thumper : public genericShooter {
public:
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::GameObject> muzzle2;  // the second barrel's
    engine::Ref<engine::Transform> shellPos2;
    engine::Ref<engine::GameObject> clipShell2;
    std::string reload2Anim = "reload2";
    engine::Ref<engine::AudioClip> reload2Sound;

protected:
    Barrel NextBarrel() override;
    // Cases come out at the reload, not at the shot.
    void AfterShot(const Barrel&) override {}
    void StartReload() override;
};
