#include "engine/audio/Synth.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "engine/audio/SynthDsp.h"

namespace engine {

namespace {

const synth::SynthEntry* FindEntry(std::string_view name) {
    for (const auto table : {synth::EffectEntries(), synth::MusicEntries()})
        for (const synth::SynthEntry& e : table)
            if (e.name == name) return &e;
    return nullptr;
}

// Non-looping clips end with a short fade, so that cutting the last ringing
// partials off never clicks.
void FadeOut(synth::Buffer& clip) {
    const std::size_t n = std::min(clip.size(), std::size_t(0.01 * synth::kRate));
    for (std::size_t i = 0; i < n; ++i) clip[clip.size() - 1 - i] *= float(i) / float(n);
}

}  // namespace

std::span<const std::string_view> SynthClipNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const auto table : {synth::EffectEntries(), synth::MusicEntries()})
            for (const synth::SynthEntry& e : table) all.push_back(e.name);
        return all;
    }();
    return names;
}

bool SynthesizeClip(std::string_view name, AudioPcm& out) {
    const synth::SynthEntry* entry = FindEntry(name);
    if (!entry) return false;
    synth::Buffer clip = entry->make(entry->seconds);
    assert(clip.size() == synth::SampleCount(entry->seconds) && "a synth voice changed its clip's length");
    if (!entry->loop) FadeOut(clip);
    synth::Normalize(clip, entry->peak);
    out.samples = std::move(clip);
    out.channels = 1;
    out.frequency = synth::kRate;
    return true;
}

}  // namespace engine
