/*
 * Turns a clip's fields into shared samples, a WAV at once and a synthesised sound on the first
 * call of Pcm. Reflect decodes again only when a field differs from what was last decoded. Decode
 * begins by installing silence, so its error paths can simply return and still leave a usable
 * clip.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <optional>

#include "engine/audio/Synth.h"
#include "engine/audio/SynthCache.h"
#include "engine/audio/WavFile.h"
#include "engine/content/Reflect.h"
#include "engine/core/Runtime.h"

namespace engine {

std::shared_ptr<const AudioPcm> AudioClip::Silent() {
    // One empty sound is shared by all silent clips.
    static const auto silent = std::make_shared<const AudioPcm>();
    return silent;
}

void AudioClip::Reflect(Reflector& r) {
    r.Field("file", file_);
    r.Field("synth", synth_);
    if (file_ != decodedFile_ || synth_ != decodedSynth_) Decode();
}

const std::shared_ptr<const AudioPcm>& AudioClip::Pcm() const {
    if (pending_) {
        // Cleared before loading, so a failed load is not repeated on each call. The samples then
        // stay silent, though the clip keeps its described length.
        pending_ = false;
        Runtime& runtime = Runtime::Current();
        if (auto pcm = LoadSynthClip(synth_, runtime.Data(), runtime.Log())) pcm_ = std::move(pcm);
    }
    return pcm_;
}

void AudioClip::Use(std::shared_ptr<const AudioPcm> pcm) {
    // The argument must not be null: its format is read right after the move.
    pcm_ = std::move(pcm);
    frames_ = pcm_->Frames();
    frequency_ = pcm_->frequency;
    channels_ = pcm_->channels;
}

void AudioClip::Decode() {
    // Recorded even if decoding fails, so reading the same fields again does not log the error
    // again.
    decodedFile_ = file_;
    decodedSynth_ = synth_;
    pending_ = false;
    Use(Silent());
    Logger& log = Runtime::Current().Log();
    AudioPcm pcm;
    if (!file_.empty() && !synth_.empty()) {
        log.Error("audio clip '{}': give \"file\" or \"synth\", not both; the clip stays silent", Name());
        return;
    }
    if (!synth_.empty()) {
        SynthClipInfo info;
        if (!DescribeSynthClip(synth_, info)) {
            log.Error("audio clip '{}': no synthesised sound is named \"{}\"; the clip stays silent", Name(), synth_);
            return;
        }
        // The length is filled in now, while pcm_ stays silent until Pcm makes the samples.
        frames_ = info.frames;
        frequency_ = info.frequency;
        channels_ = 1;
        pending_ = true;
        return;
    }
    if (!file_.empty()) {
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
    Use(std::make_shared<const AudioPcm>(std::move(pcm)));
}

}  // namespace engine
