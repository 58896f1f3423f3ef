/*
 * Adds the launcher's own fields to those genericShooter registers and drives.
 */
#include "game/weapons/RPG.h"

void RPG::Reflect(engine::Reflector& r) {
    genericShooter::Reflect(r);
    r.Field("projectile", projectile);
    r.Field("projectilePos", projectilePos);
    r.Field("rocket", rocket);
}
