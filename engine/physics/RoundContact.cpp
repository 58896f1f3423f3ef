#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/physics/Geometry.h"

namespace engine::physics_detail {

namespace {

constexpr float kTiny = 1e-6f;
// A sweep stops this near the other shape, after at most this many steps (a
// grazing pass converges slowly and is let through).
constexpr float kSweepTouch = 1e-3f;
constexpr int kSweepSteps = 32;

// Any unit vector across `d` (up when d is zero).
Vec3 Across(const Vec3& d) {
    const Vec3 c = glm::cross(d, std::abs(d.y) < 0.9f ? kUp : kRight);
    const float l = glm::length(c);
    return l > kTiny ? c / l : kUp;
}

// The point of the segment a-b nearest to p, as the fraction along it.
float NearestOnSegment(const Vec3& a, const Vec3& b, const Vec3& p) {
    const Vec3 d = b - a;
    const float dd = glm::dot(d, d);
    return dd > kTiny * kTiny ? std::clamp(glm::dot(p - a, d) / dd, 0.0f, 1.0f) : 0.0f;
}

// The nearest points of segments p0-p1 and q0-q1, as fractions s and t.
void NearestOfSegments(const Vec3& p0, const Vec3& p1, const Vec3& q0, const Vec3& q1, float& s, float& t) {
    const Vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    if (a <= kTiny && e <= kTiny) {
        s = t = 0.0f;
        return;
    }
    if (a <= kTiny) {
        s = 0.0f;
        t = std::clamp(f / e, 0.0f, 1.0f);
        return;
    }
    const float c = glm::dot(d1, r);
    if (e <= kTiny) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
        return;
    }
    const float b = glm::dot(d1, d2), denom = a * e - b * b;
    s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
    t = (b * s + f) / e;
    if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
    } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
    }
}

// Squared distance from the segment a-b to the box [-h, h], and the fraction
// along the segment where it is reached. Between the fractions where a
// coordinate crosses a face the squared distance is one quadratic, and it is
// convex overall, so the least of the pieces' minima is exact.
float SegmentBoxDistance2(const Vec3& a, const Vec3& b, const Vec3& h, float& at) {
    const Vec3 d = b - a;
    std::array<float, 8> cuts{0.0f, 1.0f};
    std::size_t n = 2;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) continue;
        for (const float face : {-h[i], h[i]}) {
            const float t = (face - a[i]) / d[i];
            if (t > 0.0f && t < 1.0f) cuts[n++] = t;
        }
    }
    std::sort(cuts.begin(), cuts.begin() + std::ptrdiff_t(n));
    float best = std::numeric_limits<float>::infinity();
    at = 0.0f;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const float t0 = cuts[k], t1 = cuts[k + 1], mid = 0.5f * (t0 + t1);
        float qa = 0.0f, qb = 0.0f;  // the piece is qa t^2 + qb t + const
        for (int i = 0; i < 3; ++i) {
            const float x = a[i] + mid * d[i];
            if (std::abs(x) <= h[i]) continue;
            const float e = a[i] - (x > 0.0f ? h[i] : -h[i]);
            qa += d[i] * d[i];
            qb += 2.0f * e * d[i];
        }
        const float t = qa > 0.0f ? std::clamp(-qb / (2.0f * qa), t0, t1) : t0;
        const Vec3 p = a + d * t;
        const Vec3 off = p - glm::clamp(p, -h, h);
        const float d2 = glm::dot(off, off);
        if (d2 < best) {
            best = d2;
            at = t;
        }
    }
    return best;
}

