#pragma once
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioPcm.h"
#include "engine/core/Object.h"

namespace engine {

// A sound as a data asset:
//   {"type": "AudioClip", "fields": {"file": "sounds/door.wav"}}  a WAV under the content folder
//   {"type": "AudioClip", "fields": {"synth": "pistol_shot"}}     a synthesised sound (Synth.h)
// A WAV is decoded when the fields are read. A synthesised sound's length is
// known at once, but its samples are made (or read from the data folder's
// cache) only when first asked for, so runs that play nothing aloud never
// render one. A file that cannot be read or decoded, a path leaving the
// content folder or an unknown synth name is logged with the clip and the
// path, and leaves a silent clip of length 0.
class AudioClip : public Object {
public:
    void Reflect(Reflector& r) override;

    [[nodiscard]] double Seconds() const { return double(frames_) / double(frequency_); }
    [[nodiscard]] float Length() const { return float(Seconds()); }
    [[nodiscard]] int Frequency() const { return frequency_; }  // frames per second
    [[nodiscard]] int Channels() const { return channels_; }
    // Interleaved samples in -1 ... 1.
    [[nodiscard]] std::span<const float> Samples() const { return Pcm()->samples; }
    // The decoded sound, shared with the voices that play it; never null.
    [[nodiscard]] const std::shared_ptr<const AudioPcm>& Pcm() const;

private:
    void Decode();
    void Use(std::shared_ptr<const AudioPcm> pcm);

    std::string file_;
    std::string synth_;
    std::string decodedFile_;  // the source that pcm_ was made from
    std::string decodedSynth_;
    std::size_t frames_ = 0;
    int frequency_ = 44100;
    int channels_ = 1;
    mutable std::shared_ptr<const AudioPcm> pcm_ = Silent();
    mutable bool pending_ = false;  // a synthesised sound not made yet

    static std::shared_ptr<const AudioPcm> Silent();
};

}  // namespace engine
