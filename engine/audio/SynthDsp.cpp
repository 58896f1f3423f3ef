/*
 * Supplies the oscillators, noise and filter that voices step once per sample, and two passes that
 * work on a whole buffer. Oscillators, noise and filters carry state between calls, so each layer
 * of a sound needs its own instance, called in sample order.
 */
#include "engine/audio/SynthDsp.h"

#include <algorithm>

namespace engine::synth {

namespace {

// Correction of a naive saw's jump at phase 0 (polynomial band-limited step).
float PolyBlep(float t, float dt) {
    // With t = 0 this gives -1, so Saw starts at -1 + 1 = 0; just before the wrap it gives +1 and
    // Saw ends at 1 - 1 = 0. The correction is zero beyond one sample either side.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

}  // namespace

float Midi(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

float Osc::Advance(float hz) {
    const auto before = float(phase_);
    phase_ += double(hz) / kRate;
    phase_ -= std::floor(phase_);
    return before;
}

float Osc::Sine(float hz) { return std::sin(2.0f * kPi * Advance(hz)); }

float Osc::Saw(float hz) {
    const float dt = hz / kRate;
    const float t = Advance(hz);
    return 2.0f * t - 1.0f - PolyBlep(t, dt);
}

float Osc::Square(float hz, float duty) {
    const float dt = hz / kRate;
    const float t = Advance(hz);
    float v = t < duty ? 1.0f : -1.0f;
    v += PolyBlep(t, dt);
    // Moves the falling edge to phase 0 for the second correction: with duty 0.3, t = 0.3 becomes
    // 0.
    float shifted = t + 1.0f - duty;
    shifted -= std::floor(shifted);
    return v - PolyBlep(shifted, dt);
}

float Osc::Triangle(float hz) {
    // A triangle's harmonics fall with the square of their number: aliasing stays faint.
    return 4.0f * std::fabs(Advance(hz) - 0.5f) - 1.0f;
}

float Noise::Brown() {
    brown_ = 0.98f * brown_ + 0.2f * White();
    return brown_;
}

void Filter::Step(float x, float hz, float q) {
    if (hz != hz_ || q != q_) {
        hz_ = hz;
        q_ = q;
        // The upper limit, 9922.5 Hz, stays below half the sample rate, where the tangent would
        // blow up.
        const float g = std::tan(kPi * std::clamp(hz, 10.0f, 0.45f * kRate) / kRate);
        k_ = 1.0f / q;
        a1_ = 1.0f / (1.0f + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    low_ = v2;
    band_ = v1;
    high_ = x - k_ * v1 - v2;
}

void Normalize(Buffer& clip, float peak) {
    float loudest = 0.0f;
    for (float s : clip) loudest = std::max(loudest, std::fabs(s));
    // A silent or empty clip returns here, before the division by zero.
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (float& s : clip) s *= scale;
}

void AddEcho(Buffer& clip, float delaySeconds, float feedback) {
    const auto delay = std::size_t(std::llround(double(delaySeconds) * kRate));
    // Works forward in place, so the sample read already holds its own echo: feedback 0.25 repeats
    // at 0.25, then 0.0625. The clip never grows.
    for (std::size_t i = delay; i < clip.size(); ++i) clip[i] += feedback * clip[i - delay];
}

}  // namespace engine::synth
