#pragma once
// The engine's value types and helpers. Conventions: Y is up, +Z is forward,
// +X is right; angles in the API are degrees; a positive yaw turns right.
#include <algorithm>
#include <cmath>
#include <limits>

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};

inline Quat Identity() { return Quat(1, 0, 0, 0); }

// Rotation by Euler angles in degrees, applied about Z, then X, then Y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
// Inverse of Euler(); each angle in [0, 360).
Vec3 EulerAngles(const Quat& q);
Quat AngleAxis(float degrees, const Vec3& axis);
// The shortest rotation that turns direction `from` onto `to` (half a turn
// about some perpendicular axis when they are opposite).
Quat FromToRotation(const Vec3& from, const Vec3& to);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat Slerp(const Quat& a, const Quat& b, float t);
// Angle between two rotations, in degrees.
float Angle(const Quat& a, const Quat& b);
// Angle between two directions, in degrees (0 ... 180).
float Angle(const Vec3& from, const Vec3& to);
// Angle from `from` to `to` around `axis`, in degrees (-180 ... 180).
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
// a + b, held at the int range instead of wrapping (balances, counters).
inline constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float MoveTowards(float current, float target, float maxDelta);
// Wraps an angle in degrees into (-180, 180].
float WrapAngle(float degrees);
float Distance(const Vec3& a, const Vec3& b);
Vec3 Normalized(const Vec3& v);  // zero stays zero
float Magnitude(const Vec3& v);

}  // namespace engine
