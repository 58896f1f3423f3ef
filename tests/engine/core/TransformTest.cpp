/*
 * Checks the transform hierarchy and the rotation helpers against placements worked out by hand.
 * Objects are made in a bare runtime and no frame is ever stepped, so each change must be readable
 * right after the call that made it. Results that pass through rotations are compared with a
 * tolerance, sibling order and active state exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "support/TestRuntime.h"

namespace {

using engine::Vec3;
using testing_support::TestRuntime;

// Compares by component, so a failure names the axis that is off.
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, AxesFollowTheConventions) {
    TestRuntime t;
    auto* tr = t.runtime.CreateObject()->transform();
    ExpectNear(tr->Forward(), {0, 0, 1});
    tr->EulerAngles({0, 90, 0});  // positive yaw turns right
    ExpectNear(tr->Forward(), {1, 0, 0});
    // With +z forward and +y up, a yaw of 90 degrees takes forward to +x and right from +x to -z.
    ExpectNear(tr->Right(), {0, 0, -1});
    tr->EulerAngles({-90, 0, 0});  // negative pitch looks up
    ExpectNear(tr->Forward(), {0, 1, 0});
}

TEST(Transform, EulerAnglesRoundTrip) {
    // Angles come back in the range from 0 up to 360, so 350 must not return as -10. The pitches
    // stay clear of 90 degrees, where yaw and roll can't be told apart.
    const Vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 270, 5}, {350, 10, 180}, {80, 200, 0}};
    for (const Vec3& c : cases) ExpectNear(engine::EulerAngles(engine::Euler(c)), c, 1e-2f);
}

TEST(Transform, FromToRotationTurnsOneDirectionOntoAnother) {
    // Covers a quarter turn, a smaller turn, no turn, two exact reversals and inputs that are not
    // unit length. A reversal has no unique axis because the cross product is zero, and the two
    // reversals start from different axes.
    const struct {
        Vec3 from, to;
    } cases[] = {{{0, 1, 0}, {0, 0, 1}}, {{0, 1, 0}, {1, 1, 0}}, {{0, 1, 0}, {0, 1, 0}},
                 {{0, 1, 0}, {0, -1, 0}}, {{1, 0, 0}, {-1, 0, 0}}, {{0, 0, 2}, {3, 0, 0}}};
    // A rotation keeps length, so both sides are compared as unit vectors: (0,0,2) is turned as
    // (0,0,1) and must land on (1,0,0).
    for (const auto& c : cases) ExpectNear(engine::FromToRotation(c.from, c.to) * engine::Normalized(c.from),
                                           engine::Normalized(c.to));
}

TEST(Transform, WorldPlacementGoesThroughParents) {
    TestRuntime t;
    auto* parent = t.runtime.CreateObject("P")->transform();
    parent->Position({10, 0, 0});
    parent->EulerAngles({0, 90, 0});
    parent->LocalScale({2, 2, 2});
    auto* child = t.runtime.CreateObject("C", parent)->transform();
    child->LocalPosition({0, 0, 1});
    // Scale applies first, then rotation, then translation: (0,0,1) becomes (0,0,2), the yaw turns
    // it to (2,0,0), and adding the parent's position gives (12,0,0).
    ExpectNear(child->Position(), {12, 0, 0});
    ExpectNear(child->Forward(), {1, 0, 0});
    ExpectNear(child->LossyScale(), {2, 2, 2});

    child->Position({10, 4, 0});
    // The way back: (10,4,0) less the parent's position is (0,4,0), the yaw leaves it alone, and
    // dividing by the scale of 2 gives (0,2,0).
    ExpectNear(child->LocalPosition(), {0, 2, 0});
    const Vec3 p{3, -1, 7};
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint(p)), p);
    ExpectNear(parent->InverseTransformDirection(parent->TransformDirection(p)), p);
}

TEST(Transform, SetParentKeepsWorldPlacementUnlessAskedNotTo) {
    TestRuntime t;
    auto* a = t.runtime.CreateObject("A")->transform();
    a->Position({5, 0, 0});
    a->EulerAngles({0, 45, 0});
    auto* b = t.runtime.CreateObject("B")->transform();
    b->Position({1, 1, 1});
    // By default the local placement is recomputed so that the world position holds, although the
    // new parent is shifted and turned.
    b->SetParent(a);
    ExpectNear(b->Position(), {1, 1, 1});
    auto* c = t.runtime.CreateObject("C")->transform();
    c->LocalPosition({1, 0, 0});
    // With false the local values are kept as they are, so the object moves in the world along
    // with its new parent.
    c->SetParent(a, false);
    ExpectNear(c->LocalPosition(), {1, 0, 0});
    EXPECT_EQ(a->ChildCount(), 2);
}

TEST(Transform, SiblingOrderAndPathLookup) {
    TestRuntime t;
    auto* root = t.runtime.CreateObject("Canvas")->transform();
    auto* a = t.runtime.CreateObject("A", root)->transform();
    auto* b = t.runtime.CreateObject("B", root)->transform();
    auto* c = t.runtime.CreateObject("C", root)->transform();
    t.runtime.CreateObject("Button", b);
    EXPECT_EQ(c->SiblingIndex(), 2);
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    // The order is now C, A, B. Sending A to the end makes it C, B, A, so A is found at index 2.
    EXPECT_EQ(a->SiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(root->Find("B/Button")->gameObject()->Name(), "Button");
    EXPECT_EQ(root->Find("B/Nothing"), nullptr);
}

TEST(Transform, ReparentingUpdatesActiveState) {
    TestRuntime t;
    auto* off = t.runtime.CreateObject("Off");
    off->SetActive(false);
    auto* go = t.runtime.CreateObject("Go");
    // The object's own flag is never touched here. Its effective state follows the parent alone,
    // and a null parent makes it a root again.
    go->transform()->SetParent(off->transform());
    EXPECT_FALSE(go->ActiveInHierarchy());
    go->transform()->SetParent(nullptr);
    EXPECT_TRUE(go->ActiveInHierarchy());
}

}  // namespace
