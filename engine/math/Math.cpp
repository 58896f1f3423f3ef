/*
 * Rotation and vector helpers behind Math.h, all free functions without shared state. Angles come
 * in and go out as degrees and are turned into radians only for the trigonometry. Lengths below
 * kEpsilon count as zero, so degenerate directions give a fixed answer (identity, zero vector or 0
 * degrees) instead of a division by zero. LookRotation() and FromToRotation() build unit
 * quaternions from directions, the latter through Normalized() and AngleAxis().
 */
#include "engine/math/Math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
constexpr float kEpsilon = 1e-6f;
}

Quat Euler(const Vec3& d) {
    // Ry * Rx * Rz of the three half-angle rotations, multiplied out with the
    // zero terms left away (the same numbers as the general product; rigs
    // make thousands of these a frame).
    const Vec3 r = glm::radians(d);
    const float cy = std::cos(r.y * 0.5f), sy = std::sin(r.y * 0.5f);
    const float cx = std::cos(r.x * 0.5f), sx = std::sin(r.x * 0.5f);
    const float cz = std::cos(r.z * 0.5f), sz = std::sin(r.z * 0.5f);
    // For a yaw of 90 degrees alone, cy = sy = 0.707 and cx = cz = 1, which ends as (w, x, y, z) =
    // (0.707, 0, 0.707, 0).
    const float w = cy * cx, x = cy * sx, y = sy * cx, z = -(sy * sx);  // Ry * Rx
    return Quat(w * cz - z * sz, x * cz + y * sz, y * cz - x * sz, w * sz + z * cz);
}

Vec3 EulerAngles(const Quat& q) {
    // Decompose R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm indexes columns first. This element of Ry * Rx * Rz is -sin(x), hence the minus.
    const float sx = -m[2][1];  // row 1, column 2
    float x, y, z;
    if (std::abs(sx) < 0.99999f) {
        x = std::asin(std::clamp(sx, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: fold z into y
        // With x at a quarter turn, y and z turn about the same line and only their combination is
        // defined: Euler(90, 30, 10) reads back as (90, 20, 0), the same rotation.
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap360 = [](float deg) {
        float w = std::fmod(deg, 360.0f);
        if (w < 0) w += 360.0f;
        // Adding 360 to a tiny negative angle can round to 360 itself, so values this close to a
        // full turn become 0 and the range stays half open.
        return w >= 360.0f - 1e-4f ? 0.0f : w;
    };
    return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const float len = glm::length(axis);
    if (len < kEpsilon) return Identity();
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (glm::length(a) < kEpsilon || glm::length(b) < kEpsilon) return Identity();
    const float cosine = glm::dot(a, b);
    if (cosine < -1.0f + 1e-6f) {
        // The cross product below vanishes for opposite directions and s nears 0. Any
        // perpendicular axis will do, so cross with a world axis that is not nearly parallel to a.
        const Vec3 axis = std::abs(a.x) < 0.9f ? glm::cross(a, kRight) : glm::cross(a, kUp);
        return AngleAxis(180.0f, axis);
    }
    const Vec3 axis = glm::cross(a, b);
    // s is twice the cosine of the half angle, and the cross product's length is the sine of the
    // full angle, so dividing by s leaves the half-angle sine.
    const float s = std::sqrt((1.0f + cosine) * 2.0f);
    return glm::normalize(Quat(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    if (len < kEpsilon) return Identity();
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // up is parallel to forward or zero here; pick a world axis that is not.
    if (glm::length(r) < kEpsilon) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kRight, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float Angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence the abs; the min keeps rounding from pushing acos out
    // of its domain.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

float Angle(const Vec3& from, const Vec3& to) {
    const float denom = glm::length(from) * glm::length(to);
    if (denom < kEpsilon) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)));
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const float a = Angle(from, to);
    // Turning from kForward to kRight about kUp gives +90.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -a : a;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    const Vec3 d = target - current;
    const float dist = glm::length(d);
    // Returning target itself ends the motion exactly, with no overshoot.
    if (dist <= maxDelta || dist < kEpsilon) return target;
    return current + d / dist * maxDelta;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float WrapAngle(float degrees) {
    float w = std::fmod(degrees + 180.0f, 360.0f);
    // The <= sends -180 to 180: 270 becomes -90.
    if (w <= 0) w += 360.0f;
    return w - 180.0f;
}

float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

Vec3 Normalized(const Vec3& v) {
    const float len = glm::length(v);
    return len < kEpsilon ? Vec3(0) : v / len;
}

float Magnitude(const Vec3& v) { return glm::length(v); }

}  // namespace engine
