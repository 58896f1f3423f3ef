/*
 * Counts the colliders inside the volume and turns their contact into damage, particles and sound.
 * Enter and exit keep the count, stay does the work while something is inside, and StopEffects
 * runs when the count falls to zero or the component is disabled.
 */
#include "game/weapons/triggerdamage.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/ai/HitPoints.h"
#include "game/missions/GameController.h"
#include "game/player/playercontroller.h"
#include "game/weapons/raycastfire.h"

namespace {

// Called on every stay, so a system that already plays is not started again. Switching off stops
// the emission and leaves the system itself alone.
void Emit(engine::ParticleSystem* system, bool on) {
    if (!system) return;
    system->EmissionEnabled(on);
    if (on && !system->IsPlaying()) system->Play();
}

}  // namespace

void triggerdamage::Reflect(engine::Reflector& r) {
    r.Field("damage", damage);
    r.Field("particles", particles);
    r.Field("bloodparticles", bloodparticles);
    r.Field("impactsound", impactsound);
    r.Field("myAudioSource", myAudioSource);
    r.Field("setOn", setOn);
}

void triggerdamage::OnDisable() {
    // An exit that arrives after this finds zero and is ignored by the check in OnTriggerExit.
    touching_ = 0;
    StopEffects();
}

void triggerdamage::OnTriggerEnter(engine::Collider&) { ++touching_; }

void triggerdamage::OnTriggerExit(engine::Collider&) {
    // With two colliders inside, the first exit takes the count from 2 to 1 and the effects go on;
    // the second stops them.
    if (touching_ > 0 && --touching_ == 0) StopEffects();
}

void triggerdamage::OnTriggerStay(engine::Collider& other) {
    if (!setOn) return;
    engine::GameObject* touched = other.gameObject();
    const bool flesh = touched->CompareTag("flesh");
    Emit(flesh ? bloodparticles.Get() : particles.Get(), true);
    // The sound is started once and left to loop; without the IsPlaying check it would restart at
    // every step.
    if (flesh && myAudioSource && impactsound && !myAudioSource->IsPlaying()) {
        myAudioSource->Clip(impactsound.Get());
        myAudioSource->Loop(true);
        myAudioSource->Play();
    }
    // Turns the rate into one step's part: with 10 per second and a step of 0.02 s, 0.2.
    const float share = damage * engine::PhysicsWorld::kStep;
    // Enemies answer no "Damage" message: their hit points take the share by body part.
    if (touched->Layer() == raycastfire::kEnemyLayer) {
        Vendrel::AI::Damage record;
        record.value = share;
        record.hitPosition = other.ClosestPoint(transform()->Position());
        if (Vendrel::GameController* gc = Vendrel::GameController::Instance(); gc && gc->playerController)
            record.killerTransform = gc->playerController->transform();
        Vendrel::AI::ApplyToHitPoint(*touched, record);
        return;
    }
    touched->SendMessageUpwards("Damage", share);
}

void triggerdamage::StopEffects() {
    Emit(particles.Get(), false);
    Emit(bloodparticles.Get(), false);
    if (myAudioSource) myAudioSource->Stop();
}
