#include <cmath>

#include "PhysicsFixture.h"

namespace {

using engine::CharacterMover;
using engine::CollisionFlags;
using engine::Vec3;
using physics_test::ContactLog;
using physics_test::Scene;

constexpr float kDt = 1.0f / 60.0f;

// A player capsule (2 high, radius 0.5, feet at the object's position) on a floor.
struct Player : Scene {
    explicit Player(const Vec3& feet = {0, 0, 0}) {
        Floor();
        player = Object("Player", feet, 10);
        mover = player->AddComponent<CharacterMover>();
        mover->Center({0, 1, 0});
    }
    // Walks at `velocity` (m/s, level) for `seconds`, pressed down as the game does.
    void Walk(const Vec3& velocity, float seconds) {
        for (long i = 0; i < std::lround(seconds * 60.0f); ++i) {
            lastFlags = mover->Move((velocity + Vec3(0, -2.0f, 0)) * kDt);
            t.Frames(1);
        }
    }
    [[nodiscard]] Vec3 Feet() const { return player->transform()->Position(); }
    engine::GameObject* player;
    CharacterMover* mover;
    CollisionFlags lastFlags = CollisionFlags::None;
};

TEST(PhysicsCharacterMover, FallsLandsAndStaysGrounded) {
    Player s({0, 2, 0});
    float speed = 0.0f;
    int airborneMoves = 0;
    for (int i = 0; i < 90; ++i) {
        speed -= 20.0f * kDt;
        s.mover->Move({0, speed * kDt, 0});
        if (s.mover->IsGrounded())
            speed = -1.0f;
        else
            ++airborneMoves;
        s.t.Frames(1);
    }
    EXPECT_GT(airborneMoves, 10);
    EXPECT_TRUE(s.mover->IsGrounded());
    EXPECT_NEAR(s.Feet().y, 0.0f, 0.05f);
    EXPECT_GE(s.Feet().y, 0.0f);
    EXPECT_NEAR(s.mover->Velocity().y, 0.0f, 0.1f);

    EXPECT_EQ(s.mover->Move({0, 0, 0}), CollisionFlags::Below);  // a frozen frame keeps the posture
    EXPECT_TRUE(s.mover->IsGrounded());
    s.player->transform()->Position({0, 5, 0});  // teleport
    EXPECT_FALSE(Has(s.mover->Move({0, -0.01f, 0}), CollisionFlags::Below));
}

TEST(PhysicsCharacterMover, IsBlockedByWallsAndSlidesAlongThem) {
    Player s;
    s.Box("Wall", {3, 2, 0}, {1, 4, 20});  // near face at x = 2.5
    s.Walk({4, 0, 0}, 1.5f);
    EXPECT_NEAR(s.Feet().x, 2.0f, 0.05f);
    EXPECT_LE(s.Feet().x, 2.0f);
    EXPECT_TRUE(Has(s.lastFlags, CollisionFlags::Sides));
    EXPECT_TRUE(s.mover->IsGrounded());
    EXPECT_NEAR(s.mover->Velocity().x, 0.0f, 0.1f);

    s.Walk({4, 0, 4}, 1.0f);  // into the wall at 45 degrees: the level part along it remains
    EXPECT_LE(s.Feet().x, 2.0f);
    EXPECT_NEAR(s.Feet().z, 4.0f, 0.2f);
}

TEST(PhysicsCharacterMover, IsBlockedByStillCollidersThatCodeMovedIntoItsWay) {
    Player s;
    engine::BoxCollider* wall = s.Box("Wall", {3, 2, 30}, {1, 4, 20});  // off to the side
    s.Walk({1, 0, 0}, 0.5f);
    wall->transform()->Position({3, 2, 0});  // as animation moves a hit box, with no query in between
    s.Walk({4, 0, 0}, 1.5f);
    EXPECT_NEAR(s.Feet().x, 2.0f, 0.05f);
    EXPECT_LE(s.Feet().x, 2.0f);
}

// A hit box hangs from a character far from the box itself; turning the
// character swings the box out of the way and back, with no query in between.
TEST(PhysicsCharacterMover, SeesWhereAParentMovedAStillColliderAndNoGhostOfIt) {
    Player s;
    engine::GameObject* root = s.Object("Zombie", {3, 0, 30});
    engine::GameObject* arm = s.Object("Arm", {0, 0, 0});
    arm->transform()->SetParent(root->transform(), false);
    arm->transform()->LocalPosition({0, 2, -30});  // in the player's way: faces at x = 2.5 and 3.5
    arm->AddComponent<engine::BoxCollider>()->Size({1, 4, 20});
    s.Walk({4, 0, 0}, 1.5f);
    EXPECT_NEAR(s.Feet().x, 2.0f, 0.05f);
    root->transform()->Rotation(engine::Euler({0, 180, 0}));  // the box swings to z = 60
    s.Walk({4, 0, 0}, 1.0f);
    EXPECT_GT(s.Feet().x, 5.0f);
    root->transform()->Rotation(engine::Identity());
    s.Walk({-4, 0, 0}, 1.0f);
    EXPECT_NEAR(s.Feet().x, 4.0f, 0.05f);
    EXPECT_GE(s.Feet().x, 4.0f);
}

TEST(PhysicsCharacterMover, ClimbsStepsUpToItsStepOffset) {
    struct Case {
        float step;
        bool climbs;
    };
    for (const Case c : {Case{0.2f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.step);
        Player s;
        s.Box("Step", {4, c.step / 2, 0}, {4, c.step, 4});  // front at x = 2
        s.Walk({3, 0, 0}, 1.5f);
        if (c.climbs) {
            EXPECT_GT(s.Feet().x, 3.0f);
            EXPECT_NEAR(s.Feet().y, c.step, 0.05f);
            EXPECT_TRUE(s.mover->IsGrounded());
        } else {
            EXPECT_NEAR(s.Feet().x, 1.5f, 0.05f);
            EXPECT_NEAR(s.Feet().y, 0.0f, 0.05f);
        }
    }
}

TEST(PhysicsCharacterMover, CrouchesUnderALowBeamAtRunTime) {
    Player s;
    s.Box("Beam", {3, 2, 0}, {1, 1, 20}, 1);  // from 1.5 to 2.5 up
    engine::RaycastHit hit;
    EXPECT_FALSE(s.world.Raycast(s.Feet(), {0, 1, 0}, hit, 2.2f));  // the own capsule is not in the way
    s.Walk({3, 0, 0}, 1.5f);
    EXPECT_LT(s.Feet().x, 2.0f);  // standing: stopped by the beam

    s.mover->Height(1.0f);
    s.mover->Center({0, 0.5f, 0});
    s.Walk({3, 0, 0}, 1.0f / 3.0f);
    EXPECT_NEAR(s.Feet().x, 3.0f, 0.2f);  // under it
    ASSERT_TRUE(s.world.Raycast(s.Feet(), {0, 1, 0}, hit, 2.2f));
    EXPECT_EQ(hit.gameObject->Name(), "Beam");
    s.Walk({3, 0, 0}, 1.0f);
    EXPECT_GT(s.Feet().x, 4.0f);
    EXPECT_TRUE(s.mover->IsGrounded());
}

TEST(PhysicsCharacterMover, WalksIntoTriggersAndThroughIgnoredLayers) {
    Player s;
    auto* zone = s.Box("Zone", {3, 1, 0}, {1, 2, 4});
    zone->IsTrigger(true);
    auto* zoneLog = zone->gameObject()->AddComponent<ContactLog>();
    auto* playerLog = s.player->AddComponent<ContactLog>();
    s.Box("Fence", {6, 1, 0}, {0.2f, 2, 4}, 11);
    s.world.IgnoreLayerCollision(10, 11);

    s.Walk({4, 0, 0}, 2.5f);
    EXPECT_GT(s.Feet().x, 8.0f);  // through the zone and the fence
    EXPECT_EQ(zoneLog->entered, std::vector<std::string>{"Player"});
    EXPECT_EQ(zoneLog->exited, std::vector<std::string>{"Player"});
    EXPECT_EQ(playerLog->entered, std::vector<std::string>{"Zone"});
}

}  // namespace
