/*
 * Counts hits down in Damage and, when they use up the prop's power, starts Blast. That routine
 * does its effect, banner, area damage and kick in one go, then waits before the prop is removed
 * or swapped for its wreck. The power field serves both as hit points and as the mark that the
 * blast has begun.
 */
#include "game/missions/ExplosiveItem.h"

#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routines/Waits.h"
#include "game/missions/GameController.h"
#include "game/missions/UIController.h"
#include "game/player/playerrotate.h"
#include "game/weapons/BlastArea.h"

namespace Vendrel {

void ExplosiveItem::Reflect(engine::Reflector& r) {
    r.Field("effectMask", effectMask);
    r.Field("blastEffect", blastEffect);
    r.Field("itemEffect", itemEffect);
    r.Field("effectRange", effectRange);
    r.Field("damage", damage);
    r.Field("effectForce", effectForce);
    r.Field("IsDestory", IsDestory);
    r.Field("tempValue", tempValue);
    r.Field("power", power);
    r.Method("Damage", &ExplosiveItem::Damage);
}

void ExplosiveItem::Damage(float Value) {
    // Power is already 0 or less when Blast starts, so a hit returned by a chained blast stops
    // here instead of starting a second one.
    if (power <= 0.0f) return;
    power -= Value;
    // With power 100, two hits of 60 leave 40 and then -20, and the second starts the blast.
    if (power <= 0.0f) StartRoutine(Blast());
}

engine::Routine ExplosiveItem::Blast() {
    engine::Transform& self = *transform();
    if (blastEffect) {
        // Detached, the effect is neither thrown about by the kick below nor destroyed along with
        // the prop.
        blastEffect->transform()->SetParent(nullptr, true);  // stays where it went off
        blastEffect->SetActive(true);
    }
    if (UIController* display = GameController::Display()) display->OnHeadShot("explosion");

    BlastArea blast;
    blast.centre = self.Position();
    blast.radius = effectRange;
    blast.layerMask = effectMask;
    blast.force = effectForce;
    blast.damage = damage;
    if (GameController* gc = GameController::Instance(); gc && gc->playerSettings->playerRotate)
        blast.killer = gc->playerSettings->playerRotate->transform();
    blast.Explode();

    if (auto* body = GetComponent<engine::Rigidbody>()) {
        const engine::Camera* camera = engine::Camera::Main();
        const engine::Vec3 ahead = camera ? camera->transform()->Forward() : engine::Vec3(0.0f);
        // For an upright prop, a level camera and a force of 10, this is 10 upward and 5 away from
        // the viewer.
        body->AddForce((self.Up() + ahead / 2.0f) * effectForce);
        body->AddTorque(self.Up() * effectForce);
    }
    co_await engine::WaitForSeconds(0.5f);
    if (IsDestory) {
        co_await engine::WaitForSeconds(0.5f);
        engine::Destroy(gameObject());
        co_return;
    }
    // The object itself stays, with its power still used up, so the wreck ignores further hits.
    for (auto* mesh : gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) mesh->Enabled(false);
    if (itemEffect) itemEffect->SetActive(true);
}

}  // namespace Vendrel
