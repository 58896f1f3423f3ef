/*
 * Creation starts a timer, and when it runs out the blast copy is made with the grenade's position
 * and rotation, which must be read before the object is destroyed.
 */
#include "game/weapons/grenade.h"

#include "engine/core/Api.h"

void grenade::Reflect(engine::Reflector& r) {
    r.Field("explosion", explosion);
    r.Field("waitTime", waitTime);
    r.Field("hitpoints", hitpoints);
    r.Method("Damage", &grenade::Damage);
}

void grenade::Awake() { Invoke(&grenade::Explode, waitTime); }

void grenade::Damage(float amount) { hitpoints -= amount; }

void grenade::Explode() {
    const engine::Transform& self = *transform();
    if (explosion) engine::Instantiate(*explosion, self.Position(), self.Rotation());
    engine::Destroy(gameObject());
}
