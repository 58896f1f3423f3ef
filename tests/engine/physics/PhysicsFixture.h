/*
 * Starts a test runtime with the physics types registered and gives tests short helpers to fill
 * its world. A test makes a scene, adds objects that are placed before their collider is attached,
 * then either queries the world directly or steps frames so that bodies move and callbacks fire.
 * The logging component goes on an object under test, and the test reads its lists afterwards.
 */
#pragma once
// Small physics scenes built in a few lines, and a component that records the
// contact callbacks its object receives.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Api.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestRuntime.h"

namespace physics_test {

using engine::Vec3;

class ContactLog : public engine::Component {
public:
    // Keeps the name as a string, not a pointer to the other collider, so the entry can still be
    // compared once that object is gone.
    void OnTriggerEnter(engine::Collider& other) override { entered.push_back(other.gameObject()->Name()); }
    void OnTriggerStay(engine::Collider&) override { ++stays; }
    void OnTriggerExit(engine::Collider& other) override { exited.push_back(other.gameObject()->Name()); }
    void OnCollisionEnter(const engine::Collision& c) override { collisions.push_back(c); }
    std::vector<std::string> entered, exited;
    int stays = 0;
    std::vector<engine::Collision> collisions;
};

// Compares each axis on its own, so a failure shows which one is off. The expectations are
// non-fatal and the caller carries on.
inline void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct Scene {
    testing_support::TestRuntime t{engine::RegisterPhysicsTypes};
    // Refers into the runtime held by t, so t must stay declared above it.
    engine::PhysicsWorld& world = t.runtime.Get<engine::PhysicsWorld>();

    engine::GameObject* Object(const std::string& name, const Vec3& position, int layer = 0) {
        engine::GameObject* o = t.runtime.CreateObject(name);
        // Takes a layer number, not a bit mask.
        o->Layer(layer);
        o->transform()->Position(position);
        return o;
    }
    engine::BoxCollider* Box(const std::string& name, const Vec3& position, const Vec3& size, int layer = 0) {
        auto* box = Object(name, position, layer)->AddComponent<engine::BoxCollider>();
        box->Size(size);
        return box;
    }
    engine::SphereCollider* Sphere(const std::string& name, const Vec3& position, float radius, int layer = 0) {
        auto* sphere = Object(name, position, layer)->AddComponent<engine::SphereCollider>();
        sphere->Radius(radius);
        return sphere;
    }
    // A floor whose top face is at y = 0.
    engine::BoxCollider* Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
    // Frames of 1/60 s for `seconds`.
    void Run(float seconds) { t.Frames(int(std::lround(seconds * 60.0f))); }
};

}  // namespace physics_test
