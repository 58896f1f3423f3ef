/*
 * Turns a primitive type or a mesh asset into vertices, triangle indices and a bounding sphere.
 * Primitives are written through a Builder without regard to winding, then FaceOutwards turns
 * their triangles and ComputeBounds measures them. Asset data is checked before it is copied, gets
 * computed normals if it has none, and keeps the winding it came with.
 */
#include "engine/render/MeshGeometry.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Appends to the geometry it refers to, which must outlive it. Indices come from the current
// vertex count, so several shapes can go into one mesh, as the cylinder's side and caps do.
class Builder {
public:
    explicit Builder(MeshGeometry& g) : g_(g) {}

    std::uint32_t Vertex(const Vec3& p, const Vec3& n, const Vec2& uv) {
        g_.vertices.push_back({p, n, uv, Color{}});
        return std::uint32_t(g_.vertices.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { g_.indices.insert(g_.indices.end(), {a, b, c}); }
    // Corners go round the edge in order; the two triangles share the diagonal from a to c.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // A ring-by-ring surface of revolution about Y: `profile(t)` gives (radius, height)
    // and the normal's (radial, vertical) parts for t in 0 ... 1 from bottom to top.
    template <class Profile>
    void Revolve(int segments, int rings, Profile profile) {
        const auto first = std::uint32_t(g_.vertices.size());
        for (int r = 0; r <= rings; ++r) {
            const float t = float(r) / float(rings);
            const Vec4 p = profile(t);  // radius, height, normal radial, normal vertical
            // One vertex more than there are segments: the last lies on the first but has u = 1
            // instead of 0, so the image does not run backwards across the seam.
            for (int s = 0; s <= segments; ++s) {
                const float a = 2.0f * kPi * float(s) / float(segments);
                const Vec3 dir(std::cos(a), 0.0f, std::sin(a));
                Vertex(dir * p.x + Vec3(0, p.y, 0), Normalized(dir * p.z + Vec3(0, p.w, 0)),
                       {float(s) / float(segments), 1.0f - t});
            }
        }
        const auto stride = std::uint32_t(segments + 1);
        for (int r = 0; r < rings; ++r)
            for (int s = 0; s < segments; ++s) {
                // With 20 segments the stride is 21, so segment 3 of ring 2 starts at first + 45
                // and its upper neighbour is first + 66.
                const std::uint32_t a = first + std::uint32_t(r) * stride + std::uint32_t(s);
                Quad(a, a + 1, a + 1 + stride, a + stride);
            }
    }

    // A flat disc at height y facing up (or down).
    void Cap(int segments, float radius, float y, bool up) {
        const Vec3 n(0, up ? 1.0f : -1.0f, 0);
        const std::uint32_t centre = Vertex({0, y, 0}, n, {0.5f, 0.5f});
        // Taken after the centre vertex is added, so it names the first rim vertex.
        const auto first = std::uint32_t(g_.vertices.size());
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * float(s) / float(segments);
            Vertex({std::cos(a) * radius, y, std::sin(a) * radius}, n,
                   {0.5f + 0.5f * std::cos(a), 0.5f - 0.5f * std::sin(a)});
        }
        for (int s = 0; s < segments; ++s) Triangle(centre, first + std::uint32_t(s), first + std::uint32_t(s) + 1);
    }

private:
    MeshGeometry& g_;
};

// Every generator above emits triangles in whatever order is convenient; the
// outward normals decide which way each one must turn.
void FaceOutwards(MeshGeometry& g) {
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        const MeshVertex& a = g.vertices[g.indices[i]];
        const MeshVertex& b = g.vertices[g.indices[i + 1]];
        const MeshVertex& c = g.vertices[g.indices[i + 2]];
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // Swapping two corners reverses a triangle. The quad's corners (-0.5, 0.5), (0.5, 0.5),
        // (0.5, -0.5) give a cross product of (0, 0, -1), which agrees with its normal, so it
        // stays. Zero-area triangles, as at a sphere's poles, give about 0 and do not matter.
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f) std::swap(g.indices[i + 1], g.indices[i + 2]);
    }
}

