/*
 * A throw has two halves: throwstuff decides whether one is allowed, pays for it and starts the
 * swing, and the Release routine makes and pushes the copy after the delay. The grenade count
 * lives in the selector, not here.
 */
#include "game/weapons/throwgrenade.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/routines/Waits.h"
#include "game/player/weaponselector.h"

void throwgrenade::Reflect(engine::Reflector& r) {
    r.Field("throwforce", throwforce);
    r.Field("ejectdelay", ejectdelay);
    r.Field("projectile", projectile);
    r.Field("throwSound", throwSound);
    r.Field("myAudioSource", myAudioSource);
    r.Field("player", player);
    r.Method("throwstuff", &throwgrenade::throwstuff);
}

void throwgrenade::Awake() { myanimation = GetComponent<engine::ClipPlayer>(); }

void throwgrenade::throwstuff() {
    // Both references are looked up on demand and then kept; a search that fails is tried again at
    // the next call.
    if (!player) player = engine::GameObject::Find("playerController");
    if (!inventory && player) inventory = player->GetComponent<weaponselector>();
    // A clip that is still playing blocks a new throw, so a repeated message during the swing
    // costs no second grenade.
    if (!inventory || (myanimation && myanimation->IsPlaying()) || inventory->grenade <= 0) return;
    --inventory->grenade;
    StartRoutine(Release());
    if (myAudioSource && throwSound) {
        myAudioSource->Pitch(0.9f + 0.1f * engine::Rand().Value());
        myAudioSource->Clip(throwSound);
        myAudioSource->Loop(false);
        myAudioSource->Play();
    }
    if (myanimation) myanimation->Play(kThrowClip);
}

engine::Routine throwgrenade::Release() {
    co_await engine::WaitForSeconds(ejectdelay);
    if (!projectile) co_return;
    // Not parented to the arm: the thrown copy must outlive the arm being switched off.
    engine::GameObject* copy = engine::Instantiate(*projectile, transform()->Position(), engine::Identity());
    copy->SetActive(true);
    const engine::Camera* view = engine::Camera::Main();
    if (auto* body = copy->GetComponent<engine::Rigidbody>(); body && view) {
        const engine::Transform& eye = *view->transform();
        // A sixth of the up vector tilts the throw about 9.5 degrees above the view (atan of 1/6).
        body->AddForce((eye.Forward() + eye.Up() / 6.0f) * throwforce, engine::ForceMode::Acceleration);
    }
}
