#include "game/weapons/baseballbat.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Api.h"
#include "engine/routines/Waits.h"
#include "game/weapons/raycastfire.h"

void baseballbat::Reflect(engine::Reflector& r) {
    genericShooter::Reflect(r);
    r.Field("fireAnims", fireAnims);
    r.Field("fireSounds", fireSounds);
    r.Field("hitDelay", hitDelay);
}

void baseballbat::fire() {
    if (ClipPlaying()) return;
    if (!fireSounds.empty()) {
        const auto& sound = fireSounds[std::size_t(engine::Rand().Range(0, int(fireSounds.size())))];
        if (fireAudioSource && sound) {
            fireAudioSource->Pitch(0.98f + 0.1f * engine::Rand().Value());
            PlayOn(fireAudioSource.Get(), sound.Get());
        }
    }
    if (myanimation && !fireAnims.empty())
        myanimation->Play(fireAnims[std::size_t(engine::Rand().Range(0, int(fireAnims.size())))]);
    StartRoutine(Swing());
}

engine::Routine baseballbat::Swing() {
    co_await engine::WaitForSeconds(hitDelay);
    if (weaponfirer) weaponfirer->fireMelee();
}