// The sphere is centred on the bounding box and reaches the farthest vertex, so it encloses the
// mesh but need not be the smallest. A cube of side 1 gets sqrt(0.75), about 0.866. An empty mesh
// keeps its default bounds.
void ComputeBounds(MeshGeometry& g) {
    if (g.vertices.empty()) return;
    Vec3 lo = g.vertices[0].position, hi = lo;
    for (const MeshVertex& v : g.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    g.boundsCenter = (lo + hi) * 0.5f;
    float r2 = 0.0f;
    for (const MeshVertex& v : g.vertices)
        r2 = std::max(r2, glm::dot(v.position - g.boundsCenter, v.position - g.boundsCenter));
    g.boundsRadius = std::sqrt(r2);
}

void Cube(Builder& b) {
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // Two axes across the face, seen from outside: u to the right, v up.
        const Vec3 v = std::abs(n.y) > 0.5f ? Vec3(0, 0, n.y) : Vec3(0, 1, 0);
        // For n = (0, 1, 0), v is (0, 0, 1) and u becomes (1, 0, 0). Each face has its own four
        // vertices, because a shared corner could hold only one normal.
        const Vec3 u = glm::cross(n, v);
        const Vec3 c = n * 0.5f;
        const std::uint32_t i0 = b.Vertex(c - u * 0.5f + v * 0.5f, n, {0, 0});
        const std::uint32_t i1 = b.Vertex(c + u * 0.5f + v * 0.5f, n, {1, 0});
        const std::uint32_t i2 = b.Vertex(c + u * 0.5f - v * 0.5f, n, {1, 1});
        const std::uint32_t i3 = b.Vertex(c - u * 0.5f - v * 0.5f, n, {0, 1});
        b.Quad(i0, i1, i2, i3);
    }
}

constexpr int kSegments = 20;

void Sphere(Builder& b) {
    b.Revolve(kSegments, 12, [](float t) {
        // Latitude from -90 to 90 degrees: t = 0 gives height -0.5, t = 0.5 the equator with
        // radius 0.5. The normal is the same direction at length 1.
        const float lat = (t - 0.5f) * kPi;
        return Vec4(0.5f * std::cos(lat), 0.5f * std::sin(lat), std::cos(lat), std::sin(lat));
    });
}

void Capsule(Builder& b) {
    // Hemisphere of radius 0.5 below y = -0.5, a straight part, a hemisphere above y = 0.5.
    constexpr int capRings = 6;
    constexpr int rings = capRings * 2 + 1;
    b.Revolve(kSegments, rings, [](float t) {
        // Recovers the whole ring number from t; rounding absorbs the error of the division in
        // Revolve.
        const int r = int(std::lround(t * float(rings)));
        // Rings 0 to 6 climb from y = -1 to -0.5 and rings 7 to 13 from 0.5 to 1. Rings 6 and 7
        // are both at latitude 0, so the band between them is the straight side.
        if (r <= capRings) {
            const float lat = (float(r) / float(capRings) - 1.0f) * kPi * 0.5f;
            return Vec4(0.5f * std::cos(lat), -0.5f + 0.5f * std::sin(lat), std::cos(lat), std::sin(lat));
        }
        const float lat = float(r - capRings - 1) / float(capRings) * kPi * 0.5f;
        return Vec4(0.5f * std::cos(lat), 0.5f + 0.5f * std::sin(lat), std::cos(lat), std::sin(lat));
    });
}

void Cylinder(Builder& b) {
    // Two rings are enough for a straight side. The caps add their own rim vertices, so the edge
    // stays sharp in the lighting.
    b.Revolve(kSegments, 1, [](float t) { return Vec4(0.5f, t * 2.0f - 1.0f, 1.0f, 0.0f); });
    b.Cap(kSegments, 0.5f, 1.0f, true);
    b.Cap(kSegments, 0.5f, -1.0f, false);
}

