#pragma once
// Private to engine/physics: collider shapes placed in the world, and the
// geometry the colliders answer with.
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"

namespace engine {
class Transform;
}

namespace engine::physics_detail {

// World position, rotation and scale of a transform, composed without
// matrices (exact unless a rotated parent is scaled unevenly).
struct Pose {
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1.0f};
    friend bool operator==(const Pose&, const Pose&) = default;
};
[[nodiscard]] Pose WorldPose(const Transform& transform);

// A primitive in world units. Capsules: the segment between the cap centres
// runs along local `axis`, halfSegment either side of the origin.
struct PlacedShape {
    ColliderShape::Kind kind = ColliderShape::Kind::Box;
    Vec3 origin{0.0f};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfExtents{0.0f};  // box
    float radius = 0.0f;     // sphere, capsule
    float halfSegment = 0.0f;
    int axis = 1;
};

// The unit vector along local axis i (0 = X, 1 = Y, 2 = Z).
inline Vec3 Axis(int i) {
    Vec3 e(0.0f);
    e[i] = 1.0f;
    return e;
}

// The smallest extent a scaled shape keeps, so that nothing degenerates.
inline constexpr float kMinExtent = 1e-4f;

[[nodiscard]] PlacedShape Place(const ColliderShape& shape, const Pose& pose);
[[nodiscard]] Vec3 ClosestPoint(const PlacedShape& shape, const Vec3& p);
[[nodiscard]] Bounds BoundsOf(const PlacedShape& shape);
void AppendTriangles(const PlacedShape& shape, std::vector<Vec3>& vertices, std::vector<int>& indices);
[[nodiscard]] float Volume(const PlacedShape& shape);

// Where a ray first enters a box, sphere or capsule: `t` along the unit
// `direction`, within [0, maxDistance], and the outward normal there. False for
// a miss, for a ray that starts inside the shape, and for meshes.
[[nodiscard]] bool IntersectRay(const PlacedShape& shape, const Vec3& origin, const Vec3& direction, float maxDistance,
                                float& t, Vec3& normal);

// How far a round shape (the points within `radius` of the segment a-b, a
// sphere when a == b) is from a box, sphere or capsule: `distance` is negative
// by the depth it sinks in, `normal` points from the other shape towards it
// (the way out), and `core` is the point of the segment nearest the other
// shape (one of the deepest when the segment crosses it). False for meshes.
[[nodiscard]] bool RoundContact(const Vec3& a, const Vec3& b, float radius, const PlacedShape& other, float& distance,
                                Vec3& normal, Vec3& core);
// Where a round shape moving by `delta` first touches a box, sphere or
// capsule, as a fraction of delta below `limit`, with the normal there and the
// point touched. One touching it already hits at 0 unless it moves away.
[[nodiscard]] bool RoundSweep(const Vec3& a, const Vec3& b, float radius, const Vec3& delta, const PlacedShape& other,
                              float limit, float& fraction, Vec3& normal, Vec3& point);

[[nodiscard]] Vec3 ClosestPointOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c);

}  // namespace engine::physics_detail
