#pragma once
// A runtime whose content folder is a fresh temporary folder, so each test
// writes the sound files and clip assets it needs. OpenAL is pointed at its
// null backend before the first call into it, so "the device" in these tests
// never reaches a sound card.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "support/TestRuntime.h"

namespace audio_test {

enum class WavSamples { Int8, Int16, Float32 };

// A RIFF/WAVE file of `samples` (interleaved, -1 ... 1).
inline std::string WavBytes(const std::vector<float>& samples, int channels, int frequency,
                            WavSamples kind = WavSamples::Int16) {
    const int bytesPer = kind == WavSamples::Int8 ? 1 : kind == WavSamples::Int16 ? 2 : 4;
    std::string out;
    const auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
    };
    const auto dataBytes = std::uint32_t(samples.size()) * std::uint32_t(bytesPer);
    out += "RIFF";
    put(36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(kind == WavSamples::Float32 ? 3 : 1, 2);
    put(std::uint32_t(channels), 2);
    put(std::uint32_t(frequency), 4);
    put(std::uint32_t(frequency * channels * bytesPer), 4);
    put(std::uint32_t(channels * bytesPer), 2);
    put(std::uint32_t(8 * bytesPer), 2);
    out += "data";
    put(dataBytes, 4);
    for (float s : samples) {
        if (kind == WavSamples::Int8) put(std::uint32_t(std::lround(128.0f + 127.0f * s)), 1);
        if (kind == WavSamples::Int16) put(std::uint32_t(std::uint16_t(std::int16_t(std::lround(32767.0f * s)))), 2);
        if (kind == WavSamples::Float32) {
            std::uint32_t bits;
            std::memcpy(&bits, &s, 4);
            put(bits, 4);
        }
    }
    return out;
}

// `seconds` of a sine at `hz` with peak `amplitude`, mono.
inline std::vector<float> Sine(double seconds, int frequency, float hz = 440.0f, float amplitude = 0.5f) {
    std::vector<float> s(std::size_t(std::llround(seconds * frequency)));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * float(std::sin(2.0 * M_PI * double(hz) * double(i) / double(frequency)));
    return s;
}

struct NullAudioDriver {
    NullAudioDriver() { ::setenv("ALSOFT_DRIVERS", "null", 1); }
};

class AudioFixture : public ::testing::Test {
protected:
    AudioFixture() : t(engine::RegisterAudioTypes, content.Path()) {}

    engine::AudioSystem& Audio() { return t.runtime.Get<engine::AudioSystem>(); }

    // Writes assets/<name>.json with these fields and loads it.
    engine::AudioClip* Clip(const std::string& name, const std::string& fieldsJson) {
        std::filesystem::create_directories(content / "assets");
        testing_support::WriteFile(content / "assets" / (name + ".json"),
                                   fmt::format(R"({{"type": "AudioClip", "fields": {}}})", fieldsJson));
        return t.runtime.GetContent().AssetAs<engine::AudioClip>("assets/" + name + ".json");
    }
    // A clip read from a WAV file of these bytes at sounds/<name>.wav.
    engine::AudioClip* WavClip(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(content / "sounds");
        testing_support::WriteFile(content / "sounds" / (name + ".wav"), bytes);
        return Clip(name, fmt::format(R"({{"file": "sounds/{}.wav"}})", name));
    }
    // A mono sine clip of `seconds`.
    engine::AudioClip* Tone(const std::string& name, double seconds, float amplitude = 0.5f) {
        constexpr int kFrequency = 8000;
        return WavClip(name, WavBytes(Sine(seconds, kFrequency, 440.0f, amplitude), 1, kFrequency));
    }
    engine::AudioSource* Source(engine::AudioClip* clip = nullptr) {
        auto* source = t.runtime.CreateObject("speaker")->AddComponent<engine::AudioSource>();
        source->Clip(clip);
        return source;
    }

    NullAudioDriver driver;  // before anything opens a device
    testing_support::TempDir content;
    testing_support::TestRuntime t;
};

}  // namespace audio_test
