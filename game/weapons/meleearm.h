#pragma once
// The melee arm under the weapon camera: a firearm switches it on and sends it
// "melee" when the melee button is held; the arm plays its strike
// ("meleeAnim" on its clip player) with a swing sound, and `hitDelay` seconds
// into the strike lands one melee blow through the camera's firing component.
// The firearm switches the arm off when its clip has played.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace engine {
class ClipPlayer;
}

class meleearm : public engine::Component {
public:
    static constexpr const char* kStrikeClip = "meleeAnim";

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    void melee();

    float hitDelay = 0.2f;  // seconds from the strike's start to the blow
    engine::Ref<engine::AudioClip> swingSound;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::GameObject> rayfirer;  // the camera with the firing component

private:
    engine::Routine Strike();

    engine::Ref<engine::ClipPlayer> myanimation;
};
