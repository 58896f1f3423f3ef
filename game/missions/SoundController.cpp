/*
 * Keeps a single player alive across scene loads and routes all volume changes through two
 * setters. Awake decides whether this object is the player or a duplicate, then applies the
 * volumes stored in menuData. Each setter updates the field, the source and menuData together, so
 * the three stay equal. Sensitivity is separate: it is static and saved in the preferences.
 */
#include "game/missions/SoundController.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Api.h"

namespace Vendrel {

SoundController* SoundController::Instance() {
    if (!instance_) instance_ = engine::FindObjectOfType<SoundController>();
    return instance_.Get();
}

// Clearing isCreated lets the next Awake take over as the player; the sensitivity returns to its
// default until that Awake reads the saved one.
void SoundController::ResetStatics() {
    instance_ = nullptr;
    isCreated = false;
    sensitivity = 0.5f;
}

void SoundController::Audios::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("type", type);
    r.Field("clip", clip);
}

void SoundController::Reflect(engine::Reflector& r) {
    r.Field("audios", audios);
    r.Field("menuData", menuData);
    r.Field("musicVolume", musicVolume);
    r.Field("musicSource", musicSource);
    r.Field("soundVolume", soundVolume);
    r.Field("soundSource", soundSource);
}

void SoundController::Awake() {
    if (isCreated) {
        // A duplicate leaves at once, with its sources, but still applies the
        // stored volumes to the listener below.
        musicSource = nullptr;
        soundSource = nullptr;
        engine::Destroy(gameObject());
    } else {
        isCreated = true;
        instance_ = this;
        engine::DontDestroyOnLoad(gameObject());
        // The current value serves as the default, so without a saved setting the sensitivity
        // stays as it was.
        sensitivity = engine::Prefs().GetFloat("Sensitivity", sensitivity);
    }
    // Each volume from its own setting, so the effects volume chosen on the
    // pause screen outlives the next scene load.
    if (menuData) {
        SetMusicVolume(menuData->MusicVolume());
        SetSoundVolume(menuData->SoundVolume());
    }
}

engine::AudioClip* SoundController::GetClip(SoundType type) const {
    for (const Audios& a : audios)
        if (a.type == type && a.clip) return a.clip.Get();
    return nullptr;
}

// A type without a clip still replaces the music source's clip, with null, whereas PlaySound does
// nothing in that case.
void SoundController::PlayMusic(SoundType type) {
    if (!musicSource) return;
    musicSource->Clip(GetClip(type));
    musicSource->Play();
}

void SoundController::PlaySound(SoundType type) {
    if (engine::AudioClip* clip = GetClip(type); clip && soundSource) soundSource->PlayOneShot(clip);
}

void SoundController::SetMusicVolume(float vol) {
    musicVolume = vol;
    if (musicSource) musicSource->Volume(vol);
    if (menuData) menuData->MusicVolume(vol);
}

void SoundController::SetSoundVolume(float vol) {
    soundVolume = vol;
    // The listener affects everything heard, so lowering the effects volume lowers the music too.
    engine::Rt().Get<engine::AudioSystem>().ListenerVolume(vol);
    if (soundSource) soundSource->Volume(vol);
    if (menuData) menuData->SoundVolume(vol);
}

// The source gets the current effects volume on joining; later changes reach it when
// SetSoundListVolume is called, as SetSoundVolume does not walk the list.
void SoundController::AddAudioSource(engine::AudioSource* source) {
    if (!source) return;
    source->Volume(soundVolume);  // the pitch stays the source's own
    soundsList.emplace_back(source);
}

void SoundController::SetSoundListVolume() {
    // Sources destroyed since they registered leave empty references, which must go first because
    // the loop below uses each one unchecked.
    std::erase_if(soundsList, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
    for (const auto& s : soundsList) s->Volume(soundVolume);
}

void SoundController::SetSensitivity(float value) {
    engine::Prefs().SetFloat("Sensitivity", value);
    sensitivity = value;
}

}  // namespace Vendrel
