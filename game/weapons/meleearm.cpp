/*
 * Plays the strike clip and sound at once, then a routine waits out the delay and asks the firing
 * component for the blow, so the hit follows a timer and not the clip's progress.
 */
#include "game/weapons/meleearm.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Api.h"
#include "engine/routines/Waits.h"
#include "game/weapons/raycastfire.h"

void meleearm::Reflect(engine::Reflector& r) {
    r.Field("hitDelay", hitDelay);
    r.Field("swingSound", swingSound);
    r.Field("myAudioSource", myAudioSource);
    r.Field("rayfirer", rayfirer);
    r.Method("melee", &meleearm::melee);
}

void meleearm::Awake() { myanimation = GetComponent<engine::ClipPlayer>(); }

void meleearm::melee() {
    // A request during a running strike is dropped, so one swing cannot start a second blow.
    if (myanimation && myanimation->IsPlaying()) return;
    if (myAudioSource && swingSound) {
        myAudioSource->Pitch(0.95f + 0.1f * engine::Rand().Value());
        myAudioSource->PlayOneShot(swingSound);
    }
    if (myanimation) myanimation->Play(kStrikeClip);
    StartRoutine(Strike());
}

engine::Routine meleearm::Strike() {
    co_await engine::WaitForSeconds(hitDelay);
    if (raycastfire* firer = rayfirer ? rayfirer->GetComponent<raycastfire>() : nullptr) firer->fireMelee();
}
