#pragma once
// Building blocks of the sound synthesiser, private to engine/audio: the
// sample rate, envelopes, oscillators, noise, a state-variable filter, and a
// way to place an event into a clip. Everything is deterministic: noise comes
// from a seeded generator, so a clip has the same samples on every run.
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/platform/Random.h"

namespace engine::synth {

inline constexpr int kRate = 22050;
inline constexpr float kPi = 3.14159265f;

using Buffer = std::vector<float>;

// Samples in `seconds`, rounded to whole samples.
[[nodiscard]] inline std::size_t SampleCount(double seconds) { return std::size_t(std::llround(seconds * kRate)); }
[[nodiscard]] inline Buffer Silence(double seconds) { return Buffer(SampleCount(seconds), 0.0f); }
[[nodiscard]] inline float TimeOf(std::size_t sample) { return float(sample) / float(kRate); }
// Frequency of a MIDI note number (69 = A4 = 440 Hz).
[[nodiscard]] float Midi(float note);

// Envelopes; t is seconds since the event began.
[[nodiscard]] inline float Decay(float t, float tau) { return t < 0.0f ? 0.0f : std::exp(-t / tau); }
[[nodiscard]] inline float Attack(float t, float seconds) {
    return t >= seconds ? 1.0f : (t <= 0.0f ? 0.0f : t / seconds);
}
// 1 while the gate is held, then a linear fall to 0 over `release`.
[[nodiscard]] inline float Release(float t, float gate, float release) {
    return t <= gate ? 1.0f : std::fmax(0.0f, 1.0f - (t - gate) / release);
}
// sin^2 window over [0, length]: a swell and fade for whooshes.
[[nodiscard]] inline float Swell(float t, float length) {
    if (t <= 0.0f || t >= length) return 0.0f;
    const float s = std::sin(kPi * t / length);
    return s * s;
}
// Exponential glide from `from` towards `to` with time constant `tau`.
[[nodiscard]] inline float Glide(float t, float from, float to, float tau) { return to + (from - to) * Decay(t, tau); }

// Phase-accumulating oscillator; the frequency may change every sample.
class Osc {
public:
    float Sine(float hz);
    float Saw(float hz);                        // band-limited
    float Square(float hz, float duty = 0.5f);  // band-limited
    float Triangle(float hz);

private:
    float Advance(float hz);  // returns the phase before the step, in [0, 1)
    double phase_ = 0.0;
};

class Noise {
public:
    explicit Noise(std::uint64_t seed) : random_(seed) {}
    float White() { return random_.Range(-1.0f, 1.0f); }
    float Brown();  // integrated white noise: a deep rumble
    // True with probability p; for sparse crackles and grains.
    bool Chance(float p) { return random_.Value() < p; }

private:
    Random random_;
    float brown_ = 0.0f;
};

// Topology-preserving state-variable filter; cutoff and Q may change every
// sample. Band() is normalised to unity gain at its centre.
class Filter {
public:
    float Low(float x, float hz, float q = 0.707f) {
        Step(x, hz, q);
        return low_;
    }
    float Band(float x, float hz, float q) {
        Step(x, hz, q);
        return band_ / q;
    }
    float High(float x, float hz, float q = 0.707f) {
        Step(x, hz, q);
        return high_;
    }

private:
    void Step(float x, float hz, float q);
    float ic1_ = 0.0f, ic2_ = 0.0f, low_ = 0.0f, band_ = 0.0f, high_ = 0.0f;
    // Coefficients for the last cutoff and Q; most filters hold theirs.
    float hz_ = -1.0f, q_ = -1.0f, k_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
};

// Adds `sample(t)` for t in [0, seconds) to `clip` from `start` seconds on, with
// a 5 ms fade at the end so that no event stops with a click. Samples past the
// end of the clip wrap to its start when `wrap` (music loops) and are dropped
// otherwise.
template <class F>
void Place(Buffer& clip, float start, float seconds, bool wrap, F&& sample) {
    const auto first = std::int64_t(std::llround(double(start) * kRate));
    const auto count = std::int64_t(std::llround(double(seconds) * kRate));
    const auto size = std::int64_t(clip.size());
    constexpr float kFade = 0.005f;
    for (std::int64_t j = 0; j < count; ++j) {
        std::int64_t at = first + j;
        if (at >= size) {
            if (!wrap) return;
            at %= size;
        }
        const float t = TimeOf(std::size_t(j));
        clip[std::size_t(at)] += sample(t) * std::fmin(1.0f, (seconds - t) / kFade);
    }
}

// Scales the clip so that its loudest sample is `peak`.
void Normalize(Buffer& clip, float peak);
// Feedback echo within the clip's length.
void AddEcho(Buffer& clip, float delaySeconds, float feedback);

// One named sound: its length in seconds, the peak it is normalised to, and
// whether it loops (loops keep their ends as they are; others fade out).
struct SynthEntry {
    std::string_view name;
    double seconds;
    float peak;
    bool loop;
    Buffer (*make)(double seconds);
};
std::span<const SynthEntry> EffectEntries();  // SynthEffects.cpp
std::span<const SynthEntry> MusicEntries();   // SynthMusic.cpp

}  // namespace engine::synth
