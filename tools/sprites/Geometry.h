#pragma once
// Shapes as signed distance functions: negative inside, positive outside, in
// the units of the shape's own coordinates (pixels once placed on a canvas).
// Booleans keep the distance exact near the edge, which is all the one-pixel
// anti-aliasing of Canvas::Fill needs.
#include <functional>
#include <initializer_list>
#include <vector>

namespace sprites {

struct V {
    float x = 0.0f, y = 0.0f;
};
inline V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
inline V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
inline V operator*(V a, float s) { return {a.x * s, a.y * s}; }
inline float Dot(V a, V b) { return a.x * b.x + a.y * b.y; }
float Length(V v);
// The point at `degrees` on a circle; 0 is +x and angles grow clockwise (y is down).
V Polar(V centre, float radius, float degrees);

// Axis-aligned bounds; an empty box has x0 > x1.
struct Box {
    float x0 = 0.0f, y0 = 0.0f, x1 = -1.0f, y1 = -1.0f;
    [[nodiscard]] bool Empty() const { return x0 > x1 || y0 > y1; }
    [[nodiscard]] float Width() const { return x1 - x0; }
    [[nodiscard]] float Height() const { return y1 - y0; }
    [[nodiscard]] V Centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
    [[nodiscard]] Box Grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
};
Box Merge(Box a, Box b);

class Shape {
public:
    using Distance = std::function<float(V)>;
    Shape() = default;
    Shape(Distance distance, Box bounds) : distance_(std::move(distance)), bounds_(bounds) {}

    [[nodiscard]] float operator()(V p) const { return distance_ ? distance_(p) : 1e9f; }
    // Contains every point where the distance is negative.
    [[nodiscard]] const Box& Bounds() const { return bounds_; }

private:
    Distance distance_;
    Box bounds_;
};

// Primitives.
Shape Circle(V centre, float radius);
Shape Ellipse(V centre, V radii);
// A rectangle from corner a to corner b with corners rounded by `radius`.
Shape Rect(V a, V b, float radius = 0.0f);
// Closed polygon, either winding; self-crossing parts count by even-odd.
Shape Polygon(std::vector<V> points);
// A segment of width 2 x radius with round ends.
Shape Capsule(V a, V b, float radius);
// An open polyline of the given width with round joins and ends.
Shape Stroke(const std::vector<V>& points, float width);
// Circle outline of the given width centred on the radius.
Shape Ring(V centre, float radius, float width);
// Part of a ring from degree a0 to a1 (clockwise), with round ends.
Shape Arc(V centre, float radius, float a0, float a1, float width);
// A star (or a regular polygon with inner = outer x cos(180/n)); the first tip at `degrees`.
Shape Star(V centre, int tips, float outer, float inner, float degrees = -90.0f);

// Booleans and offsets.
Shape Union(std::vector<Shape> shapes);
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);
// The strip `width` wide just inside the shape's edge.
Shape Band(Shape shape, float width);
// Grows the shape by d (shrinks it for negative d); corners grow round.
Shape Grow(Shape shape, float d);
// Moves, turns (clockwise degrees) and scales a shape about the origin.
Shape Place(Shape shape, V offset, float scale = 1.0f, float degrees = 0.0f);
// Mirrors a shape across the vertical line x = axis.
Shape MirrorX(Shape shape, float axis);

// Point lists for polygons, built like a pen path.
class Path {
public:
    Path& Move(float x, float y);
    Path& Line(float x, float y);
    // Quadratic and cubic curves from the last point.
    Path& Quad(float cx, float cy, float x, float y);
    Path& Cubic(float c1x, float c1y, float c2x, float c2y, float x, float y);
    // Circular arc about a centre from degree a0 to a1.
    Path& ArcTo(V centre, float radius, float a0, float a1);
    [[nodiscard]] const std::vector<V>& Points() const { return points_; }
    [[nodiscard]] Shape Fill() const { return Polygon(points_); }

private:
    std::vector<V> points_;
};

inline Shape Poly(std::initializer_list<V> points) { return Polygon(std::vector<V>(points)); }

}  // namespace sprites
