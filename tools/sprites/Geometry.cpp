/*
 * Builds each shape as a closure that returns a distance, paired with a box that limits where it
 * is sampled. Combining functions wrap the closures they are given and work out a new box from the
 * old ones, so a drawing becomes a tree of calls evaluated per point. Closures own copies of their
 * data, so a shape outlives the arguments it was made from. Path flattens curves into points,
 * which Polygon then measures like any other outline.
 */
#include "Geometry.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace sprites {

namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
// Segments per flattened curve: smooth at the sizes icons are drawn.
constexpr int kCurveSteps = 24;

// Needs at least one point. A box around a single point has zero size but does not count as Empty,
// so Merge keeps it.
Box BoundsOf(const std::vector<V>& points) {
    Box b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (V p : points) b = Merge(b, Box{p.x, p.y, p.x, p.y});
    return b;
}

float SegmentDistance(V p, V a, V b) {
    const V e = b - a, w = p - a;
    const float len2 = Dot(e, e);
    // Clamping picks the nearer end when p lies beyond the segment: from (0, 0) to (10, 0), the
    // point (13, 4) gives t = 1 and a distance of 5. Equal ends measure to that point.
    const float t = len2 > 0.0f ? std::clamp(Dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(w - e * t);
}

}  // namespace

float Length(V v) { return std::sqrt(Dot(v, v)); }

// With y down, 90 degrees is below the centre: radius 10 about (64, 40) gives (64, 50).
V Polar(V centre, float radius, float degrees) {
    return {centre.x + radius * std::cos(degrees * kRadians), centre.y + radius * std::sin(degrees * kRadians)};
}

