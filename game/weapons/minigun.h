#pragma once
// The rotary gun: it fires only while its barrels spin fast enough. Aiming
// spins them up (and the servo whines); letting go spins them down.
#include "game/weapons/genericShooter.h"

class minigun : public genericShooter {
public:
    static constexpr float kSpinSpeed = 600.0f;  // barrel degrees per second when aiming
    static constexpr float kFireSpeed = 500.0f;  // fires from this barrel speed on

    void Reflect(engine::Reflector& r) override;

    [[nodiscard]] float BarrelSpeed() const { return barrelspeed; }

    engine::Ref<engine::Transform> barrels;
    engine::Vec3 barrelrotatedirection{0.0f, 0.0f, 1.0f};  // axis, scaled by the speed
    engine::Ref<engine::AudioSource> servoAudioSource;
    engine::Ref<engine::AudioClip> servoSound;

protected:
    void AfterPose(bool aimButton, bool running) override;
    // Grenades and melee do not wait for the barrels.
    [[nodiscard]] bool MayUseArm() const override { return canfire2; }
    [[nodiscard]] bool CrosshairShown() const override { return true; }

private:
    float barrelspeed = 0.0f;
    float servopitch = 0.3f;
    bool canfire2 = false;
};
