#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// An RGBA picture with 8 bits per channel, top row first (screenshots).
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    [[nodiscard]] bool Empty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y) counted from the top left, channels in 0 ... 1.
    [[nodiscard]] Color At(int x, int y) const;
    // Mean colour of a rectangle of pixels (clamped to the picture).
    [[nodiscard]] Color Average(int x, int y, int w, int h) const;
};

// Writes a PNG; false (with the reason logged by the caller) when the file cannot be written.
[[nodiscard]] bool WritePng(const Bitmap& image, const std::filesystem::path& file);

}  // namespace engine
