#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSystem;

// Plays clips on its scene object (2D: no position, no fall-off). Fields in
// data files: "clip", "volume", "pitch", "loop", "playOnAwake", "mute".
//
// The playing state is kept by the source itself on the audio clock (real
// time, standing still while the listener is paused), so it is the same with
// or without a sound device: a clip of length L at pitch p plays for L / p
// seconds, a looping clip plays until stopped. The device only follows.
//
// Two kinds of sound share the source's volume and pitch: the main clip (Play,
// Pause, UnPause, Clip, Loop) and any number of overlapping one-shots
// (PlayOneShot), which no Pause holds. Stop ends both. Disabling the source or
// its object stops it; enabling it again plays the clip when PlayOnAwake.
class AudioSource : public Component {
public:
    static constexpr float kMaxPitch = 3.0f;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] AudioClip* Clip() const { return clip_.Get(); }
    // Setting a different clip stops the main clip (one-shots play on).
    void Clip(Ref<AudioClip> clip);
    [[nodiscard]] float Volume() const { return volume_; }
    void Volume(float volume);  // 0 ... 1
    // Speed and pitch together: 2 plays an octave up in half the time. 0 ... kMaxPitch.
    [[nodiscard]] float Pitch() const { return pitch_; }
    void Pitch(float pitch);
    // Turning the loop off lets the current pass of the clip finish.
    [[nodiscard]] bool Loop() const { return loop_; }
    void Loop(bool loop);
    // Plays the clip whenever the source is enabled; off unless the data says so.
    [[nodiscard]] bool PlayOnAwake() const { return playOnAwake_; }
    void PlayOnAwake(bool play) { playOnAwake_ = play; }
    // Silences the source without changing its playing state.
    [[nodiscard]] bool Mute() const { return mute_; }
    void Mute(bool mute);

    // Plays the clip from the start, replacing the main clip that was playing,
    // and releases a pause. Nothing plays on a disabled source or without a clip.
    void Play();
    // Plays `clip` once over whatever this source plays; `volumeScale` scales the
    // source's volume for this sound only. A null clip plays nothing.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1.0f);
    // Holds and resumes the main clip where it is.
    void Pause();
    void UnPause();
    void Stop();

    // The main clip is playing and not paused, or a one-shot is still sounding.
    [[nodiscard]] bool IsPlaying() const;
    // Position of the main clip in seconds of the clip (0 when it is not playing).
    [[nodiscard]] float Time() const;

private:
    // Seconds of clip that advance at the source's pitch while it runs.
    struct Clock {
        double value = 0.0;  // at `since`
        double since = 0.0;  // on the audio clock
        [[nodiscard]] double At(double now, float pitch, bool running) const;
        void Rebase(double now, float pitch, bool running);
    };

    [[nodiscard]] AudioSystem& System() const;
    [[nodiscard]] double MainPosition(double now) const;
    [[nodiscard]] bool MainPlaying(double now) const;
    // Ends a main clip that has run out, so later changes cannot revive it.
    void Settle(double now);
    void StopMain();
    void RefreshVoices();

    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool mute_ = false;

    bool mainActive_ = false;  // Play() started the main clip and it has not ended
    bool paused_ = false;
    double mainLength_ = 0.0;  // seconds of clip
    Clock main_;
    Clock oneShots_;
    double oneShotsEnd_ = 0.0;  // on the one-shot clock
    bool voiced_ = false;       // has handed sounds to the audio system
};

}  // namespace engine
