#pragma once
// The application's one sound player: music on one source, one-shot effects on
// another, clips chosen by SoundType; owns the music and effects volumes (the
// effects volume is also the master volume) and keeps other sources, which
// register themselves, at the effects volume.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/data/GameData.h"

namespace Vendrel {

class SoundController : public engine::Component {
public:
    enum class SoundType : int {
        MainMenu = 0, GamePlay = 1, HeadShot = 2, Click = 3,
        MissionFailed = 10, MissionSuccess = 11, Coins = 12, PopUp = 13, Alert = 14, HeadShotVoice = 15,
    };
    struct Audios {
        std::string name;  // a label only
        SoundType type = SoundType::Click;
        engine::Ref<engine::AudioClip> clip;
        void Reflect(engine::Reflector& r);
    };

    static SoundController* Instance();
    static void ResetStatics();

    void Awake() override;
    void Reflect(engine::Reflector& r) override;

    // The clip of the first entry of that type that has one; null when none.
    [[nodiscard]] engine::AudioClip* GetClip(SoundType type) const;
    void PlayMusic(SoundType type);
    void PlaySound(SoundType type);
    void SetMusicVolume(float vol);
    void SetSoundVolume(float vol);
    // The source's volume follows the effects volume; its pitch stays its own.
    void AddAudioSource(engine::AudioSource* source);
    void SetSoundListVolume();
    void ClearSoundList() { soundsList.clear(); }
    [[nodiscard]] static float getSensitivity() { return sensitivity; }
    void SetSensitivity(float value);
    void SetSensitivity() {}

    std::vector<Audios> audios;
    engine::Ref<GameData> menuData;
    float musicVolume = 0.5f;
    engine::Ref<engine::AudioSource> musicSource;
    float soundVolume = 0.5f;
    engine::Ref<engine::AudioSource> soundSource;
    std::vector<engine::Ref<engine::AudioSource>> soundsList;

private:
    static inline engine::Ref<SoundController> instance_;
    static inline bool isCreated = false;
    static inline float sensitivity = 0.5f;
};

}  // namespace Vendrel

template <>
struct engine::EnumNames<Vendrel::SoundController::SoundType> {
    using E = Vendrel::SoundController::SoundType;
    static constexpr EnumName<E> names[] = {
        {"MainMenu", E::MainMenu},         {"GamePlay", E::GamePlay},     {"HeadShot", E::HeadShot},
        {"Click", E::Click},               {"MissionFailed", E::MissionFailed}, {"MissionSuccess", E::MissionSuccess},
        {"Coins", E::Coins},               {"PopUp", E::PopUp},           {"Alert", E::Alert},
        {"HeadShotVoice", E::HeadShotVoice}};
};
