#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <optional>

#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"
#include "engine/content/Reflect.h"
#include "engine/core/Runtime.h"

namespace engine {

std::shared_ptr<const AudioPcm> AudioClip::Silent() {
    static const auto silent = std::make_shared<const AudioPcm>();
    return silent;
}

void AudioClip::Reflect(Reflector& r) {
    r.Field("file", file_);
    r.Field("synth", synth_);
    if (file_ != decodedFile_ || synth_ != decodedSynth_) Decode();
}

void AudioClip::Decode() {
    decodedFile_ = file_;
    decodedSynth_ = synth_;
    pcm_ = Silent();
    Logger& log = Runtime::Current().Log();
    AudioPcm pcm;
    if (!file_.empty() && !synth_.empty()) {
        log.Error("audio clip '{}': give \"file\" or \"synth\", not both; the clip stays silent", Name());
        return;
    }
    if (!synth_.empty()) {
        if (!SynthesizeClip(synth_, pcm)) {
            log.Error("audio clip '{}': no synthesised sound is named \"{}\"; the clip stays silent", Name(), synth_);
            return;
        }
    } else if (!file_.empty()) {
        const auto path = Runtime::Current().GetContent().PathOf(file_);
        if (!path) {
            log.Error("audio clip '{}': {} is outside the content folder; the clip stays silent", Name(), file_);
            return;
        }
        std::string error;
        if (!ReadWavFile(*path, pcm, error)) {
            log.Error("audio clip '{}': cannot read {}: {}; the clip stays silent", Name(), path->string(), error);
            return;
        }
    } else {
        return;
    }
    pcm_ = std::make_shared<const AudioPcm>(std::move(pcm));
}

}  // namespace engine
