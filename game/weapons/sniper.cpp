/*
 * While rounds remain, passes the bolt clip, its sound and the barrel's shell position to the
 * inherited cycle.
 */
#include "game/weapons/sniper.h"

void sniper::Reflect(engine::Reflector& r) {
    genericShooter::Reflect(r);
    r.Field("ejectshellAnim", ejectshellAnim);
    r.Field("ejectshellSound", ejectshellSound);
}

void sniper::AfterShot(const Barrel& barrel) {
    if (currentammo > 0) CycleAfterShot(ejectshellAnim, ejectshellSound.Get(), barrel.shellPos);
}
