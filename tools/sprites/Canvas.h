#pragma once
// An RGBA drawing surface. Pixels are kept premultiplied in floats while
// drawing and come out as straight 8-bit RGBA, the form the UI's blending uses.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Geometry.h"

namespace sprites {

// Straight (not premultiplied) colour, components 0 ... 1.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
};
// "#rrggbb" or "#rrggbbaa".
Color Hex(std::string_view hex);
Color WithAlpha(Color c, float a);
Color Mix(Color a, Color b, float t);

// What a fill paints: one colour, or a linear or radial blend of two.
class Paint {
public:
    // Implicit: wherever a paint goes, a plain colour does.
    Paint(Color c) : a_(c), b_(c) {}
    static Paint Linear(V from, Color a, V to, Color b);
    static Paint Radial(V centre, float radius, Color inner, Color outer);
    [[nodiscard]] Color At(V p) const;

private:
    enum class Kind : std::uint8_t { Solid, Linear, Radial };
    Kind kind_ = Kind::Solid;
    Color a_, b_;
    V p0_, p1_;
    float radius_ = 1.0f;
};

class Canvas {
public:
    Canvas(int width, int height);

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] Box Frame() const { return {0.0f, 0.0f, float(width_), float(height_)}; }

    // Paints the shape (pixel coordinates) over what is there, its edge
    // anti-aliased over one pixel; `opacity` scales the paint's alpha.
    void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
    // Straight RGBA, row by row from the top.
    [[nodiscard]] std::vector<std::uint8_t> Rgba8() const;

private:
    int width_, height_;
    std::vector<float> pixels_;  // premultiplied RGBA
};

}  // namespace sprites
