/*
 * Runs after the shared pose step and narrows its verdict on firing by the barrel speed. Speed and
 * servo pitch ease toward their targets each frame, so the gun needs a run-up before the first
 * shot and coasts after release.
 */
#include "game/weapons/minigun.h"

#include "engine/core/Api.h"

namespace {
constexpr float kRestPitch = -9.0f;  // degrees about x while held
constexpr float kServoFrom = 0.35f;  // barrel speed from which the servo is heard
constexpr float kServoSpinPitch = 1.0f;
constexpr float kServoIdlePitch = 0.3f;
}  // namespace

void minigun::Reflect(engine::Reflector& r) {
    genericShooter::Reflect(r);
    r.Field("barrels", barrels);
    r.Field("barrelrotatedirection", barrelrotatedirection);
    r.Field("servoAudioSource", servoAudioSource);
    r.Field("servoSound", servoSound);
}

void minigun::AfterPose(bool aimButton, bool running) {
    const float dt = engine::GetTime().DeltaTime();
    const bool spinning = aimButton && canaim && !running;
    // Each frame closes a 2 * dt share of the gap: from rest toward 600, the speed passes 500
    // after about 0.9 seconds.
    barrelspeed = engine::Lerp(barrelspeed, spinning ? kSpinSpeed : 0.0f, 2.0f * dt);
    servopitch = engine::Lerp(servopitch, spinning ? kServoSpinPitch : kServoIdlePitch, 2.0f * dt);
    if (barrels) barrels->Rotate(barrelrotatedirection * (dt * barrelspeed));
    if (servoAudioSource) {
        servoAudioSource->Pitch(servopitch);
        if (barrelspeed >= kServoFrom && !servoAudioSource->IsPlaying() && servoSound) {
            servoAudioSource->Clip(servoSound.Get());
            servoAudioSource->Loop(true);
            servoAudioSource->Play();
        } else if (barrelspeed < kServoFrom && servoAudioSource->IsPlaying()) {
            servoAudioSource->Stop();
        }
    }
    if (!running && !retract) wantedrotation.x = kRestPitch;
    // Saved before the barrel check narrows canfire, because MayUseArm answers from this copy.
    canfire2 = canfire;
    canfire = canfire && barrelspeed >= kFireSpeed;
}