Box Merge(Box a, Box b) {
    // An empty box adds nothing, so a running merge can start from a default Box without pulling
    // the bounds to the origin.
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Shape Circle(V centre, float radius) {
    return {[=](V p) { return Length(p - centre) - radius; },
            Box{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}};
}

Shape Ellipse(V centre, V radii) {
    // Close to exact near the edge, which is where it is sampled for coverage.
    return {[=](V p) {
                const V q = p - centre;
                // k0 is 1 on the edge, and k1 turns the excess back into length. With radii 20 and
                // 10, the point (22, 0) gives 1.1 * 0.1 / 0.055 = 2. At the centre k1 is 0, so the
                // shorter radius stands in.
                const float k0 = Length({q.x / radii.x, q.y / radii.y});
                const float k1 = Length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
                return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
            },
            Box{centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y}};
}

Shape Rect(V a, V b, float radius) {
    const Box box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    const V c = box.Centre();
    // Limited to half the shorter side, so the inner box below never gets a negative size.
    const float r = std::min({radius, box.Width() * 0.5f, box.Height() * 0.5f});
    const V half{box.Width() * 0.5f - r, box.Height() * 0.5f - r};
    return {[=](V p) {
                // Symmetry folds p into one quadrant, measured from an inner box smaller by r. For
                // a 20 x 10 rectangle with r = 2, a point 3 beyond the right side gives 5 - 2 = 3.
                const V q{std::abs(p.x - c.x) - half.x, std::abs(p.y - c.y) - half.y};
                const V outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
                return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
            },
            box};
}

Shape Polygon(std::vector<V> points) {
    assert(points.size() >= 3 && "a polygon needs three points");
    // Taken before the points are moved into the closure.
    const Box bounds = BoundsOf(points);
    return {[pts = std::move(points)](V p) {
                float d = Dot(p - pts[0], p - pts[0]);
                float sign = 1.0f;
                // j trails i by one and starts at the last point, which closes the outline.
                // Distances stay squared until the single root at the end.
                for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const V e = pts[j] - pts[i], w = p - pts[i];
                    const float len2 = Dot(e, e);
                    const float t = len2 > 0.0f ? std::clamp(Dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
                    const V b = w - e * t;
                    d = std::min(d, Dot(b, b));
                    // Flips the sign for each edge that a horizontal ray from p crosses. Counting
                    // one end of the edge and not the other keeps a shared vertex from being
                    // counted twice.
                    const bool c1 = p.y >= pts[i].y, c2 = p.y<pts[j].y, c3 = e.x * w.y> e.y * w.x;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
                }
                return sign * std::sqrt(d);
            },
            bounds};
}

Shape Capsule(V a, V b, float radius) {
    const Box box = Merge(Box{a.x, a.y, a.x, a.y}, Box{b.x, b.y, b.x, b.y}).Grown(radius);
    return {[=](V p) { return SegmentDistance(p, a, b) - radius; }, box};
}

Shape Stroke(const std::vector<V>& points, float width) {
    assert(points.size() >= 2 && "a stroke needs two points");
    const float r = width * 0.5f;
    return {[=](V p) {
                float d = 1e9f;
                // The nearest segment wins, which makes the joins round.
                for (std::size_t i = 1; i < points.size(); ++i)
                    d = std::min(d, SegmentDistance(p, points[i - 1], points[i]));
                return d - r;
            },
            BoundsOf(points).Grown(r)};
}

Shape Ring(V centre, float radius, float width) {
    return {[=](V p) { return std::abs(Length(p - centre) - radius) - width * 0.5f; },
            Box{centre.x, centre.y, centre.x, centre.y}.Grown(radius + width * 0.5f)};
}

Shape Arc(V centre, float radius, float a0, float a1, float width) {
    const float span = a1 - a0;
    assert(span > 0.0f && span <= 360.0f && "an arc runs clockwise from a0 to a1");
    const V e0 = Polar(centre, radius, a0), e1 = Polar(centre, radius, a1);
    return {[=](V p) {
                const V q = p - centre;
                float a = std::atan2(q.y, q.x) / kRadians - a0;
                // Wraps the angle into 0 to 360 from a0, so an arc may pass through 0: with a0 =
                // 300 and a1 = 390, a point at 10 degrees gives -290, then 70, inside the span of
                // 90.
                a -= 360.0f * std::floor(a / 360.0f);
                if (a <= span) return std::abs(Length(q) - radius) - width * 0.5f;
                // Outside the span the nearer end point counts, which forms the round ends.
                return std::min(Length(p - e0), Length(p - e1)) - width * 0.5f;
            },
            Box{centre.x, centre.y, centre.x, centre.y}.Grown(radius + width * 0.5f)};
}

// Outer and inner points alternate every 180 / tips degrees, 36 for five tips; the default start
// of -90 puts a tip straight up.
Shape Star(V centre, int tips, float outer, float inner, float degrees) {
    std::vector<V> pts;
    pts.reserve(std::size_t(tips) * 2);
    for (int i = 0; i < tips * 2; ++i)
        pts.push_back(Polar(centre, i % 2 == 0 ? outer : inner, degrees + 180.0f * float(i) / float(tips)));
    return Polygon(std::move(pts));
}

// An empty list gives a huge distance everywhere and an empty box, so it paints nothing.
Shape Union(std::vector<Shape> shapes) {
    Box bounds;
    for (const Shape& s : shapes) bounds = Merge(bounds, s.Bounds());
    return {[all = std::move(shapes)](V p) {
                float d = 1e9f;
                for (const Shape& s : all) d = std::min(d, s(p));
                return d;
            },
            bounds};
}

// Cutting can only remove area, so the box of the first shape still holds the result.
Shape Subtract(Shape from, Shape cut) {
    const Box bounds = from.Bounds();
    return {[a = std::move(from), b = std::move(cut)](V p) { return std::max(a(p), -b(p)); }, bounds};
}

Shape Intersect(Shape a, Shape b) {
    const Box ba = a.Bounds(), bb = b.Bounds();
    // Boxes that do not overlap give an Empty one, which Merge ignores.
    const Box bounds{std::max(ba.x0, bb.x0), std::max(ba.y0, bb.y0), std::min(ba.x1, bb.x1), std::min(ba.y1, bb.y1)};
    return {[a = std::move(a), b = std::move(b)](V p) { return std::max(a(p), b(p)); }, bounds};
}

Shape Grow(Shape shape, float d) {
    // Shrinking keeps the old box, which is larger than needed but still holds the shape.
    const Box bounds = shape.Bounds().Grown(std::max(d, 0.0f));
    return {[s = std::move(shape), d](V p) { return s(p) - d; }, bounds};
}

Shape Band(Shape shape, float width) {
    // Grow gets a copy here, so this must come before the shape is moved.
    Shape inner = Grow(shape, -width);
    return Subtract(std::move(shape), std::move(inner));
}

Shape Place(Shape shape, V offset, float scale, float degrees) {
    assert(scale > 0.0f && "a placed shape keeps its orientation; use MirrorX to flip");
    const float c = std::cos(degrees * kRadians), s = std::sin(degrees * kRadians);
    const auto forward = [=](V p) {
        return V{offset.x + (p.x * c - p.y * s) * scale, offset.y + (p.x * s + p.y * c) * scale};
    };
    const Box b = shape.Bounds();
    Box bounds;
    // Turns all four corners, since after a rotation any of them may be the outermost.
    for (V corner : {V{b.x0, b.y0}, V{b.x1, b.y0}, V{b.x0, b.y1}, V{b.x1, b.y1}}) {
        const V q = forward(corner);
        bounds = Merge(bounds, Box{q.x, q.y, q.x, q.y});
    }
    return {[sh = std::move(shape), offset, scale, c, s](V p) {
                // Runs the transform backwards, taking p into the shape's own coordinates. The
                // result is scaled up again so edges stay one pixel soft: at scale 2, a point 12
                // from the centre of a circle of radius 5 gives (6 - 5) * 2 = 2.
                const V q = (p - offset) * (1.0f / scale);
                return sh(V{q.x * c + q.y * s, -q.x * s + q.y * c}) * scale;
            },
            bounds};
}

Shape MirrorX(Shape shape, float axis) {
    const Box b = shape.Bounds();
    // The two sides swap, so x0 stays the smaller: 20 to 50 about 64 becomes 78 to 108.
    const Box bounds{2.0f * axis - b.x1, b.y0, 2.0f * axis - b.x0, b.y1};
    return {[s = std::move(shape), axis](V p) { return s(V{2.0f * axis - p.x, p.y}); }, bounds};
}

Path& Path::Move(float x, float y) {
    assert(points_.empty() && "a path has one outline");
    points_.push_back({x, y});
    return *this;
}

Path& Path::Line(float x, float y) {
    points_.push_back({x, y});
    return *this;
}

Path& Path::Quad(float cx, float cy, float x, float y) {
    // Needs an earlier point to start from, and copies it because push_back may move the storage.
    const V p0 = points_.back(), c{cx, cy}, p1{x, y};
    // Starts at 1 because the start point is already in the list; the last step has t = 1 and
    // lands on the end point.
    for (int i = 1; i <= kCurveSteps; ++i) {
        const float t = float(i) / kCurveSteps, u = 1.0f - t;
        points_.push_back(p0 * (u * u) + c * (2.0f * u * t) + p1 * (t * t));
    }
    return *this;
}

Path& Path::Cubic(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    const V p0 = points_.back(), c1{c1x, c1y}, c2{c2x, c2y}, p1{x, y};
    for (int i = 1; i <= kCurveSteps; ++i) {
        const float t = float(i) / kCurveSteps, u = 1.0f - t;
        // The weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
        points_.push_back(p0 * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) + p1 * (t * t * t));
    }
    return *this;
}

Path& Path::ArcTo(V centre, float radius, float a0, float a1) {
    // About one step per 6 degrees and at least two: 90 degrees takes 15 steps and adds 16 points.
    // The first is the arc's own start, so a straight edge joins it to any earlier point. An a1
    // below a0 runs anticlockwise.
    const int steps = std::max(2, int(std::abs(a1 - a0) / 6.0f));
    for (int i = 0; i <= steps; ++i) points_.push_back(Polar(centre, radius, a0 + (a1 - a0) * float(i) / float(steps)));
    return *this;
}

}  // namespace sprites
