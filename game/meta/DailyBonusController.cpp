/*
 * Spins the arrow to a prize that is drawn before it starts to move. ChoiceRandom picks the slot,
 * keeps its prize id and target angle, and starts RotateToAngle, which turns the arrow in
 * shrinking steps and then calls EndRandomChoice to report the prize. Settle cuts a running spin
 * short and places the arrow at its target, but does not report the prize.
 */
#include "game/meta/DailyBonusController.h"

#include <cmath>

#include "engine/core/Api.h"
#include "engine/routines/Waits.h"
#include "game/meta/DailySpinUIController.h"
#include "game/meta/ProbabilityController.h"
#include "game/missions/SoundController.h"

namespace Vendrel {

void DailyBonusController::Reflect(engine::Reflector& r) {
    r.Field("BonusItems", BonusItems);
    r.Field("Arrow", Arrow);
    r.Field("SpineSound", SpineSound);
    r.Field("ChoiceEndedSound", ChoiceEndedSound);
}

void DailyBonusController::Awake() {
    source_ = GetComponent<engine::AudioSource>();
    if (SoundController* sounds = SoundController::Instance(); sounds && source_) sounds->AddAudioSource(source_);
}

bool DailyBonusController::ChoiceRandom(bool isRegular) {
    const int i = ProbabilityController::ChoiceRandom(BonusItems);
    // A negative index means no slot was drawn; the previous result stays as it was.
    if (i < 0) return false;
    BonusGanado = i;
    isRegularSpin = isRegular;
    id = BonusItems[std::size_t(i)].ID;
    const float z = Arrow ? Arrow->LocalEulerAngles().z : 0.0f;
    const int turns = engine::Rand().Range(5, 9);
    // z cancels out, so the target is whole turns plus the slot's angle: z 30, 5 turns and Angle
    // 90 give 30 + 1770 + 90 = 1890, which is 90 after five turns.
    target_ = z + (float(turns) * 360.0f - z) + BonusItems[std::size_t(i)].Angle;
    spinning_ = true;
    StopRoutine(spin_);
    spin_ = StartRoutine(RotateToAngle({0.0f, 0.0f, 1.0f}, z, target_, 2.0f, &DailyBonusController::EndRandomChoice));
    return true;
}

engine::Routine DailyBonusController::RotateToAngle(engine::Vec3 rotateAxis, float currentAngle,
                                                    float targetAngleValue, float speed,
                                                    void (DailyBonusController::*endFired)()) {
    const int slots = BonusItems.empty() ? 1 : int(BonusItems.size());
    // Integer division: 8 slots tick every 45 degrees, 7 slots every 51.
    float itemSoundAngle = currentAngle + float(360 / slots);
    for (;;) {
        // The step shrinks with the remaining angle, and adding `speed` keeps it above zero so the
        // target is passed in the end. With 100 degrees left, speed 2 and a dt of 0.02 s it is
        // 1.02 degrees.
        const float step = (targetAngleValue - currentAngle + speed) * engine::GetTime().DeltaTime() * 0.5f;
        if (currentAngle + step > targetAngleValue) {
            // The last turn is cut to the exact remainder, so the arrow does not overshoot.
            Turn(rotateAxis, targetAngleValue - currentAngle);
            // Cleared before the callback, so a Settle call from there on returns false.
            spinning_ = false;
            (this->*endFired)();
            co_return;
        }
        currentAngle += step;
        if (currentAngle >= itemSoundAngle) {
            Play(SpineSound);
            itemSoundAngle = currentAngle + float(360 / slots);
        }
        Turn(rotateAxis, step);
        co_await engine::WaitForSeconds(0.02f);
    }
}

void DailyBonusController::EndRandomChoice() {
    Play(ChoiceEndedSound);
    if (auto* screen = engine::FindObjectOfType<DailySpinUIController>()) screen->spinComplete(id, isRegularSpin);
}

bool DailyBonusController::Settle() {
    // True tells the caller that a running spin was cut off and EndRandomChoice will not follow.
    if (!spinning_) return false;
    StopRoutine(spin_);
    spinning_ = false;
    if (Arrow) Arrow->LocalEulerAngles({0.0f, 0.0f, std::fmod(target_, 360.0f)});
    return true;
}

void DailyBonusController::Turn(const engine::Vec3& axis, float degrees) {
    if (Arrow) Arrow->LocalRotation(Arrow->LocalRotation() * engine::AngleAxis(degrees, axis));
}

void DailyBonusController::Play(const engine::Ref<engine::AudioClip>& clip) {
    if (source_ && clip) source_->PlayOneShot(clip);
}

}  // namespace Vendrel
