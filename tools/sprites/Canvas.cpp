/*
 * Turns shapes and paints into pixels. Fill asks the shape for its distance and the paint for its
 * colour at each pixel centre and blends the result over a float buffer, so calls layer in the
 * order they are made. Rgba8 converts that buffer into a new byte array and leaves the canvas as
 * it was, so drawing may go on afterwards. Colours and paints are straight alpha; the buffer alone
 * is premultiplied.
 */
#include "Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace sprites {

namespace {

float HexDigit(char c) {
    if (c >= '0' && c <= '9') return float(c - '0');
    if (c >= 'a' && c <= 'f') return float(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return float(c - 'A' + 10);
    assert(false && "not a hex digit");
    return 0.0f;
}

float Channel(std::string_view hex, std::size_t at) {
    return (HexDigit(hex[at]) * 16.0f + HexDigit(hex[at + 1])) / 255.0f;
}

// The clamp keeps a slight overshoot from wrapping in the 8-bit cast; 0.5 becomes 127.5 and rounds
// to 128.
std::uint8_t Byte(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Color Hex(std::string_view hex) {
    assert((hex.size() == 7 || hex.size() == 9) && hex[0] == '#' && "colours are #rrggbb or #rrggbbaa");
    return {Channel(hex, 1), Channel(hex, 3), Channel(hex, 5), hex.size() == 9 ? Channel(hex, 7) : 1.0f};
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Paint Paint::Linear(V from, Color a, V to, Color b) {
    Paint p(a);
    p.kind_ = Kind::Linear;
    p.b_ = b;
    p.p0_ = from;
    p.p1_ = to;
    return p;
}

Paint Paint::Radial(V centre, float radius, Color inner, Color outer) {
    Paint p(inner);
    p.kind_ = Kind::Radial;
    p.b_ = outer;
    p.p0_ = centre;
    p.radius_ = radius;
    return p;
}

Color Paint::At(V p) const {
    switch (kind_) {
        case Kind::Solid:
            return a_;
        case Kind::Linear: {
            const V axis = p1_ - p0_;
            const float len2 = Dot(axis, axis);
            // Projects p onto the axis, so moving across it changes nothing: from (0, 0) to (0,
            // 80), a point at y = 20 gives 1600 / 6400 = 0.25. Equal end points give the first
            // colour.
            return Mix(a_, b_, len2 > 0.0f ? std::clamp(Dot(p - p0_, axis) / len2, 0.0f, 1.0f) : 0.0f);
        }
        case Kind::Radial:
            return Mix(a_, b_, std::clamp(Length(p - p0_) / radius_, 0.0f, 1.0f));
    }
    return a_;
}

Canvas::Canvas(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width * height) * 4, 0.0f) {
    assert(width > 0 && height > 0);
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float opacity) {
    // One pixel of margin, because coverage reaches half a pixel outside the edge.
    const Box b = shape.Bounds().Grown(1.0f);
    const int x0 = std::max(0, int(std::floor(b.x0))), y0 = std::max(0, int(std::floor(b.y0)));
    const int x1 = std::min(width_, int(std::ceil(b.x1))), y1 = std::min(height_, int(std::ceil(b.y1)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const V p{float(x) + 0.5f, float(y) + 0.5f};
            // A distance of -0.5 or less covers the pixel fully, 0 covers half and 0.5 or more
            // nothing.
            const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const Color c = paint.At(p);
            const float a = c.a * coverage * opacity;
            float* px = &pixels_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
            px[0] = c.r * a + px[0] * (1.0f - a);
            px[1] = c.g * a + px[1] * (1.0f - a);
            px[2] = c.b * a + px[2] * (1.0f - a);
            px[3] = a + px[3] * (1.0f - a);
        }
}

std::vector<std::uint8_t> Canvas::Rgba8() const {
    std::vector<std::uint8_t> out(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        const float a = pixels_[i + 3];
        // Undoes the premultiplying: white at half alpha is held as 0.5 in all four floats and
        // comes out as 255, 255, 255, 128. Zero alpha has no colour to recover and gives black.
        const float inv = a > 0.0f ? 1.0f / a : 0.0f;
        for (int k = 0; k < 3; ++k) out[i + std::size_t(k)] = Byte(pixels_[i + std::size_t(k)] * inv);
        out[i + 3] = Byte(a);
    }
    return out;
}

}  // namespace sprites
