/*
 * Checks what rays, sphere casts, sphere overlaps and closest-point calls report about colliders
 * placed by hand, so that each expected value follows from positions and sizes. Most ray tests
 * share a scene of two walls and shoot from the origin along +Z, varying the mask, the length
 * limit, the trigger rule or the walls themselves. Queries run straight after the scene is built,
 * without stepping a frame first. The last tests leave the world's queries aside and ask the
 * colliders for their own geometry.
 */
#include <algorithm>

#include "PhysicsFixture.h"

namespace {

using engine::Collider;
using engine::QueryTriggers;
using engine::RaycastHit;
using engine::Vec3;
using physics_test::ExpectNear;
using physics_test::Scene;

// Turns a layer number into its mask bit: Layer(3) is 8, and ~Layer(3) is every layer but 3. The
// scene helpers and GameObject::Layer take the plain number instead.
constexpr int Layer(int n) { return 1 << n; }

// Two walls across the +Z axis: "Near" on layer 3 at z = 5, "Far" on layer 0 at z = 10.
struct Corridor : Scene {
    Corridor() {
        // Half of the 1 m depth lies before each centre, so the faces met from the origin are at z
        // = 4.5 and z = 9.5.
        Box("Near", {0, 0, 5}, {4, 4, 1}, 3);
        Box("Far", {0, 0, 10}, {4, 4, 1}, 0);
    }
};

TEST(PhysicsRaycast, StopsAtTheFirstColliderOnTheMaskAndPassesThroughOthers) {
    Corridor s;
    struct Case {
        int mask;
        const char* hit;  // null: nothing
        float distance;
    };
    // Masking out layer 3 lets the ray pass through "Near" and reach "Far"; nothing stands on
    // layer 7, so that mask finds nothing.
    const Case cases[] = {
        {engine::kAllLayers, "Near", 4.5f},
        {~Layer(3), "Far", 9.5f},
        {Layer(3), "Near", 4.5f},
        {Layer(7), nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        RaycastHit hit;
        // The direction has length 2 on purpose: distances must still come back in world units,
        // 4.5 and not 2.25.
        const bool found = s.world.Raycast({0, 0, 0}, {0, 0, 2}, hit, engine::kInfiniteDistance, c.mask);
        // Fatal, because the lines below read through hit.gameObject, which is only of use after a
        // hit.
        ASSERT_EQ(found, c.hit != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.gameObject->Name(), c.hit);
        EXPECT_EQ(hit.collider, hit.gameObject->GetComponent<Collider>());
        EXPECT_EQ(hit.rigidbody, nullptr);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        ExpectNear(hit.point, {0, 0, c.distance});
        ExpectNear(hit.normal, {0, 0, -1});
    }
}

TEST(PhysicsRaycast, RespectsTheMaximumDistance) {
    Corridor s;
    RaycastHit hit;
    // The near face is at 4.5, so limits of 4.4 and 4.6 fall just short of it and just past it.
    EXPECT_FALSE(s.world.Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.4f));
    EXPECT_TRUE(s.world.Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.6f));
    EXPECT_FALSE(s.world.Raycast({0, 0, 0}, {0, 0, 0}, hit));  // no direction
}

TEST(PhysicsRaycast, IgnoresTheColliderItStartsIn) {
    Scene s;
    // Spans -1 to 1 on each axis, so the ray starts at its centre and has to leave through its far
    // side without reporting it.
    s.Box("Room", {0, 0, 0}, {2, 2, 2});
    s.Box("Wall", {0, 0, 5}, {2, 2, 1});
    RaycastHit hit;
    ASSERT_TRUE(s.world.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->Name(), "Wall");
}

TEST(PhysicsRaycast, AllFindsEveryColliderOnceNearestFirst) {
    Corridor s;
    // Lies on the ray's line but behind its start, so it must not be counted.
    s.Box("Behind", {0, 0, -5}, {4, 4, 1});
    std::vector<RaycastHit> hits(3);
    ASSERT_EQ(s.world.RaycastAll({0, 0, 0}, {0, 0, 1}, hits), 2);
    EXPECT_EQ(hits[0].gameObject->Name(), "Near");
    EXPECT_EQ(hits[1].gameObject->Name(), "Far");
    // A limit of 8 keeps "Near" at 4.5 and drops "Far" at 9.5.
    EXPECT_EQ(s.world.RaycastAll({0, 0, 0}, {0, 0, 1}, hits, 8.0f), 1);
}

