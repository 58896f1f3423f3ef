#pragma once
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioPcm.h"
#include "engine/core/Object.h"

namespace engine {

// A sound as a data asset, decoded once when its fields are read and kept as PCM:
//   {"type": "AudioClip", "fields": {"file": "sounds/door.wav"}}  a WAV under the content folder
//   {"type": "AudioClip", "fields": {"synth": "pistol_shot"}}     a synthesised sound (Synth.h)
// A file that cannot be read or decoded, a path leaving the content folder or
// an unknown synth name is logged with the clip and the path, and leaves a
// silent clip of length 0.
class AudioClip : public Object {
public:
    void Reflect(Reflector& r) override;

    [[nodiscard]] float Length() const { return float(pcm_->Seconds()); }  // seconds
    [[nodiscard]] int Frequency() const { return pcm_->frequency; }        // frames per second
    [[nodiscard]] int Channels() const { return pcm_->channels; }
    // Interleaved samples in -1 ... 1.
    [[nodiscard]] std::span<const float> Samples() const { return pcm_->samples; }
    // The decoded sound, shared with the voices that play it; never null.
    [[nodiscard]] const std::shared_ptr<const AudioPcm>& Pcm() const { return pcm_; }

private:
    void Decode();

    std::string file_;
    std::string synth_;
    std::string decodedFile_;  // the source that pcm_ was made from
    std::string decodedSynth_;
    std::shared_ptr<const AudioPcm> pcm_ = Silent();

    static std::shared_ptr<const AudioPcm> Silent();
};

}  // namespace engine
