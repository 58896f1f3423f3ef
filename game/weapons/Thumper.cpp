/*
 * Registers the second barrel's parts, picks the barrel for a shot and runs a reload with two
 * magazines, leaving ammunition and timing to genericShooter.
 */
#include "game/weapons/Thumper.h"

void Thumper::Reflect(engine::Reflector& r) {
    genericShooter::Reflect(r);
    r.Field("muzzle2", muzzle2);
    r.Field("shellPos2", shellPos2);
    r.Field("clipShell2", clipShell2);
    r.Field("reload2Anim", reload2Anim);
    r.Field("reload2Sound", reload2Sound);
}

// By the rounds left, so the barrel that fires next is always a loaded one.
genericShooter::Barrel Thumper::NextBarrel() {
    if (currentammo % 2 == 0) return {muzzle.Get(), shellPos.Get(), fireAudioSource.Get(), fireAnim};
    return {muzzle2.Get(), shellPos2.Get(), fireAudioSource.Get(), fireAnim};
}

void Thumper::StartReload() {
    // Throws out one case per missing round: a clip of 2 with none left drops two, one from each
    // port.
    for (int spent = clipSize - currentammo; spent > 0; --spent)
        EjectShell(spent % 2 == 0 ? shellPos.Get() : shellPos2.Get(), shellejectdelay);
    const bool partial = currentammo > 0;
    const std::string& clip = partial ? reload2Anim : reloadAnim;
    SwapMagazine(clip, partial ? reload2Sound.Get() : reloadSound.Get(), 0.5f);
    // SwapMagazine hides only clipShell, so the second magazine gets its own routine.
    StartRoutine(Magazine(clipShell2, ClipSeconds(clip) * 0.5f));
}
