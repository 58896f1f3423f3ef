#pragma once
// Two guns that fire in turn, each from its own muzzle and case port, with its
// own sound source and fire clip.
#include <string>

#include "game/weapons/genericShooter.h"

class akimboShooter : public genericShooter {
public:
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::GameObject> muzzle2;  // the right gun's (muzzle is the left's)
    engine::Ref<engine::Transform> shellPos2;
    engine::Ref<engine::AudioSource> fireAudioSource2;
    std::string fireAnim1 = "fire";
    std::string fireAnim2 = "fire";

    [[nodiscard]] bool FireLeft() const { return fireleft; }  // the gun that fired last

protected:
    Barrel NextBarrel() override;

private:
    bool fireleft = false;
};