void Plane(Builder& b) {
    const Vec3 n(0, 1, 0);
    // C++ does not fix the order in which these arguments are evaluated, so the vertices may be
    // stored in another order, but each returned index still names its own corner.
    b.Quad(b.Vertex({-5, 0, 5}, n, {0, 0}), b.Vertex({5, 0, 5}, n, {1, 0}), b.Vertex({5, 0, -5}, n, {1, 1}),
           b.Vertex({-5, 0, -5}, n, {0, 1}));
}

void QuadMesh(Builder& b) {
    const Vec3 n(0, 0, -1);
    b.Quad(b.Vertex({-0.5f, 0.5f, 0}, n, {0, 0}), b.Vertex({0.5f, 0.5f, 0}, n, {1, 0}),
           b.Vertex({0.5f, -0.5f, 0}, n, {1, 1}), b.Vertex({-0.5f, -0.5f, 0}, n, {0, 1}));
}

}  // namespace

MeshGeometry BuildPrimitive(PrimitiveType type) {
    MeshGeometry g;
    Builder b(g);
    switch (type) {
        case PrimitiveType::None:
            return g;
        case PrimitiveType::Cube:
            Cube(b);
            break;
        case PrimitiveType::Sphere:
            Sphere(b);
            break;
        case PrimitiveType::Capsule:
            Capsule(b);
            break;
        case PrimitiveType::Cylinder:
            Cylinder(b);
            break;
        case PrimitiveType::Plane:
            Plane(b);
            break;
        case PrimitiveType::Quad:
            QuadMesh(b);
            break;
    }
    // Needs the finished normals and indices, so it runs after the shape is built.
    FaceOutwards(g);
    ComputeBounds(g);
    return g;
}

// On failure `error` holds the reason. Count errors leave `out` untouched; a bad index leaves it
// partly filled, so use it only after true.
bool BuildMeshGeometry(const MeshData& data, MeshGeometry& out, std::string& error) {
    const std::size_t n = data.positions.size();
    // The comma assigns the message first and then returns false.
    if (n == 0) return error = "no positions", false;
    if (data.indices.empty() || data.indices.size() % 3 != 0)
        return error = fmt::format("{} indices do not make whole triangles", data.indices.size()), false;
    auto sameCount = [&](std::size_t count, const char* what) {
        if (count == 0 || count == n) return true;
        error = fmt::format("{} {} for {} positions", count, what, n);
        return false;
    };
    if (!sameCount(data.normals.size(), "normals") || !sameCount(data.uvs.size(), "uvs") ||
        !sameCount(data.colors.size(), "colors"))
        return false;
    out = {};
    out.indices.reserve(data.indices.size());
    for (std::size_t i = 0; i < data.indices.size(); ++i) {
        const int index = data.indices[i];
        // The sign is tested before the cast, which would turn -1 into a huge number. n is at
        // least 1 here, so n - 1 cannot wrap.
        if (index < 0 || std::size_t(index) >= n)
            return error = fmt::format("indices[{}] = {} is outside 0 ... {}", i, index, n - 1), false;
        out.indices.push_back(std::uint32_t(index));
    }
    out.vertices.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        MeshVertex& v = out.vertices[i];
        v.position = data.positions[i];
        v.normal = data.normals.empty() ? Vec3(0.0f) : Normalized(data.normals[i]);
        v.uv = data.uvs.empty() ? Vec2(0.0f) : data.uvs[i];
        v.color = data.colors.empty() ? Color{} : data.colors[i];
    }
    if (data.normals.empty()) {
        for (std::size_t i = 0; i < out.indices.size(); i += 3) {
            MeshVertex& a = out.vertices[out.indices[i]];
            MeshVertex& b = out.vertices[out.indices[i + 1]];
            MeshVertex& c = out.vertices[out.indices[i + 2]];
            // The cross product is left unnormalised: its length is twice the triangle's area, so
            // large triangles weigh more in the average. Sums go by index, so a position repeated
            // under another index keeps a separate normal and a hard edge.
            const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            a.normal += face;
            b.normal += face;
            c.normal += face;
        }
        for (MeshVertex& v : out.vertices) v.normal = Normalized(v.normal);
    }
    ComputeBounds(out);
    return true;
}

}  // namespace engine
