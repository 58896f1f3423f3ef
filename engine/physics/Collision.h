#pragma once
#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

// One side's view of two solid colliders that began to touch. The pointers are
// the other side's and stay valid at least until the end of the frame.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // null when the other side has no body
    GameObject* gameObject = nullptr;
    Vec3 point{0.0f};             // world contact point
    Vec3 normal{0.0f};            // unit, pointing from the other side towards this one
    Vec3 relativeVelocity{0.0f};  // this side's velocity minus the other's just before the contact, m/s
};

}  // namespace engine
