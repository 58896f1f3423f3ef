#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// Decoded sound: interleaved float samples in -1 ... 1, one frame per channel
// group. Shared between a clip and the voices that play it, so a voice keeps
// its samples even when the clip goes away mid-sound.
struct AudioPcm {
    std::vector<float> samples;
    int channels = 1;  // 1 or 2
    int frequency = 44100;

    [[nodiscard]] std::size_t Frames() const { return samples.size() / std::size_t(channels); }
    [[nodiscard]] double Seconds() const { return double(Frames()) / double(frequency); }
};

}  // namespace engine
