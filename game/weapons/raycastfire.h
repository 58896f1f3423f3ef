#pragma once
// The one firing component, on the player camera: turns a shot into rays, a
// push on what they hit, an impact effect by surface and, for enemies, a
// damage record for the hit point on the struck collider. The weapon brought
// up hands it its damage, range, force and pellet count, and its spread every
// frame.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace engine {
struct RaycastHit;
}

class raycastfire : public engine::Component {
public:
    static constexpr int kEnemyLayer = 14;
    static constexpr int kExplosiveLayer = 15;

    void Reflect(engine::Reflector& r) override;

    void fire();        // projectilecount rays
    void firebullet();  // one ray
    void fireMelee();   // one short ray

    float force = 500.0f;
    float damage = 50.0f;
    float range = 100.0f;
    int mask = ~0;
    int projectilecount = 1;
    float inaccuracy = 0.1f;
    engine::Ref<engine::GameObject> impactnormal;
    engine::Ref<engine::GameObject> impactconcrete;
    engine::Ref<engine::GameObject> impactwood;
    engine::Ref<engine::GameObject> impactblood;
    engine::Ref<engine::GameObject> impactwater;
    engine::Ref<engine::GameObject> impactmetal;
    engine::Ref<engine::GameObject> impactglass;
    engine::Ref<engine::GameObject> impactmelee;
    engine::Ref<engine::GameObject> impactnodecal;

private:
    [[nodiscard]] engine::Vec3 Spread(float amount) const;
    // Hands a damage record to the first enemy hit point on the collider.
    void DamageEnemy(const engine::RaycastHit& hit, float value) const;
    // An impact copy at the hit, its up along the surface normal, spun about it.
    void Impact(const engine::GameObject* effect, const engine::RaycastHit& hit, bool attach) const;
};
