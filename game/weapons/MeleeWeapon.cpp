/*
 * Plays a random swing sound and clip on a fire press, then lands the blow from a routine. The
 * playing clip blocks the next swing. A swing spends no ammunition, yet the inherited Update
 * withholds fire when both clip and reserve are empty, so one must be configured above zero.
 */
#include "game/weapons/MeleeWeapon.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Api.h"
#include "engine/routines/Waits.h"
#include "game/weapons/raycastfire.h"

void MeleeWeapon::Reflect(engine::Reflector& r) {
    genericShooter::Reflect(r);
    r.Field("fireSounds", fireSounds);
    r.Field("hitDelay", hitDelay);
}

void MeleeWeapon::fire() {
    if (ClipPlaying()) return;
    if (!fireSounds.empty()) {
        const auto& sound = fireSounds[std::size_t(engine::Rand().Range(0, int(fireSounds.size())))];
        if (fireAudioSource && sound) {
            fireAudioSource->Pitch(0.98f + 0.1f * engine::Rand().Value());
            PlayOn(fireAudioSource.Get(), sound.Get());
        }
    }
    const std::vector<std::string>& clips = SwingClips();
    if (myanimation && !clips.empty())
        myanimation->Play(clips[std::size_t(engine::Rand().Range(0, int(clips.size())))]);
    StartRoutine(Swing());
}

engine::Routine MeleeWeapon::Swing() {
    co_await engine::WaitForSeconds(hitDelay);
    if (weaponfirer) weaponfirer->fireMelee();
}
