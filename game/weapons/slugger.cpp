/*
 * Adds the projectile template and its launch point to the fields genericShooter reflects.
 */
#include "game/weapons/slugger.h"

void slugger::Reflect(engine::Reflector& r) {
    genericShooter::Reflect(r);
    r.Field("projectile", projectile);
    r.Field("projectilePos", projectilePos);
}
