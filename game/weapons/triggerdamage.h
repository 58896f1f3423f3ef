#pragma once
// A blade volume (a trigger collider on the same object) that hurts what stays
// inside it: every physics step an enemy's hit point takes `damage` x the
// step's seconds (scaled by the body part, as a shot is), and anything else
// and its parents get "Damage" with that share; `damage` is per second. Flesh
// sprays blood and loops the impact sound, anything else throws sparks; with
// nothing inside both stop.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

class triggerdamage : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    float damage = 10.0f;  // per second of contact
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::ParticleSystem> bloodparticles;
    engine::Ref<engine::AudioClip> impactsound;
    engine::Ref<engine::AudioSource> myAudioSource;
    bool setOn = true;  // the blade runs

private:
    void StopEffects();

    int touching_ = 0;  // colliders inside
};
