#pragma once
// The grenade-throw arm under the weapon camera. A firearm switches it on and
// sends it "throwstuff" when the grenade button is pressed; the arm spends one
// of the selector's grenades, swings ("throwAnim" on its clip player) and
// `ejectdelay` seconds later lets go of a copy of `projectile`, thrown along the
// main camera's view and a little upwards. The firearm switches the arm off
// when its clip has played, so the clip must outlast `ejectdelay`.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace engine {
class ClipPlayer;
}
class weaponselector;

class throwgrenade : public engine::Component {
public:
    static constexpr const char* kThrowClip = "throwAnim";

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    void throwstuff();

    // Acceleration along the throw for one physics step, m/s^2.
    float throwforce = 200.0f;
    // Seconds from the swing's start to the release.
    float ejectdelay = 1.0f;
    // Template with a Rigidbody.
    engine::Ref<engine::GameObject> projectile;
    engine::Ref<engine::AudioClip> throwSound;
    engine::Ref<engine::AudioSource> myAudioSource;
    // The object with the weapon selector; found by the name "playerController" when empty.
    engine::Ref<engine::GameObject> player;

private:
    engine::Routine Release();

    engine::Ref<weaponselector> inventory;
    engine::Ref<engine::ClipPlayer> myanimation;
};
