/*
 * Casts rays from this object's position along its forward axis, bent by a random spread, and
 * answers the first hit. A bullet pushes the struck body, then takes one branch: explosive layer,
 * enemy layer, "flesh" tag or surface tag. The melee blow shares the spread, damage record and
 * impact helpers but uses its own short reach, and its checks add up instead of excluding each
 * other.
 */
#include "game/weapons/raycastfire.h"

#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/Damage.h"
#include "game/ai/HitPoints.h"
#include "game/missions/ExplosiveItem.h"
#include "game/missions/GameController.h"
#include "game/player/playercontroller.h"

namespace {

constexpr float kMeleeRange = 3.0f;
constexpr float kMeleeSpread = 0.1f;
constexpr float kMeleeForce = 500.0f;
constexpr float kMeleeMessageDamage = 50.0f;

}  // namespace

void raycastfire::Reflect(engine::Reflector& r) {
    r.Field("force", force);
    r.Field("damage", damage);
    r.Field("range", range);
    r.Field("mask", mask);
    r.Field("projectilecount", projectilecount);
    r.Field("inaccuracy", inaccuracy);
    r.Field("impactnormal", impactnormal);
    r.Field("impactconcrete", impactconcrete);
    r.Field("impactwood", impactwood);
    r.Field("impactblood", impactblood);
    r.Field("impactwater", impactwater);
    r.Field("impactmetal", impactmetal);
    r.Field("impactglass", impactglass);
    r.Field("impactmelee", impactmelee);
    r.Field("impactnodecal", impactnodecal);
}

void raycastfire::fire() {
    for (int i = 0; i < projectilecount; ++i) firebullet();
}

// Offsets the forward axis by up to `amount` along up and right, so the pattern is a square, not a
// cone. With 0.08, a ray can be 8 units off on each axis at 100 units distance. The result is not
// normalized.
engine::Vec3 raycastfire::Spread(float amount) const {
    const engine::Transform& self = *transform();
    engine::Random& random = engine::Rand();
    const float u = random.Range(-amount, amount);
    const float v = random.Range(-amount, amount);
    return self.Forward() + self.Up() * u + self.Right() * v;
}

void raycastfire::firebullet() {
    engine::RaycastHit hit;
    const engine::Vec3 origin = transform()->Position();
    // Triggers are ignored, so trigger volumes neither stop a bullet nor take an impact. A miss
    // ends here with no effect.
    if (!engine::Rt().Get<engine::PhysicsWorld>().Raycast(origin, Spread(inaccuracy), hit, range, mask,
                                                          engine::QueryTriggers::Ignore))
        return;
    // The push follows the camera's forward axis, not the bent ray, and acts at the hit point, so
    // an off-centre hit also turns the body.
    if (hit.rigidbody) hit.rigidbody->AddForceAtPosition(transform()->Forward() * force, hit.point);

    const engine::GameObject& struck = *hit.gameObject;
    // Layers are tested before tags, so an enemy or explosive object never reaches the surface
    // table, whatever its tag.
    if (struck.Layer() == kExplosiveLayer) {
        if (auto* explosive = struck.GetComponent<Vendrel::ExplosiveItem>()) explosive->Damage(damage);
        Impact(impactmetal.Get(), hit, false);
        return;
    }
    if (struck.Layer() == kEnemyLayer) {
        DamageEnemy(hit, damage);
        Impact(impactblood.Get(), hit, false);
        return;
    }
    const std::string& tag = struck.Tag();
    // Flesh outside the enemy layer gets the shot direction as a message and blood, but no damage
    // record.
    if (tag == "flesh") {
        hit.gameObject->SendMessageUpwards("hitvector", transform()->Forward());
        Impact(impactblood.Get(), hit, false);
        return;
    }
    // An untagged surface gets the normal impact; a tag missing from this list gives null, which
    // Impact skips.
    const engine::GameObject* effect = tag == "Untagged" || tag.empty() ? impactnormal.Get()
                                       : tag == "concrete"               ? impactconcrete.Get()
                                       : tag == "nodecal"                ? impactnodecal.Get()
                                       : tag == "metal"                  ? impactmetal.Get()
                                       : tag == "wood"                   ? impactwood.Get()
                                       : tag == "water"                  ? impactwater.Get()
                                       : tag == "glass"                  ? impactglass.Get()
                                                                         : nullptr;
    // Surface marks become children of the struck object and so move with it; the metal and blood
    // impacts above are left unparented.
    Impact(effect, hit, true);
}

void raycastfire::fireMelee() {
    engine::RaycastHit hit;
    if (!engine::Rt().Get<engine::PhysicsWorld>().Raycast(transform()->Position(), Spread(kMeleeSpread), hit,
                                                          kMeleeRange, mask, engine::QueryTriggers::Ignore))
        return;
    if (hit.rigidbody) hit.rigidbody->AddForceAtPosition(transform()->Forward() * kMeleeForce, hit.point);
    // Sent to whatever was struck, before any layer check, with the fixed melee amount.
    hit.gameObject->SendMessageUpwards("Damage", kMeleeMessageDamage);
    const bool flesh = hit.gameObject->CompareTag("flesh");
    Impact(flesh ? impactblood.Get() : impactmelee.Get(), hit, !flesh);
    // From here the amount is the `damage` field, the same one bullets use, not the fixed melee
    // amount.
    if (hit.gameObject->Layer() == kExplosiveLayer)
        if (auto* explosive = hit.gameObject->GetComponent<Vendrel::ExplosiveItem>()) explosive->Damage(damage);
    if (hit.gameObject->Layer() == kEnemyLayer) DamageEnemy(hit, damage);
}

void raycastfire::DamageEnemy(const engine::RaycastHit& hit, float value) const {
    Vendrel::AI::Damage record;
    record.value = value;
    record.hitPosition = hit.point;
    // Without a game controller or player the record still goes out, with killerTransform left at
    // its default.
    if (Vendrel::GameController* gc = Vendrel::GameController::Instance(); gc && gc->playerController)
        record.killerTransform = gc->playerController->transform();
    Vendrel::AI::ApplyToHitPoint(*hit.collider->gameObject(), record);
}

void raycastfire::Impact(const engine::GameObject* effect, const engine::RaycastHit& hit, bool attach) const {
    if (!effect) return;
    const engine::Quat alongNormal = engine::FromToRotation(engine::kUp, hit.normal);
    const float spin = float(engine::Rand().Range(-90, 90));
    // The spin is the right-hand factor, so it turns about the effect's own up axis before that
    // axis is tilted onto the normal. Swapping the factors would swing the effect off the surface.
    const engine::Quat rotation = alongNormal * engine::AngleAxis(spin, engine::kUp);
    engine::Instantiate(*effect, hit.point, rotation, attach ? hit.gameObject->transform() : nullptr);
}
