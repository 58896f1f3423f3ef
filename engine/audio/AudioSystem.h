#pragma once
// The sound service of one runtime: the output device, the listener (master
// volume and pause) and the audio clock that sources keep their playing state
// on. Reached with Runtime::Current().Get<AudioSystem>(); made on first use,
// when it opens the sound device, or logs once and runs silent without one.
#include <memory>
#include <span>

#include "engine/core/Subsystem.h"

namespace engine {

class AlOutput;
class AudioClip;
class AudioSource;
class Runtime;

enum class AudioOutput {
    None,      // no sound; playing states still follow the clock
    Device,    // the platform's default sound device
    Loopback,  // mixed on demand by RenderLoopback, for checks of the mix
};

class AudioSystem final : public Subsystem {
public:
    // Device voices; past this the oldest one-shot (never a looping clip) is cut.
    static constexpr int kMaxVoices = 32;
    // Loopback output: interleaved stereo floats at this rate.
    static constexpr int kLoopbackFrequency = 44100;

    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem() override;

    [[nodiscard]] AudioOutput Output() const { return output_; }
    // Reopens the output. What plays now goes silent, but every source keeps its
    // playing state. A device that cannot open is logged and leaves None.
    void Output(AudioOutput output);

    // Master volume of everything, music included: 0 ... 1.
    [[nodiscard]] float ListenerVolume() const { return listenerVolume_; }
    void ListenerVolume(float volume);
    // Pauses every sound; the audio clock, and so every playing state, stands still.
    [[nodiscard]] bool Paused() const { return paused_; }
    void Paused(bool paused);
    // Stops and resumes the device's mixing while the app is in the background;
    // the clock is not affected.
    void PauseDevice(bool paused);

    // Mixes the next frames into `stereo` (two floats a frame). Loopback only.
    void RenderLoopback(std::span<float> stereo);
    // Device voices sounding now (0 without a device).
    [[nodiscard]] int VoicesInUse() const;

    // The audio clock in seconds: real time since the runtime began, minus the
    // time the listener was paused.
    [[nodiscard]] double Now() const;

private:
    friend class AudioSource;
    // Voices of sources on the output; a source is identified by its address
    // and withdraws all its voices before it is disabled. Without an output
    // the clip's samples are never asked for.
    void StartVoice(const AudioSource& source, const AudioClip& clip, bool oneShot, float volumeScale);
    void StopVoices(const AudioSource& source, bool mainOnly);
    void HoldMain(const AudioSource& source, bool held);
    void RefreshVoices(const AudioSource& source);

    Runtime& runtime_;
    AudioOutput output_ = AudioOutput::None;
    std::unique_ptr<AlOutput> al_;
    float listenerVolume_ = 1.0f;
    bool paused_ = false;
    bool devicePaused_ = false;
    double pausedAt_ = 0.0;     // the clock when the listener paused
    double pausedTotal_ = 0.0;  // real time spent paused
};

}  // namespace engine
