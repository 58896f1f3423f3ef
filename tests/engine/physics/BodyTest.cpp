/*
 * Checks rigid bodies against hand-calculated motion: falling and resting, forces, explosions,
 * compound and nested bodies, kinematic pushing and collision callbacks. Each test sets up a
 * Scene, or the Ball scene derived from it, and reads positions, velocities and ContactLog entries
 * after advancing time. Run takes seconds, Frames takes rendered frames, and the force test calls
 * Step with exactly one physics step because it checks the speed after each. Tests of pure
 * impulses and forces switch gravity off.
 */
#include "PhysicsFixture.h"

namespace {

using engine::ForceMode;
using engine::PhysicsWorld;
using engine::Rigidbody;
using engine::Vec3;
using physics_test::ContactLog;
using physics_test::ExpectNear;
using physics_test::Scene;

// A ball of radius 0.5 above a floor, with a contact log on both, so one impact can be examined
// from either side. The floor has no Rigidbody and is therefore static.
struct Ball : Scene {
    explicit Ball(const Vec3& at = {0, 5, 0}) {
        ground = Floor();
        groundLog = ground->gameObject()->AddComponent<ContactLog>();
        ball = Sphere("Ball", at, 0.5f);
        body = ball->gameObject()->AddComponent<Rigidbody>();
        ballLog = ball->gameObject()->AddComponent<ContactLog>();
    }
    [[nodiscard]] Vec3 Position() const { return ball->transform()->Position(); }
    engine::BoxCollider* ground;
    ContactLog* groundLog;
    engine::SphereCollider* ball;
    Rigidbody* body;
    ContactLog* ballLog;
};

TEST(PhysicsBody, FallsUnderGravityAndComesToRestOnTheGround) {
    Ball s;
    s.Run(0.5f);
    // Free fall from 5 m covers 1.23 m in 0.5 s, so the ball is near 3.77 and still well clear of
    // the floor.
    EXPECT_NEAR(s.Position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.15f);
    EXPECT_LT(s.body->Velocity().y, -4.0f);
    EXPECT_TRUE(s.ballLog->collisions.empty());

    s.Run(2.5f);
    // The centre rests one radius above the floor.
    ExpectNear(s.Position(), {0, 0.5f, 0}, 0.03f);
    EXPECT_LT(glm::length(s.body->Velocity()), 0.1f);

    // Exactly one entry although the ball lies on the floor for many steps: the log gets the start
    // of a contact, not its continuation.
    ASSERT_EQ(s.ballLog->collisions.size(), 1u);
    const engine::Collision& hit = s.ballLog->collisions[0];
    EXPECT_EQ(hit.collider, s.ground);
    EXPECT_EQ(hit.gameObject, s.ground->gameObject());
    EXPECT_EQ(hit.rigidbody, nullptr);
    // The normal points from the other collider towards the owner of the log, so the floor's entry
    // below has the opposite sign. The relative velocity is mirrored in the same way.
    ExpectNear(hit.normal, {0, 1, 0}, 0.01f);
    EXPECT_NEAR(hit.point.y, 0.0f, 0.05f);
    EXPECT_LT(hit.relativeVelocity.y, -8.0f);  // about 9.4 m/s after 4.5 m
    ASSERT_EQ(s.groundLog->collisions.size(), 1u);
    EXPECT_EQ(s.groundLog->collisions[0].rigidbody, s.body);
    ExpectNear(s.groundLog->collisions[0].normal, {0, -1, 0}, 0.01f);
    EXPECT_GT(s.groundLog->collisions[0].relativeVelocity.y, 8.0f);
}

TEST(PhysicsBody, SettingTheTransformTeleports) {
    Ball s;
    s.Run(2.0f);
    // The ball has come to rest by now, so the body must both take over the new place and start
    // falling again.
    s.ball->transform()->Position({3, 4, 0});
    s.t.Frames(1);
    EXPECT_NEAR(s.Position().x, 3.0f, 1e-3f);
    // One frame of falling costs only millimetres. A lower value would mean that the old position
    // or speed had been kept.
    EXPECT_GT(s.Position().y, 3.9f);
    s.Run(2.0f);
    ExpectNear(s.Position(), {3, 0.5f, 0}, 0.03f);
}

TEST(PhysicsBody, TimeScaleZeroFreezesTheSimulation) {
    Ball s;
    s.Run(0.3f);
    const Vec3 at = s.Position(), velocity = s.body->Velocity();
    engine::GetTime().TimeScale(0.0f);
    // Run still passes its frames at scale zero, but they carry no game time, so position and
    // velocity must be unchanged.
    s.Run(1.0f);
    ExpectNear(s.Position(), at, 1e-6f);
    ExpectNear(s.body->Velocity(), velocity, 1e-6f);
    engine::GetTime().TimeScale(1.0f);
    s.Run(0.1f);
    // After 0.3 s of falling the ball moves at about 2.9 m/s, so 0.1 s takes it some 0.3 m down if
    // the speed survived the freeze.
    EXPECT_LT(s.Position().y, at.y - 0.1f);
}

TEST(PhysicsBody, ForceModesScaleByMassAndTime) {
    struct Case {
        ForceMode mode;
        Vec3 push;
        bool atOnce;
    };
    // A 2 kg body; every case ends at 1 m/s after one step.
    const Case cases[] = {
        {ForceMode::VelocityChange, {1, 0, 0}, true},
        {ForceMode::Impulse, {2, 0, 0}, true},
        {ForceMode::Force, {100, 0, 0}, false},
        {ForceMode::Acceleration, {50, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        Scene s;
        s.world.Gravity({0, 0, 0});
        auto* body = s.Box("Crate", {0, 0, 0}, {1, 1, 1})->gameObject()->AddComponent<Rigidbody>();
        body->Mass(2.0f);
        body->AddForce(c.push, c.mode);
        // Impulse and VelocityChange act at once: 2 / 2 kg = 1 m/s. The other two show no effect
        // until a step gives them time to act.
        EXPECT_NEAR(body->Velocity().x, c.atOnce ? 1.0f : 0.0f, 1e-4f);
        s.t.runtime.Step(PhysicsWorld::kStep);
        // With a step of 0.02 s, a force of 100 gives 100 / 2 kg * 0.02 = 1 m/s, and an
        // acceleration of 50 gives 50 * 0.02 = 1 m/s whatever the mass.
        EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-4f);
        s.t.runtime.Step(PhysicsWorld::kStep);
        EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-4f);  // forces last one step
    }
}

TEST(PhysicsBody, ExplosionsPushAwayAndUpWithFallOff) {
    Scene s;
    s.world.Gravity({0, 0, 0});
    auto crate = [&s](const char* name, const Vec3& at) {
        return s.Box(name, at, {1, 1, 1})->gameObject()->AddComponent<Rigidbody>();
    };
    Rigidbody* near = crate("Near", {3, 0, 0});
    Rigidbody* far = crate("Far", {0, 0, -6});
    Rigidbody* outside = crate("Outside", {20, 0, 0});
    for (Rigidbody* b : {near, far, outside}) b->AddExplosionForce(10.0f, {0, 0, 0}, 10.0f, 3.0f, ForceMode::Impulse);

    // Nearest point 2.5 away: 75 % of the push, aimed from 3 below the blast.
    const float push = 10.0f * 0.75f * std::sqrt(0.5f);
    ExpectNear(near->Velocity(), {push, push, 0});
    EXPECT_LT(far->Velocity().z, 0.0f);
    EXPECT_GT(far->Velocity().y, 0.0f);
    // The nearest point of the far crate is 5.5 m away, so it receives only 45 % of the push.
    EXPECT_LT(glm::length(far->Velocity()), glm::length(near->Velocity()));
    // Its nearest point is 19.5 m away, outside the radius of 10.
    ExpectNear(outside->Velocity(), {0, 0, 0});
}

TEST(PhysicsBody, CollidersOfChildObjectsBelongToTheBody) {
    Scene s;
    s.Floor();
    auto* cart = s.Box("Cart", {0, 3, 0}, {1, 1, 1});
    engine::GameObject* wheelObject = s.t.runtime.CreateObject("Wheel", cart->transform());
    wheelObject->transform()->LocalPosition({1.5f, 0, 0});
    auto* wheel = wheelObject->AddComponent<engine::SphereCollider>();
    engine::GameObject* sensorObject = s.t.runtime.CreateObject("Sensor", cart->transform());
    sensorObject->transform()->LocalPosition({-1.5f, 0, 0});
    auto* sensor = sensorObject->AddComponent<engine::SphereCollider>();
    sensor->IsTrigger(true);  // follows the body without being part of its shape
    // Added after the three colliders, so the body has to take over those that already exist on
    // its own object and on the children.
    auto* body = cart->gameObject()->AddComponent<Rigidbody>();
    EXPECT_EQ(cart->AttachedRigidbody(), body);
    EXPECT_EQ(wheel->AttachedRigidbody(), body);
    EXPECT_EQ(sensor->AttachedRigidbody(), body);

    engine::RaycastHit hit;
    ASSERT_TRUE(s.world.Raycast({1.5f, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, wheel);
    EXPECT_EQ(hit.rigidbody, body);

    s.Run(2.0f);  // both colliders come to rest on the floor together
    EXPECT_NEAR(cart->transform()->Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(wheelObject->transform()->Position().y, 0.5f, 0.03f);
    // The wheel kept its offset of 1.5 m, so the compound came down without tipping or turning.
    EXPECT_NEAR(wheelObject->transform()->Position().x, 1.5f, 0.03f);
    ASSERT_TRUE(s.world.Raycast({-1.5f, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, sensor);
    // The sensor's sphere is centred at 0.5 and its top is at 1.0. The ray hits it there, so the
    // trigger has come down with the body.
    EXPECT_NEAR(hit.point.y, 1.0f, 0.05f);

    body->Enabled(false);  // the colliders stay, as static ones
    EXPECT_EQ(wheel->AttachedRigidbody(), nullptr);
    ASSERT_TRUE(s.world.Raycast({1.5f, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, wheel);
    EXPECT_EQ(hit.rigidbody, nullptr);
}

// Upper is a child of Lower but has its own body, which must keep its collider when the parent
// gets a body later.
TEST(PhysicsBody, NestedBodiesMoveEachOnTheirOwn) {
    Scene s;
    s.Floor();
    auto* lower = s.Box("Lower", {0, 3, 0}, {1, 1, 1});
    engine::GameObject* upperObject = s.t.runtime.CreateObject("Upper", lower->transform());
    upperObject->transform()->LocalPosition({0, 2, 0});
    upperObject->AddComponent<engine::BoxCollider>();
    Rigidbody* upper = upperObject->AddComponent<Rigidbody>();  // the child's body first
    lower->gameObject()->AddComponent<Rigidbody>();
    EXPECT_EQ(upperObject->GetComponent<engine::BoxCollider>()->AttachedRigidbody(), upper);
    s.Run(3.0f);
    EXPECT_NEAR(lower->transform()->Position().y, 0.5f, 0.03f);
    // Carried along as a mere child it would stay 2 m above the lower box, at 2.5. On its own it
    // falls through the 1 m gap and lands at 0.5 + 1.
    EXPECT_NEAR(upperObject->transform()->Position().y, 1.5f, 0.03f);  // resting on the lower one
}

TEST(PhysicsBody, KinematicBodiesPushDynamicOnesAndStayOnTheirPath) {
    Scene s;
    s.Floor();
    auto* pusher = s.Box("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
    auto* kinematic = pusher->gameObject()->AddComponent<Rigidbody>();
    kinematic->IsKinematic(true);
    auto* crate = s.Box("Crate", {0, 0.5f, 0}, {1, 1, 1})->gameObject()->AddComponent<Rigidbody>();
    for (int i = 1; i <= 120; ++i) {
        // Advances 0.05 m per frame, so the last of the 120 targets is -3 + 6 = 3.
        kinematic->MovePosition({-3.0f + 0.05f * float(i), 0.5f, 0});
        s.t.Frames(1);
    }
    ExpectNear(pusher->transform()->Position(), {3, 0.5f, 0}, 1e-4f);
    // The pusher's front face ends at x = 3.5 and the crate is 1 m wide, so its centre has to be
    // at about 4 or beyond.
    EXPECT_GT(crate->transform()->Position().x, 3.9f);
}

}  // namespace

namespace {

// A hit box that code moves every frame (a walking character's) never looks
// for pairs itself; a body in flight still strikes it, and one at rest still
// finds it when it starts to move.
TEST(PhysicsBody, StrikesCollidersThatCodeMovesEveryFrame) {
    Scene s;
    s.Floor();
    auto* shell = s.Sphere("Shell", {-6, 1, 0}, 0.1f);
    auto* body = shell->gameObject()->AddComponent<Rigidbody>();
    // Keeps the shell at the height of the hit box for its whole flight.
    body->UseGravity(false);
    auto* shellLog = shell->gameObject()->AddComponent<ContactLog>();
    auto* hitBox = s.Box("Hit Box", {0, 1, 3}, {0.5f, 0.5f, 0.5f});
    auto* hitLog = hitBox->gameObject()->AddComponent<ContactLog>();
    // Another still collider overlapping the hit box: no pair, no callback.
    auto* other = s.Box("Other", {0, 1, 3}, {0.5f, 0.5f, 0.5f});
    auto* otherLog = other->gameObject()->AddComponent<ContactLog>();
    body->Velocity({12, 0, 0});  // reaches x = 0 after half a second, when the hit box does
    // Ends at the first hit, or after 60 frames if the shell misses, in which case the size check
    // below fails.
    for (int frame = 0; frame < 60 && shellLog->collisions.empty(); ++frame) {
        const Vec3 at(0, 1, 3.0f - 0.1f * float(frame));  // walks into the shell's path
        hitBox->transform()->Position(at);
        // Set 0.1 m further along the flight, so the shell meets the hit box first while the two
        // boxes still overlap.
        other->transform()->Position(at + Vec3(0.1f, 0, 0));
        s.t.Frames(1);
    }
    ASSERT_EQ(shellLog->collisions.size(), 1u);
    EXPECT_EQ(shellLog->collisions[0].gameObject, hitBox->gameObject());
    ASSERT_EQ(hitLog->collisions.size(), 1u);
    // The shell may appear in this log, but the overlapping hit box must not.
    for (const auto& c : otherLog->collisions) EXPECT_NE(c.gameObject, hitBox->gameObject());
}

}  // namespace
