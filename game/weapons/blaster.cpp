/*
 * Replaces the case ejection after a shot with a pump cycle that ejects it later.
 */
#include "game/weapons/blaster.h"

void blaster::Reflect(engine::Reflector& r) {
    genericShooter::Reflect(r);
    r.Field("pumpSound", pumpSound);
    r.Field("pumpAnim", pumpAnim);
}

void blaster::AfterShot(const Barrel& barrel) {
    if (Pumps()) CycleAfterShot(pumpAnim, pumpSound.Get(), barrel.shellPos);
}
