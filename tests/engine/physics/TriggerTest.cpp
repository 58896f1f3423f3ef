/*
 * Checks when overlaps with a trigger are reported, to whom and how often. Each test builds its
 * own Zone scene, moves the kinematic ball by MovePosition, lets frames run, and then reads the
 * names gathered by the ContactLog on either side. The logs are not cleared within a test, so the
 * expected lists grow with each enter and exit. An enter needs simulated time to show up, while an
 * exit caused by switching off a collider or its object is expected before the call returns.
 */
#include "PhysicsFixture.h"

namespace {

using engine::Collider;
using engine::Vec3;
using physics_test::ContactLog;
using physics_test::Scene;
using Names = std::vector<std::string>;

// A static trigger "Zone" around the origin and a kinematic "Visitor" ball
// that game code moves.
struct Zone : Scene {
    Zone() {
        zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
        zone->IsTrigger(true);
        zoneLog = zone->gameObject()->AddComponent<ContactLog>();
        visitor = Sphere("Visitor", {-5, 0, 0}, 0.5f);
        body = visitor->gameObject()->AddComponent<engine::Rigidbody>();
        body->IsKinematic(true);
        visitorLog = visitor->gameObject()->AddComponent<ContactLog>();
    }
    // Setting the target alone reports nothing; the tenth of a second afterwards gives physics the
    // steps in which to move the body and find its overlaps.
    void MoveVisitor(const Vec3& to) {
        body->MovePosition(to);
        Run(0.1f);
    }
    engine::BoxCollider* zone;
    ContactLog* zoneLog;
    engine::SphereCollider* visitor;
    engine::Rigidbody* body;
    ContactLog* visitorLog;
};

TEST(PhysicsTrigger, ReportsEnterOnceAndExitOnceToBothSides) {
    Zone s;
    // Crosses the zone in 101 frames from x = -5 to 5 in steps of 0.1, so frame 50 is at the
    // centre.
    for (int i = 0; i <= 100; ++i) {
        s.body->MovePosition({-5.0f + 0.1f * float(i), 0, 0});
        s.t.Frames(1);
        if (i == 50) {  // inside
            EXPECT_EQ(s.zoneLog->entered, Names{"Visitor"});
            EXPECT_TRUE(s.zoneLog->exited.empty());
        }
    }
    EXPECT_EQ(s.zoneLog->entered, Names{"Visitor"});
    EXPECT_EQ(s.zoneLog->exited, Names{"Visitor"});
    EXPECT_EQ(s.visitorLog->entered, Names{"Zone"});
    EXPECT_EQ(s.visitorLog->exited, Names{"Zone"});
    EXPECT_GT(s.zoneLog->stays, 10);
    // Both sides must be told of the same stays, however many there were.
    EXPECT_EQ(s.visitorLog->stays, s.zoneLog->stays);
    EXPECT_TRUE(s.zoneLog->collisions.empty());
}

TEST(PhysicsTrigger, ALeavingColliderExitsAtOnce) {
    Zone s;
    s.MoveVisitor({0, 0, 0});
    ASSERT_EQ(s.zoneLog->entered, Names{"Visitor"});

    s.visitor->Enabled(false);
    // Checked with no frame in between, so the exit has to be sent from inside Enabled(false).
    EXPECT_EQ(s.zoneLog->exited, Names{"Visitor"});
    EXPECT_EQ(s.visitorLog->exited, Names{"Zone"});
    s.Run(0.1f);
    // The steps that follow must not report the same exit a second time.
    EXPECT_EQ(s.zoneLog->exited.size(), 1u);

    s.visitor->Enabled(true);  // still inside: a new overlap
    s.Run(0.1f);
    EXPECT_EQ(s.zoneLog->entered, (Names{"Visitor", "Visitor"}));

    s.zone->gameObject()->SetActive(false);  // the trigger's side leaving counts too
    EXPECT_EQ(s.visitorLog->exited, (Names{"Zone", "Zone"}));
    // The ball is still inside, so this begins a third overlap; destroying the ball then ends it,
    // which accounts for the third exit below.
    s.zone->gameObject()->SetActive(true);
    s.Run(0.1f);

    engine::Destroy(s.visitor->gameObject());
    s.t.Frames(1);
    EXPECT_EQ(s.zoneLog->exited, (Names{"Visitor", "Visitor", "Visitor"}));
}

// Turns off whatever enters it, as the player's pickup detector does.
class Disabler : public engine::Component {
public:
    void OnTriggerEnter(Collider& other) override { other.Enabled(false); }
};

TEST(PhysicsTrigger, CallbacksMayDisableWhatTouchedThem) {
    Zone s;
    s.zone->gameObject()->AddComponent<Disabler>();
    auto* second = s.Sphere("Second", {0, 0, 0.5f}, 0.3f);
    second->gameObject()->AddComponent<engine::Rigidbody>()->IsKinematic(true);
    s.MoveVisitor({0, 0, 0});
    EXPECT_EQ(s.zoneLog->entered.size(), 2u);
    // Each collider is switched off from within its own enter callback, and its exit must still
    // arrive, so enters and exits stay paired.
    EXPECT_EQ(s.zoneLog->exited.size(), 2u);
    EXPECT_FALSE(s.visitor->Enabled());
    EXPECT_FALSE(second->Enabled());
    s.Run(0.1f);
    EXPECT_EQ(s.zoneLog->entered.size(), 2u);
}

TEST(PhysicsTrigger, NeedsOneSideThatMovesAndLayersThatMeet) {
    Zone s;
    s.Box("Rock", {0.5f, 0, 0}, {1, 1, 1});  // static in a static trigger: nothing to report
    s.Run(0.1f);
    EXPECT_TRUE(s.zoneLog->entered.empty());

    s.world.IgnoreLayerCollision(0, 4);
    // Set as (0, 4) and read as (4, 0): the order of the two layers makes no difference.
    EXPECT_TRUE(s.world.GetIgnoreLayerCollision(4, 0));
    s.visitor->gameObject()->Layer(4);
    s.MoveVisitor({0, 0, 0});
    EXPECT_TRUE(s.zoneLog->entered.empty());
    s.world.IgnoreLayerCollision(0, 4, false);
    // The ball has not moved since; lifting the ban is enough for the overlap already there to be
    // reported as an enter.
    s.Run(0.1f);
    EXPECT_EQ(s.zoneLog->entered, Names{"Visitor"});
}

}  // namespace