TEST(PhysicsRaycast, TriggersAreHitUnlessTheQueryOrTheWorldSaysOtherwise) {
    Corridor s;
    // Its face at z = 1.5 comes before "Near", so the name of the first hit tells whether triggers
    // were counted.
    s.Box("Zone", {0, 0, 2}, {4, 4, 1})->IsTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(s.world.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->Name(), "Zone");
    ASSERT_TRUE(s.world.Raycast({0, 0, 0}, {0, 0, 1}, hit, engine::kInfiniteDistance, engine::kAllLayers,
                                QueryTriggers::Ignore));
    EXPECT_EQ(hit.gameObject->Name(), "Near");
    // Changes the default for queries that pass no trigger rule; the explicit Collide below still
    // overrides it.
    s.world.QueriesHitTriggers(false);
    ASSERT_TRUE(s.world.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->Name(), "Near");
    ASSERT_TRUE(s.world.Raycast({0, 0, 0}, {0, 0, 1}, hit, engine::kInfiniteDistance, engine::kAllLayers,
                                QueryTriggers::Collide));
    EXPECT_EQ(hit.gameObject->Name(), "Zone");
}

TEST(PhysicsRaycast, SeesWhatGameCodeMovedChangedOrDisabled) {
    Corridor s;
    engine::GameObject* near = engine::GameObject::Find("Near");
    RaycastHit hit;

    near->transform()->Position({0, 0, 2});  // between frames: picked up by the next query
    ASSERT_TRUE(s.world.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);

    near->transform()->Position({0, 0, 3});  // in the same phase: needs a sync
    s.world.SyncTransforms();
    ASSERT_TRUE(s.world.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);

    // Centred on z = 3 and now 3 deep, the wall starts at 3 - 1.5 = 1.5.
    near->GetComponent<engine::BoxCollider>()->Size({4, 4, 3});  // setters count at once
    ASSERT_TRUE(s.world.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);

    near->Layer(5);
    s.t.Frames(1);
    // The limit of 5 keeps "Far" at 9.5 out of reach, so a hit here could only be "Near" still
    // found under its old layer.
    EXPECT_FALSE(s.world.Raycast({0, 0, 0}, {0, 0, 1}, hit, 5.0f, ~Layer(5)));

    near->GetComponent<engine::BoxCollider>()->Enabled(false);
    ASSERT_TRUE(s.world.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->Name(), "Far");
}

TEST(PhysicsRaycast, HitsMeshesAndSkipsTheirBrokenTriangles) {
    Scene s;
    auto* ground = s.Object("Ground", {0, 0, 0})->AddComponent<engine::MeshCollider>();
    // Four vertices make a 10 by 10 square of two triangles wound to face up. The third triangle
    // names vertex 9, which does not exist, and must be dropped without losing the other two.
    ground->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2, 0, 9, 1});
    RaycastHit hit;
    ASSERT_TRUE(s.world.Raycast({1, 3, 1}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, ground);
    ExpectNear(hit.point, {1, 0, 1});
    EXPECT_TRUE(
        s.t.runtime.Log().Contains("\"Ground\": MeshCollider: 1 triangle(s) with an index out of range skipped"));

    ground->transform()->Position({0, 2, 0});
    // The point is over the square in x but 4 past its edge in z, so z is clamped to 5 and y drops
    // to the moved height of 2.
    ExpectNear(ground->ClosestPoint({1, 5, 9}), {1, 2, 5});
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    ground->AppendWorldTriangles(vertices, indices);
    ASSERT_EQ(indices.size(), 6u);
    // The second index of the first triangle was vertex 2, (5, 0, 5), which the move lifts to y =
    // 2.
    ExpectNear(vertices[std::size_t(indices[1])], {5, 2, 5});
}

