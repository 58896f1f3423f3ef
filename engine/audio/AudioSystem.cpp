/*
 * Drives an optional output device for the audio sources and keeps the clock they time themselves
 * by. Starts, stops and holds are keyed by the source's address and forwarded only while al_ is
 * set, so a silent run takes the same calls and does nothing with them. Mute, volume, pitch and
 * loop are read from the source again at each start and refresh.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/AlOutputImpl.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

VoiceParams ParamsOf(const AudioSource& source) {
    return {source.Mute() ? 0.0f : source.Volume(), source.Pitch(), source.Loop()};
}

}  // namespace

AudioSystem::AudioSystem(Runtime& runtime) : runtime_(runtime) {
    Output(runtime.Headless() ? AudioOutput::None : AudioOutput::Device);
}

AudioSystem::~AudioSystem() = default;

// The old device closes before another opens, and output_ stays None until that succeeds. The new
// device is given the stored gain and device pause; the listener's pause reaches it with each
// StartVoice.
void AudioSystem::Output(AudioOutput output) {
    al_.reset();
    output_ = AudioOutput::None;
    std::string error;
    if (output == AudioOutput::Device) al_ = AlOutput::OpenDevice(kMaxVoices, error);
    if (output == AudioOutput::Loopback) al_ = AlOutput::OpenLoopback(kMaxVoices, kLoopbackFrequency, error);
    if (output != AudioOutput::None && !al_) {
        runtime_.Log().Warning("audio: {}; running without sound", error);
        return;
    }
    output_ = output;
    if (!al_) return;
    al_->ListenerGain(listenerVolume_);
    if (devicePaused_) al_->PauseDevice(true);
}

void AudioSystem::ListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (al_) al_->ListenerGain(listenerVolume_);
}

void AudioSystem::Paused(bool paused) {
    if (paused == paused_) return;
    const double real = runtime_.GetTime().UnscaledSecondsPrecise();
    // Example: with 2 s already paused, pausing at real time 10 stores clock 8. Resuming at 15
    // makes the total 7, and Now() goes on from 15 - 7 = 8 without a jump.
    if (paused)
        pausedAt_ = real - pausedTotal_;
    else
        pausedTotal_ = real - pausedAt_;
    paused_ = paused;
    if (al_) al_->PauseAll(paused);
}

void AudioSystem::PauseDevice(bool paused) {
    devicePaused_ = paused;
    if (al_) al_->PauseDevice(paused);
}

void AudioSystem::RenderLoopback(std::span<float> stereo) {
    assert(output_ == AudioOutput::Loopback && "RenderLoopback needs the loopback output");
    al_->Render(stereo);
}

int AudioSystem::VoicesInUse() const { return al_ ? al_->VoicesInUse() : 0; }

double AudioSystem::Now() const {
    return paused_ ? pausedAt_ : runtime_.GetTime().UnscaledSecondsPrecise() - pausedTotal_;
}

void AudioSystem::StartVoice(const AudioSource& source, const AudioClip& clip, bool oneShot, float volumeScale) {
    if (al_) al_->Start(&source, oneShot, clip.Pcm(), volumeScale, ParamsOf(source), paused_);
}

void AudioSystem::StopVoices(const AudioSource& source, bool mainOnly) {
    if (al_) al_->Stop(&source, mainOnly);
}

void AudioSystem::HoldMain(const AudioSource& source, bool held) {
    if (al_) al_->HoldMain(&source, held, paused_);
}

void AudioSystem::RefreshVoices(const AudioSource& source) {
    if (al_) al_->Update(&source, ParamsOf(source));
}

}  // namespace engine
