#pragma once
#include <filesystem>
#include <string>

#include "engine/audio/AudioPcm.h"

namespace engine {

// Reads a RIFF/WAVE file (PCM 8/16/24/32-bit, float, ADPCM; mono or stereo)
// into float samples. On failure `out` is untouched and `error` says why.
[[nodiscard]] bool ReadWavFile(const std::filesystem::path& path, AudioPcm& out, std::string& error);

}  // namespace engine
