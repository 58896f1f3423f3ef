#include "engine/platform/Noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Lattice coordinate modulo 2^32; huge inputs stay defined and the noise stays
// continuous across the wrap.
std::uint32_t Cell(float floored) { return std::uint32_t(std::int64_t(std::fmod(double(floored), 4294967296.0))); }

std::uint32_t Hash(std::uint32_t x, std::uint32_t y) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Dot product of the corner's unit gradient (one of eight directions) with
// the offset from that corner.
float Gradient(std::uint32_t hash, float dx, float dy) {
    constexpr float kDiagonal = 0.70710678f;
    switch (hash & 7u) {
        case 0:
            return dx;
        case 1:
            return -dx;
        case 2:
            return dy;
        case 3:
            return -dy;
        case 4:
            return kDiagonal * (dx + dy);
        case 5:
            return kDiagonal * (dx - dy);
        case 6:
            return kDiagonal * (-dx + dy);
        default:
            return kDiagonal * (-dx - dy);
    }
}

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Lerp(float a, float b, float t) { return a + t * (b - a); }

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    const float dx = x - floorX;
    const float dy = y - floorY;
    const std::uint32_t x0 = Cell(floorX);
    const std::uint32_t y0 = Cell(floorY);

    const float bottom = Lerp(Gradient(Hash(x0, y0), dx, dy), Gradient(Hash(x0 + 1, y0), dx - 1.0f, dy), Fade(dx));
    const float top =
        Lerp(Gradient(Hash(x0, y0 + 1), dx, dy - 1.0f), Gradient(Hash(x0 + 1, y0 + 1), dx - 1.0f, dy - 1.0f), Fade(dx));
    // Unit gradients keep the raw value within +-sqrt(1/2).
    constexpr float kScale = 0.70710678f;
    return std::clamp(0.5f + kScale * Lerp(bottom, top, Fade(dy)), 0.0f, 1.0f);
}

}  // namespace engine