bool RoundBox(const Vec3& a, const Vec3& b, float radius, const PlacedShape& box, float& distance, Vec3& normal,
              Vec3& core) {
    const Quat inverse = glm::conjugate(box.rotation);
    const Vec3 la = inverse * (a - box.origin), lb = inverse * (b - box.origin);
    const Vec3& h = box.halfExtents;
    float at = 0.0f;
    const float d2 = SegmentBoxDistance2(la, lb, h, at);
    core = a + (b - a) * at;
    if (d2 > kTiny * kTiny) {
        // The core is outside: the round shape sinks its radius less the gap.
        const Vec3 p = la + (lb - la) * at;
        const float gap = std::sqrt(d2);
        distance = gap - radius;
        normal = box.rotation * ((p - glm::clamp(p, -h, h)) / gap);
        return true;
    }
    // The core crosses the box: the shallowest way out is across a face of
    // the box swept along the segment, whose normals are the box's axes and
    // the segment's direction crossed with them.
    float best = std::numeric_limits<float>::infinity();
    Vec3 out = kUp;
    const auto tryAxis = [&](const Vec3& n) {
        const float extent = std::abs(n.x) * h.x + std::abs(n.y) * h.y + std::abs(n.z) * h.z;
        const float sa = glm::dot(n, la), sb = glm::dot(n, lb);
        const float up = extent - std::min(sa, sb), down = std::max(sa, sb) + extent;
        if (up < best) {
            best = up;
            out = n;
        }
        if (down < best) {
            best = down;
            out = -n;
        }
    };
    for (int i = 0; i < 3; ++i) tryAxis(Axis(i));
    const Vec3 d = lb - la;
    if (const float length = glm::length(d); length > kTiny) {
        for (int i = 0; i < 3; ++i) {
            const Vec3 c = glm::cross(d / length, Axis(i));
            if (const float l = glm::length(c); l > 1e-3f) tryAxis(c / l);
        }
    }
    distance = -(best + radius);
    normal = box.rotation * out;
    return true;
}

// Two round shapes whose cores are nearest at p and q; `crossing` is the way
// out when the cores meet.
void RoundPair(const Vec3& p, const Vec3& q, float radii, const Vec3& crossing, float& distance, Vec3& normal) {
    const Vec3 off = p - q;
    const float gap = glm::length(off);
    distance = gap - radii;
    normal = gap > kTiny ? off / gap : crossing;
}

}  // namespace

bool RoundContact(const Vec3& a, const Vec3& b, float radius, const PlacedShape& other, float& distance,
                  Vec3& normal, Vec3& core) {
    switch (other.kind) {
        case ColliderShape::Kind::Box:
            return RoundBox(a, b, radius, other, distance, normal, core);
        case ColliderShape::Kind::Sphere: {
            core = a + (b - a) * NearestOnSegment(a, b, other.origin);
            RoundPair(core, other.origin, radius + other.radius, Across(b - a), distance, normal);
            return true;
        }
        case ColliderShape::Kind::Capsule: {
            const Vec3 axis = other.rotation * Axis(other.axis) * other.halfSegment;
            const Vec3 q0 = other.origin - axis, q1 = other.origin + axis;
            float s = 0.0f, t = 0.0f;
            NearestOfSegments(a, b, q0, q1, s, t);
            const Vec3 both = glm::cross(b - a, q1 - q0);
            const float l = glm::length(both);
            const Vec3 crossing = l > kTiny ? both / l : Across(glm::length(b - a) > kTiny ? b - a : q1 - q0);
            core = a + (b - a) * s;
            RoundPair(core, q0 + (q1 - q0) * t, radius + other.radius, crossing, distance, normal);
            return true;
        }
        case ColliderShape::Kind::Mesh:
            break;
    }
    return false;
}

bool RoundSweep(const Vec3& a, const Vec3& b, float radius, const Vec3& delta, const PlacedShape& other,
                float limit, float& fraction, Vec3& normal, Vec3& point) {
    const float length = glm::length(delta);
    if (!(length > 0.0f)) return false;
    // Conservative advancement: moving by s along delta closes a gap by at
    // most s, so each step of the gap's length keeps the shapes apart.
    float t = 0.0f;
    for (int step = 0; step < kSweepSteps; ++step) {
        float gap = 0.0f;
        Vec3 n(0.0f), core(0.0f);
        if (!RoundContact(a + delta * t, b + delta * t, radius, other, gap, n, core)) return false;
        if (gap <= kSweepTouch) {
            // Touching from the start while moving away is no hit.
            if (t == 0.0f && glm::dot(n, delta) >= 0.0f) return false;
            fraction = t;
            normal = n;
            point = core - n * (radius + gap);
            return true;
        }
        t += gap / length;
        if (t >= limit) return false;
    }
    return false;
}

}  // namespace engine::physics_detail
