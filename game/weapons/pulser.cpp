/*
 * Adds the projectile template and its launch point to the inherited fields.
 */
#include "game/weapons/pulser.h"

void pulser::Reflect(engine::Reflector& r) {
    genericShooter::Reflect(r);
    r.Field("projectile", projectile);
    r.Field("projectilePos", projectilePos);
}
