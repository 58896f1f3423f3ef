/*
 * Adds the swing clips to the fields that MeleeWeapon registers.
 */
#include "game/weapons/baseballbat.h"

void baseballbat::Reflect(engine::Reflector& r) {
    MeleeWeapon::Reflect(r);
    r.Field("fireAnims", fireAnims);
}
