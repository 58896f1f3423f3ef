#pragma once
// The blast of an explosion object (what grenades and rockets leave behind).
// Everything happens the moment the object starts: the "explosion" banner, one
// blast sound, and the blast of BlastArea (a push on nearby bodies, 20 hit
// points and a camera shake for the player when in range, a damage record for
// every enemy collider in range and a "Damage" message for everything else). The object removes itself
// `waitTime` seconds later, so its sound, light and particles outlive the blast.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

class explosionForce : public engine::Component {
public:
    static void ResetStatics();

    void Reflect(engine::Reflector& r) override;
    void Start() override;

    float radius = 5.0f;  // units
    // Explosion force at the centre, newtons for one physics step.
    float power = 200.0f;
    // Seconds until the object removes itself.
    float waitTime = 5.0f;
    // To each enemy collider (before its part factor) and to other objects.
    float damage = 150.0f;
    // Blast sounds, at least two.
    std::vector<engine::Ref<engine::AudioClip>> explodeSounds;
    // World Euler angles given to the object, degrees.
    engine::Vec3 myrotation{0.0f};

private:
    void PlayBlastSound();
    void Blast();

    engine::Ref<engine::AudioSource> myaudio;
    // Every explosion is a fresh copy of its template, so the clip heard last is
    // remembered here rather than in the copy's own list.
    static inline engine::Ref<engine::AudioClip> lastSound_;
};
