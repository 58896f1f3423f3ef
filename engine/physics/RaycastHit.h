#pragma once
#include <limits>

#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

// Layer masks have bit n set for layer n.
inline constexpr int kAllLayers = ~0;
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// Whether a query reports trigger colliders; Default follows
// PhysicsWorld::QueriesHitTriggers() (on unless changed).
enum class QueryTriggers { Default, Ignore, Collide };

// What a ray or sweep found. The pointers stay valid at least until the end of
// the frame.
struct RaycastHit {
    Vec3 point{0.0f};   // world
    Vec3 normal{0.0f};  // unit surface normal at the point
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider moves with, or null
    GameObject* gameObject = nullptr;
};

}  // namespace engine
