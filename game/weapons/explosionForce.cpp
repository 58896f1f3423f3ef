/*
 * Sets off a blast once, from Start: it announces the explosion, schedules the object's removal,
 * plays a sound and hands the configured values to BlastArea. The only state shared between
 * explosions is the clip heard last.
 */
#include "game/weapons/explosionForce.h"

#include <algorithm>

#include "engine/core/Api.h"
#include "game/missions/GameController.h"
#include "game/missions/SoundController.h"
#include "game/missions/UIController.h"
#include "game/player/playercontroller.h"
#include "game/weapons/BlastArea.h"

// The remembered clip is static and outlives each explosion object, so it has to be dropped
// explicitly.
void explosionForce::ResetStatics() { lastSound_ = nullptr; }

void explosionForce::Reflect(engine::Reflector& r) {
    r.Field("radius", radius);
    r.Field("power", power);
    r.Field("waitTime", waitTime);
    r.Field("damage", damage);
    r.Field("explodeSounds", explodeSounds);
    r.Field("myrotation", myrotation);
}

void explosionForce::Start() {
    transform()->Rotation(engine::Euler(myrotation));
    myaudio = GetComponent<engine::AudioSource>();
    if (Vendrel::SoundController* sound = Vendrel::SoundController::Instance()) sound->AddAudioSource(myaudio.Get());
    if (Vendrel::UIController* display = Vendrel::GameController::Display()) display->OnHeadShot("explosion");
    // Removal is delayed by waitTime, so the sound and blast below still run on a live object.
    engine::Destroy(gameObject(), waitTime);
    PlayBlastSound();
    Blast();
}

void explosionForce::PlayBlastSound() {
    if (!myaudio || explodeSounds.empty()) return;
    // The clip heard last goes to the front, which is never chosen: no clip twice in a row.
    if (const auto heard = std::find(explodeSounds.begin(), explodeSounds.end(), lastSound_);
        lastSound_ && heard != explodeSounds.end())
        std::iter_swap(heard, explodeSounds.begin());
    // With three clips the draw is 1 or 2; a lone clip is index 0 and does repeat.
    const int count = int(explodeSounds.size());
    const std::size_t i = count > 1 ? std::size_t(engine::Rand().Range(1, count)) : 0;
    lastSound_ = explodeSounds[i];
    myaudio->Clip(explodeSounds[i]);
    myaudio->Pitch(0.9f + 0.1f * engine::Rand().Value());
    myaudio->Loop(false);
    myaudio->Play();
}

void explosionForce::Blast() {
    Vendrel::BlastArea blast;
    blast.centre = transform()->Position();
    blast.radius = radius;
    blast.force = power;
    blast.damage = damage;
    // Without a controller or player the killer stays unset and the blast still goes off.
    if (Vendrel::GameController* gc = Vendrel::GameController::Instance(); gc && gc->playerController)
        blast.killer = gc->playerController->transform();
    blast.Explode();
}
