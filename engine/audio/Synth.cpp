/*
 * Looks up a named sound in the effect and music tables, then either describes it or renders it.
 * Describing hashes the entry's settings into a key without running the voice, which lets a cache
 * judge a stored rendering cheaply. Rendering runs the entry's make function, fades the end unless
 * it loops, and scales to the entry's peak.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "engine/audio/SynthDsp.h"

namespace engine {

namespace {

// Raise this whenever a voice, the fade or the normalisation changes what any
// clip sounds like: every cached rendering is then made again.
constexpr std::uint64_t kSynthVersion = 1;

// FNV-1a, 64 bits.
void Mix(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // The product wraps at 64 bits by design. Each byte alters the state for the next, so the
    // order of Mix calls is part of the key.
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
}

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
    // At 22050 Hz the fade covers 220 samples: the last is multiplied by 0, the one 219 before it
    // by 219/220. A shorter clip fades over its whole length.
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

bool DescribeSynthClip(std::string_view name, SynthClipInfo& out) {
    const synth::SynthEntry* entry = FindEntry(name);
    if (!entry) return false;
    out.frames = synth::SampleCount(entry->seconds);
    out.frequency = synth::kRate;
    std::uint64_t key = 14695981039346656037ull;
    // Widened to a fixed 64 bits so that the hashed bytes don't depend on the size of size_t.
    const std::uint64_t frames = out.frames;
    const std::int32_t rate = synth::kRate;
    const std::uint8_t loop = entry->loop ? 1 : 0;
    Mix(key, &kSynthVersion, sizeof kSynthVersion);
    Mix(key, entry->name.data(), entry->name.size());
    Mix(key, &frames, sizeof frames);
    Mix(key, &rate, sizeof rate);
    Mix(key, &entry->peak, sizeof entry->peak);
    Mix(key, &loop, sizeof loop);
    out.key = key;
    return true;
}

bool SynthesizeClip(std::string_view name, AudioPcm& out) {
    const synth::SynthEntry* entry = FindEntry(name);
    if (!entry) return false;
    synth::Buffer clip = entry->make(entry->seconds);
    assert(clip.size() == synth::SampleCount(entry->seconds) && "a synth voice changed its clip's length");
    if (!entry->loop) FadeOut(clip);
    // Scaling comes after the fade, so the peak is measured on what is heard.
    synth::Normalize(clip, entry->peak);
    out.samples = std::move(clip);
    out.channels = 1;
    out.frequency = synth::kRate;
    return true;
}

}  // namespace engine
