/*
 * Reads pixels from a tightly packed RGBA byte array as float colours, singly or averaged, and
 * saves the picture as a PNG.
 */
#include "engine/render/Bitmap.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cassert>

namespace engine {

Color Bitmap::At(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width && y < height && "pixel outside the image");
    // Rows have no padding: in an image 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 =
    // 92.
    const std::uint8_t* p = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Color Bitmap::Average(int x, int y, int w, int h) const {
    // The edges are clamped, not the size: x = -2 with w = 5 leaves columns 0 to 2. A rectangle
    // wholly outside has count 0 and gives transparent black.
    const int x0 = std::clamp(x, 0, width), y0 = std::clamp(y, 0, height);
    const int x1 = std::clamp(x + w, 0, width), y1 = std::clamp(y + h, 0, height);
    double sum[4] = {0, 0, 0, 0};
    const int count = (x1 - x0) * (y1 - y0);
    if (count <= 0) return {0, 0, 0, 0};
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) {
            const std::uint8_t* p = &rgba[(std::size_t(j) * std::size_t(width) + std::size_t(i)) * 4];
            for (int c = 0; c < 4; ++c) sum[c] += p[c];
        }
    const double n = 255.0 * count;
    return {float(sum[0] / n), float(sum[1] / n), float(sum[2] / n), float(sum[3] / n)};
}

bool WritePng(const Bitmap& image, const std::filesystem::path& file) {
    if (image.Empty()) return false;
    return stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

}  // namespace engine
