/*
 * Alternates shots between two guns by flipping fireleft before it picks a barrel. The flag starts
 * false, so the left gun fires first; NextBarrel changes state and must run once per shot.
 */
#include "game/weapons/akimboShooter.h"

void akimboShooter::Reflect(engine::Reflector& r) {
    genericShooter::Reflect(r);
    r.Field("muzzle2", muzzle2);
    r.Field("shellPos2", shellPos2);
    r.Field("fireAudioSource2", fireAudioSource2);
    r.Field("fireAnim1", fireAnim1);
    r.Field("fireAnim2", fireAnim2);
}

genericShooter::Barrel akimboShooter::NextBarrel() {
    fireleft = !fireleft;
    if (fireleft) return {muzzle.Get(), shellPos.Get(), fireAudioSource.Get(), fireAnim1};
    return {muzzle2.Get(), shellPos2.Get(), fireAudioSource2.Get(), fireAnim2};
}
