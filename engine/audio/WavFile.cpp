/*
 * Decodes a wave file with SDL and turns its samples into floats. ReadWavFile loads the whole file
 * into SDL's buffer, checks channels and rate, has ToFloat convert by sample format, then frees
 * the buffer and moves the result out if the checks passed.
 */
#include "engine/audio/WavFile.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstring>

namespace engine {

namespace {

// Converts SDL's decoded little-endian samples to floats; false for a format
// the wave loader does not produce.
bool ToFloat(SDL_AudioFormat format, const Uint8* bytes, Uint32 length, std::vector<float>& out) {
    // `sample` lends its type and storage; memcpy fills it because `bytes` need not be aligned for
    // the wider types. The integer division drops a partial last sample: 7 bytes of 16-bit data
    // give 3 samples.
    const auto Each = [&](auto sample, std::size_t size, auto convert) {
        out.resize(length / size);
        for (std::size_t i = 0; i < out.size(); ++i) {
            std::memcpy(&sample, bytes + i * size, size);
            out[i] = convert(sample);
        }
    };
    switch (format) {
        case AUDIO_U8:
            // Unsigned bytes are centred on 128: 0 becomes -1, 128 becomes 0 and 255 becomes about
            // 0.992.
            Each(Uint8{}, 1, [](Uint8 s) { return (float(s) - 128.0f) / 128.0f; });
            return true;
        case AUDIO_S16LSB:
            Each(Sint16{}, 2, [](Sint16 s) { return float(Sint16(SDL_SwapLE16(Uint16(s)))) / 32768.0f; });
            return true;
        case AUDIO_S32LSB:
            Each(Sint32{}, 4, [](Sint32 s) { return float(double(Sint32(SDL_SwapLE32(Uint32(s)))) / 2147483648.0); });
            return true;
        case AUDIO_F32LSB:
            Each(float{}, 4, [](float s) { return SDL_SwapFloatLE(s); });
            return true;
        default:
            return false;
    }
}

}  // namespace

bool ReadWavFile(const std::filesystem::path& path, AudioPcm& out, std::string& error) {
    // Through SDL's file layer so the same code reads packaged assets on Android.
    SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!file) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec spec{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    // The 1 has SDL close `file` whether or not the load works, so no path here closes it.
    if (!SDL_LoadWAV_RW(file, 1, &spec, &bytes, &length)) {
        error = SDL_GetError();
        return false;
    }
    AudioPcm pcm;
    pcm.channels = spec.channels;
    pcm.frequency = spec.freq;
    bool ok = false;
    // From here on a failure sets `error` and falls through, so that `bytes` is still freed below.
    if (spec.channels != 1 && spec.channels != 2) {
        error = fmt::format("{} channels; only mono and stereo are supported", int(spec.channels));
    } else if (spec.freq <= 0) {
        error = fmt::format("sample rate {}", spec.freq);
    } else if (!ToFloat(spec.format, bytes, length, pcm.samples)) {
        error = fmt::format("unsupported sample format 0x{:x}", unsigned(spec.format));
    } else {
        pcm.samples.resize(pcm.Frames() * std::size_t(pcm.channels));  // drop a torn last frame
        ok = true;
    }
    SDL_FreeWAV(bytes);
    if (ok) out = std::move(pcm);
    return ok;
}

}  // namespace engine