TEST(PhysicsSphereCast, FindsWhatAFatRayWouldTouch) {
    Corridor s;
    RaycastHit hit;
    // Beside the walls: a thin ray misses, a sphere of radius 1 grazes them.
    EXPECT_FALSE(s.world.Raycast({2.5f, 0, 0}, {0, 0, 1}, hit));
    ASSERT_TRUE(s.world.SphereCast({2.5f, 0, 0}, 1.0f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->Name(), "Near");
    // It touches the wall's edge, which sweeps see rounded by the shape's margin.
    EXPECT_NEAR(hit.point.x, 2.0f, 0.03f);
    // The edge at x = 2 is 0.5 to the side of the sphere's path, so at contact the centre is
    // sqrt(1 - 0.25) = 0.866 before the face: 4.5 - 0.866 = 3.634.
    EXPECT_NEAR(hit.distance, 4.5f - std::sqrt(0.75f), 0.03f);
    ASSERT_TRUE(s.world.SphereCast({2.5f, 0, 0}, 1.0f, {0, 0, 1}, hit, engine::kInfiniteDistance, Layer(0)));
    EXPECT_EQ(hit.gameObject->Name(), "Far");
}

TEST(PhysicsOverlapSphere, FindsTouchingAndEnclosedCollidersOnTheMaskOnly) {
    Scene s;
    s.Box("Touching", {2.4f, 0, 0}, {1, 1, 1}, 1);  // face 0.1 inside the radius
    s.Sphere("Inside", {0, 0, 0}, 0.2f, 1);         // wholly inside
    s.Box("Outside", {4, 0, 0}, {1, 1, 1}, 1);      // 1.5 away
    s.Box("OffMask", {0, 1, 0}, {1, 1, 1}, 2);      // overlapping, wrong layer
    auto* trigger = s.Box("Zone", {0, -1, 0}, {1, 1, 1}, 1);
    trigger->IsTrigger(true);
    // Starts with four null entries, more than will be found. The lambda below follows every
    // entry, so the query has to shrink the vector to its results.
    std::vector<Collider*> found(4);
    auto names = [&found] {
        std::vector<std::string> n;
        n.reserve(found.size());
        for (Collider* c : found) n.push_back(c->gameObject()->Name());
        // Sorted because the order of overlap results is not part of what is tested.
        std::sort(n.begin(), n.end());
        return n;
    };
    EXPECT_EQ(s.world.OverlapSphere({0, 0, 0}, 2.0f, Layer(1), found), 3);
    EXPECT_EQ(names(), (std::vector<std::string>{"Inside", "Touching", "Zone"}));
    s.world.OverlapSphere({0, 0, 0}, 2.0f, Layer(1), found, QueryTriggers::Ignore);
    EXPECT_EQ(names(), (std::vector<std::string>{"Inside", "Touching"}));
}

TEST(PhysicsColliderGeometry, ClosestPointsFollowPlacementAndScale) {
    Scene s;
    auto* box = s.Box("Box", {10, 0, 0}, {2, 2, 2});
    box->transform()->EulerAngles({0, 45, 0});
    box->transform()->LocalScale({2, 1, 1});  // 4 long along its own x
    auto* sphere = s.Sphere("Ball", {0, 5, 0}, 1.0f);
    // Uneven scale does not make an ellipsoid: the largest factor, 3, sets the radius in every
    // direction, as the case along z shows.
    sphere->transform()->LocalScale({1, 3, 1});  // radius 3
    auto* capsule = s.Object("Pill", {0, 0, 10})->AddComponent<engine::CapsuleCollider>();
    capsule->Direction(0);  // along x, caps centred at x = +-0.5
    struct Case {
        const Collider* collider;
        Vec3 from, expected;
    };
    // Sine and cosine of 45 degrees. The box's local x axis points along (d, 0, -d), so a point 10
    // out on it comes back to the end face 2 out.
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {box, {10, 0, 0}, {10, 0, 0}},                              // inside: the point itself
        {box, {10, 5, 0}, {10, 1, 0}},                              // above the top face
        {box, {10 + 10 * d, 0, -10 * d}, {10 + 2 * d, 0, -2 * d}},  // along the stretched local x
        {sphere, {0, 5, 10}, {0, 5, 3}},
        {sphere, {0, 6, 0}, {0, 6, 0}},
        {capsule, {3, 0, 10}, {1, 0, 10}},           // beyond the cap
        {capsule, {0.2f, 4, 10}, {0.2f, 0.5f, 10}},  // beside the middle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collider->gameObject()->Name());
        ExpectNear(c.collider->ClosestPoint(c.from), c.expected);
    }
    const engine::Bounds b = capsule->Bounds();
    ExpectNear(b.center, {0, 0, 10});
    // Half the length along x is 0.5 to the cap's centre plus the 0.5 radius; the other two axes
    // have the radius alone.
    ExpectNear(b.extents, {1, 0.5f, 0.5f});
}

TEST(PhysicsColliderGeometry, TrianglesFaceOutwards) {
    Scene s;
    auto* box = s.Box("Box", {1, 2, 3}, {1, 2, 3});
    box->transform()->EulerAngles({10, 20, 30});
    auto* ball = s.Sphere("Ball", {-4, 0, 0}, 0.7f);
    auto* pill = s.Object("Pill", {0, 0, 8})->AddComponent<engine::CapsuleCollider>();
    pill->Direction(2);
    pill->transform()->EulerAngles({0, 30, 0});
    for (const Collider* c : std::initializer_list<const Collider*>{box, ball, pill}) {
        SCOPED_TRACE(c->gameObject()->Name());
        // With one vertex already there, indices must be offset by one; an index of 0 would point
        // at this far-off entry.
        std::vector<Vec3> vertices{{99, 99, 99}};  // appended after what is there
        std::vector<int> indices;
        c->AppendWorldTriangles(vertices, indices);
        ASSERT_EQ(indices.size() % 3, 0u);
        if (c == box) {
            // Six faces of two triangles with three corners each.
            EXPECT_EQ(indices.size(), 36u);
        }
        const Vec3 middle = c->Bounds().center;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            ASSERT_GT(indices[i], 0);
            const Vec3 a = vertices[std::size_t(indices[i])], b = vertices[std::size_t(indices[i + 1])],
                       cc = vertices[std::size_t(indices[i + 2])];
            // The cross product points to the side from which the corners run counter-clockwise.
            // These shapes are convex, so an outward normal has a positive dot product with the
            // line from the middle to the triangle's centroid.
            const Vec3 n = glm::cross(b - a, cc - a);
            EXPECT_GT(glm::dot(n, (a + b + cc) / 3.0f - middle), 0.0f) << "triangle " << i / 3;
        }
    }
}

}  // namespace
