// Joints hold bodies together at a point, within their limits, and let go
// cleanly when a body leaves the world.
#include "PhysicsFixture.h"
#include "engine/physics/BodyJoint.h"

namespace {

using engine::Vec3;
using physics_test::Scene;

struct Pendulum {
    engine::Rigidbody* anchor = nullptr;
    engine::Rigidbody* bob = nullptr;
    engine::BodyJoint* joint = nullptr;
};

// A held block at (0, 5, 0) and a free one 1 m to its side, overlapping it,
// joined at the held block's centre.
Pendulum MakePendulum(Scene& s, engine::JointKind kind) {
    Pendulum p;
    auto* top = s.Box("Anchor", {0, 5, 0}, Vec3(0.4f));
    p.anchor = top->gameObject()->AddComponent<engine::Rigidbody>();
    p.anchor->IsKinematic(true);
    auto* bob = s.Box("Bob", {1, 5, 0}, {2.0f, 0.2f, 0.2f});
    p.bob = bob->gameObject()->AddComponent<engine::Rigidbody>();
    p.joint = bob->gameObject()->AddComponent<engine::BodyJoint>();
    p.joint->Kind(kind);
    p.joint->Anchor({-1, 0, 0});
    p.joint->Axis({0, 0, 1});
    p.joint->ConnectedBody(p.anchor);
    return p;
}

TEST(BodyJoint, HoldsTheBodyAtItsAnchorAsItSwings) {
    Scene s;
    Pendulum p = MakePendulum(s, engine::JointKind::Cone);
    p.joint->Axis({1, 0, 0});  // along the arm: dropping is a swing
    p.joint->ConeLimits(170.0f, 10.0f);
    EXPECT_TRUE(p.joint->Connected());
    s.Run(0.5f);
    const Vec3 at = p.bob->transform()->Position();
    EXPECT_LT(at.y, 4.6f) << "it swings down";
    EXPECT_NEAR(engine::Distance(at, {0, 5, 0}), 1.0f, 0.05f) << "at the end of its 1 m arm, untouched by the overlap";
}

// Positive angles turn the body right-handedly about the axis: the arm along
// +X drooping about +Z turns by a negative angle.
TEST(BodyJoint, AHingeBendsOnlyWithinItsLimits) {
    const struct {
        float low, high, droopDegrees;
    } cases[] = {{-10.0f, 10.0f, 10.0f}, {-30.0f, 0.0f, 30.0f}, {0.0f, 30.0f, 0.0f}};
    for (const auto& c : cases) {
        Scene s;
        Pendulum p = MakePendulum(s, engine::JointKind::Hinge);
        p.joint->Limits(c.low, c.high);
        s.Run(1.0f);
        const Vec3 at = p.bob->transform()->Position();
        const float droop = glm::degrees(std::asin(std::clamp(5.0f - at.y, -1.0f, 1.0f)));
        EXPECT_NEAR(droop, c.droopDegrees, 3.0f) << c.low << " ... " << c.high;
        EXPECT_NEAR(at.z, 0.0f, 0.02f) << "only about its axis";
    }
}

TEST(BodyJoint, LetsGoWhileABodyIsAwayAndHoldsAgainWhenItIsBack) {
    Scene s;
    Pendulum p = MakePendulum(s, engine::JointKind::Cone);
    p.anchor->Enabled(false);
    EXPECT_FALSE(p.joint->Connected());
    s.Run(0.5f);
    EXPECT_LT(p.bob->transform()->Position().y, 4.0f) << "it fell free";

    p.bob->transform()->Position({1, 5, 0});
    p.bob->Velocity(Vec3(0.0f));
    p.anchor->Enabled(true);
    EXPECT_TRUE(p.joint->Connected());
    s.Run(0.5f);
    EXPECT_NEAR(engine::Distance(p.bob->transform()->Position(), {0, 5, 0}), 1.0f, 0.05f);

    engine::Destroy(p.anchor->gameObject());
    s.Run(0.2f);
    EXPECT_FALSE(p.joint->Connected());
    p.joint->Enabled(false);
    s.Run(0.1f);
}

}  // namespace
