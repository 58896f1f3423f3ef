/*
 * Turns a collider's local shape and its object's transform into a world-space primitive, then
 * answers rays, nearest points, bounds, volume and triangle output from it. WorldPose feeds Place,
 * and the shape queries take the PlacedShape it returns, relying on the minimum extents and the
 * axis range it enforces. No state is kept between calls. A mesh has no geometry in a PlacedShape,
 * so it gets neutral answers: no hit, no triangles, zero volume, a box of zero size and the query
 * point itself as the nearest.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>

#include "engine/core/Transform.h"

namespace engine::physics_detail {

namespace {

void AppendBox(const PlacedShape& s, std::vector<Vec3>& vertices, std::vector<int>& indices) {
    for (int a = 0; a < 3; ++a) {
        for (float sign : {1.0f, -1.0f}) {
            // (first x second) must point along the face normal.
            int first = (a + 1) % 3, second = (a + 2) % 3;
            // Swapping the edge directions flips their cross product, which keeps the winding
            // outward on the negative face: for a = 0, Y x Z gives +X and Z x Y gives -X.
            if (sign < 0.0f) std::swap(first, second);
            const Vec3 n = Axis(a) * (sign * s.halfExtents[a]);
            const Vec3 e1 = Axis(first) * s.halfExtents[first];
            const Vec3 e2 = Axis(second) * s.halfExtents[second];
            // Indices start from what the vector already holds, so several shapes can share one
            // list. Corners are not shared between faces, which makes 24 vertices per box.
            const int base = int(vertices.size());
            for (const Vec3& corner : {n - e1 - e2, n + e1 - e2, n + e1 + e2, n - e1 + e2})
                vertices.push_back(s.origin + s.rotation * corner);
            for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
        }
    }
}

// Spheres and capsules: rings of kSegments points from one pole to the other.
void AppendRound(const PlacedShape& s, std::vector<Vec3>& vertices, std::vector<int>& indices) {
    constexpr int kSegments = 8;
    constexpr int kQuarter = 2;  // rings from a pole to the equator
    const int a = s.kind == ColliderShape::Kind::Capsule ? s.axis : 1;
    const Vec3 axis = s.rotation * Axis(a);
    const Vec3 u = s.rotation * Axis((a + 1) % 3);  // u x v = axis
    const Vec3 v = s.rotation * Axis((a + 2) % 3);

    struct Ring {
        float offset, radius;
    };
    // Room for 6 rings, since a capsule has an equator at both ends of its straight part. A shape
    // without a straight part fills only 5, so the loops below go by count, not by the array's
    // size.
    std::array<Ring, std::size_t(2 * (kQuarter + 1))> rings{};
    std::size_t count = 0;
    // From the pole down to the equator: radius 1 and half segment 1 give offsets 2, 1.707 and 1
    // with ring radii 0, 0.707 and 1.
    for (int k = 0; k <= kQuarter; ++k) {
        const float theta = glm::half_pi<float>() * float(k) / kQuarter;
        rings[count++] = {s.halfSegment + s.radius * std::cos(theta), s.radius * std::sin(theta)};
    }
    for (int k = kQuarter; k >= 0; --k) {
        if (k == kQuarter && s.halfSegment <= 0.0f) continue;  // one equator is enough for a sphere
        const float theta = glm::half_pi<float>() * float(k) / kQuarter;
        rings[count++] = {-s.halfSegment - s.radius * std::cos(theta), s.radius * std::sin(theta)};
    }

    std::array<int, rings.size()> first{};  // index of each ring's first vertex
    for (std::size_t i = 0; i < count; ++i) {
        first[i] = int(vertices.size());
        const Vec3 c = s.origin + axis * rings[i].offset;
        // The first and last rings have radius zero, so one vertex stands for eight equal ones. A
        // sphere gets 2 + 3 * 8 = 26 vertices, a capsule with a straight part 34.
        const bool pole = i == 0 || i + 1 == count;
        for (int j = 0; j < (pole ? 1 : kSegments); ++j) {
            const float phi = glm::two_pi<float>() * float(j) / kSegments;
            vertices.push_back(c + (u * std::cos(phi) + v * std::sin(phi)) * rings[i].radius);
        }
    }
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const bool topPole = i == 0, bottomPole = i + 2 == count;
        for (int j = 0; j < kSegments; ++j) {
            const int jn = (j + 1) % kSegments;
            const int a0 = first[i] + (topPole ? 0 : j);
            const int a1 = first[i] + (topPole ? 0 : jn);
            const int b0 = first[i + 1] + (bottomPole ? 0 : j);
            const int b1 = first[i + 1] + (bottomPole ? 0 : jn);
            // Two triangles fill the quad between neighbouring rings. At a pole one of them would
            // have two equal corners, so only the other is written.
            if (!topPole) indices.insert(indices.end(), {a0, b1, a1});
            if (!bottomPole) indices.insert(indices.end(), {a0, b0, b1});
        }
    }
}

bool RayBox(const PlacedShape& s, const Vec3& origin, const Vec3& direction, float maxDistance, float& t,
            Vec3& normal) {
    // The conjugate undoes the rotation only for a unit quaternion.
    const Quat inverse = glm::conjugate(s.rotation);
    const Vec3 o = inverse * (origin - s.origin), d = inverse * direction;
    // The ray is in the box between its latest entry and its earliest exit over the three pairs of
    // faces. With half extents 1, origin (-3, 0, 0) and direction +X, the X faces give 2 and 4, so
    // t is 2 and the normal -X.
    float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
    int axis = -1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float h = s.halfExtents[i];
        inside = inside && std::abs(o[i]) <= h;
        // A ray parallel to these faces either misses outright or is not limited by them. Dividing
        // instead would give 0 / 0 for an origin lying exactly on a face.
        if (d[i] == 0.0f) {
            if (std::abs(o[i]) > h) return false;
            continue;
        }
        float a = (-h - o[i]) / d[i], b = (h - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        if (a > enter) {
            enter = a;
            axis = i;
        }
        leave = std::min(leave, b);
    }
    if (inside || axis < 0 || enter > leave || enter < 0.0f || enter > maxDistance) return false;
    Vec3 n(0.0f);
    n[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    t = enter;
    normal = s.rotation * n;
    return true;
}

// The first entry into a sphere the ray starts outside of; negative for none.
float RaySphereEntry(const Vec3& centre, float radius, const Vec3& origin, const Vec3& direction) {
    // Solves the quadratic for a unit direction and takes the smaller root. Heading straight at a
    // sphere of radius 2 from 5 away, b = -5, c = 21 and h = 4, so the entry is 5 - 2 = 3. A
    // sphere behind the ray also comes out negative.
    const Vec3 oc = origin - centre;
    const float b = glm::dot(oc, direction);
    const float c = glm::dot(oc, oc) - radius * radius;
    const float h = b * b - c;
    return h < 0.0f ? -1.0f : -b - std::sqrt(h);
}

bool RayCapsule(const PlacedShape& s, const Vec3& origin, const Vec3& direction, float maxDistance, float& t,
                Vec3& normal) {
    const Vec3 axis = s.rotation * Axis(s.axis);
    const Vec3 a = s.origin - axis * s.halfSegment, b = s.origin + axis * s.halfSegment;
    const float r = s.radius;
    // Starts inside: within the radius of the segment.
    const Vec3 ba = b - a, oa = origin - a;
    const float baba = glm::dot(ba, ba);
    // A segment of no length leaves this at 0, and the test becomes one for a sphere around a.
    const float along = baba > 0.0f ? std::clamp(glm::dot(oa, ba) / baba, 0.0f, 1.0f) : 0.0f;
    if (glm::dot(oa - ba * along, oa - ba * along) <= r * r) return false;
    // Outside, the first hit is the nearest entry into the side or either cap.
    float best = std::numeric_limits<float>::infinity();
    const float bard = glm::dot(ba, direction), baoa = glm::dot(ba, oa);
    // The quadratic of the endless cylinder around the segment, multiplied through by baba so that
    // the axis needs no normalising. qa vanishes when the ray runs along the axis or the segment
    // has no length; then the caps alone decide.
    const float qa = baba - bard * bard;
    if (qa > 1e-12f) {
        const float qb = baba * glm::dot(direction, oa) - baoa * bard;
        const float qc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
        const float h = qb * qb - qa * qc;
        if (h >= 0.0f) {
            const float side = (-qb - std::sqrt(h)) / qa;
            // The hit's place along the segment, scaled by baba. Outside 0 to baba it lies past
            // the straight part, where only a cap can be hit.
            const float y = baoa + side * bard;
            if (side >= 0.0f && y > 0.0f && y < baba) {
                best = side;
                normal = (origin + direction * side - (a + ba * (y / baba))) / r;
            }
        }
    }
    // Whole spheres are tested although half of each lies within the capsule. A ray from outside
    // meets the side before that inner half, so the smallest entry is on the real surface.
    for (const Vec3& cap : {a, b}) {
        const float entry = RaySphereEntry(cap, r, origin, direction);
        if (entry >= 0.0f && entry < best) {
            best = entry;
            normal = (origin + direction * entry - cap) / r;
        }
    }
    // By now normal may hold a hit beyond maxDistance, so its value means nothing when the result
    // is false.
    if (!(best <= maxDistance)) return false;
    t = best;
    return true;
}

}  // namespace

bool IntersectRay(const PlacedShape& s, const Vec3& origin, const Vec3& direction, float maxDistance, float& t,
                  Vec3& normal) {
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            return RayBox(s, origin, direction, maxDistance, t, normal);
        case ColliderShape::Kind::Sphere: {
            if (glm::dot(origin - s.origin, origin - s.origin) <= s.radius * s.radius) return false;
            const float entry = RaySphereEntry(s.origin, s.radius, origin, direction);
            if (entry < 0.0f || entry > maxDistance) return false;
            t = entry;
            normal = (origin + direction * entry - s.origin) / s.radius;
            return true;
        }
        case ColliderShape::Kind::Capsule:
            return RayCapsule(s, origin, direction, maxDistance, t, normal);
        case ColliderShape::Kind::Mesh:
            break;
    }
    return false;
}

Pose WorldPose(const Transform& t) {
    Pose p{t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    // Each parent applies its scale, then its rotation, then its position. A local position (1, 0,
    // 0) under an unrotated parent at (10, 0, 0) with scale 2 becomes (12, 0, 0).
    for (const Transform* q = t.Parent(); q; q = q->Parent()) {
        p.position = q->LocalRotation() * (q->LocalScale() * p.position) + q->LocalPosition();
        p.rotation = q->LocalRotation() * p.rotation;
        p.scale = q->LocalScale() * p.scale;
    }
    return p;
}

PlacedShape Place(const ColliderShape& shape, const Pose& pose) {
    // Sizes use the magnitude of the scale, so mirroring can't turn an extent negative; the centre
    // below keeps the sign and moves to the mirrored side.
    const Vec3 s = glm::abs(pose.scale);
    PlacedShape out;
    out.kind = shape.kind;
    // Identity here also leaves the centre offset unrotated for an upright shape.
    out.rotation = shape.upright ? Identity() : pose.rotation;
    out.origin = pose.position + out.rotation * (pose.scale * shape.center);
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            out.halfExtents = glm::max(s * glm::abs(shape.size) * 0.5f, Vec3(kMinExtent));
            break;
        case ColliderShape::Kind::Sphere:
            // A sphere stays a sphere under uneven scale, so the largest factor decides: radius
            // 0.5 with scale (1, 3, 2) gives 1.5. The minimum keeps later divisions by the radius
            // valid.
            out.radius = std::max(std::abs(shape.radius) * std::max({s.x, s.y, s.z}), kMinExtent);
            break;
        case ColliderShape::Kind::Capsule: {
            const int a = std::clamp(shape.axis, 0, 2);
            out.axis = a;
            out.radius = std::max(std::abs(shape.radius) * std::max(s[(a + 1) % 3], s[(a + 2) % 3]), kMinExtent);
            // Height includes the caps: height 2 and radius 0.5 at scale 1 leave a half segment of
            // 0.5. A height below the diameter leaves 0, which is a sphere.
            out.halfSegment = std::max(std::abs(shape.height) * s[a] * 0.5f - out.radius, 0.0f);
            break;
        }
        case ColliderShape::Kind::Mesh:
            break;
    }
    return out;
}

Vec3 ClosestPoint(const PlacedShape& s, const Vec3& p) {
    const Vec3 local = glm::inverse(s.rotation) * (p - s.origin);
    Vec3 nearest = local;
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            nearest = glm::clamp(local, -s.halfExtents, s.halfExtents);
            break;
        case ColliderShape::Kind::Sphere:
        case ColliderShape::Kind::Capsule: {
            Vec3 core(0.0f);  // nearest point of the segment
            if (s.kind == ColliderShape::Kind::Capsule)
                core[s.axis] = std::clamp(local[s.axis], -s.halfSegment, s.halfSegment);
            const Vec3 d = local - core;
            const float len = glm::length(d);
            // Only a point outside is pulled in to the surface, so len is above zero wherever it
            // divides.
            if (len > s.radius) nearest = core + d * (s.radius / len);
            break;
        }
        case ColliderShape::Kind::Mesh:
            break;
    }
    // An unmoved point is returned as it came, without the rounding of a trip through local space.
    return nearest == local ? p : s.origin + s.rotation * nearest;
}

Bounds BoundsOf(const PlacedShape& s) {
    const glm::mat3 r = glm::mat3_cast(s.rotation);
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            // Absolute rotation entries add up each local extent's reach along a world axis. Half
            // extents of 0.5 turned 45 degrees about Y reach 0.707 along X and Z.
            const glm::mat3 a(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
            return {s.origin, a * s.halfExtents};
        }
        case ColliderShape::Kind::Capsule:
            return {s.origin, glm::abs(r[s.axis]) * s.halfSegment + Vec3(s.radius)};
        case ColliderShape::Kind::Sphere:
        case ColliderShape::Kind::Mesh:
            break;
    }
    return {s.origin, Vec3(s.radius)};
}

void AppendTriangles(const PlacedShape& s, std::vector<Vec3>& vertices, std::vector<int>& indices) {
    if (s.kind == ColliderShape::Kind::Box)
        AppendBox(s, vertices, indices);
    else if (s.kind != ColliderShape::Kind::Mesh)
        AppendRound(s, vertices, indices);
}

float Volume(const PlacedShape& s) {
    const float ball = 4.0f / 3.0f * glm::pi<float>() * s.radius * s.radius * s.radius;
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            return 8.0f * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
        case ColliderShape::Kind::Capsule:
            // The two caps make one ball, and the rest is a cylinder: radius 1 and half segment 1
            // give about 4.19 + 6.28 = 10.47.
            return ball + glm::pi<float>() * s.radius * s.radius * 2.0f * s.halfSegment;
        case ColliderShape::Kind::Sphere:
            return ball;
        case ColliderShape::Kind::Mesh:
            break;
    }
    return 0.0f;
}

// Real-Time Collision Detection, 5.1.5: by the Voronoi region of the point.
Vec3 ClosestPointOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    // vc, vb and va are unscaled weights of c, b and a. One that isn't positive puts the point
    // beyond the opposite edge, and the dot products check that it projects between that edge's
    // ends. For a = (0, 0, 0), b = (2, 0, 0), c = (0, 2, 0) and p = (1, -1, 0), vc is -8 and the
    // result (1, 0, 0).
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // What remains is the face itself; dividing by the sum makes the three weights add up to 1.
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

}  // namespace engine::physics_detail
