// Spheres and capsules (the character mover, sphere overlaps) meet boxes,
// spheres and capsules in exact tests: checked on cases worked by hand and
// against Bullet's generic convex test on a fixed set of random pairs.
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <memory>

#include "PhysicsFixture.h"
#include "engine/physics/Geometry.h"

namespace physics_test {
namespace {

using engine::ColliderShape;
using engine::Quat;
using engine::physics_detail::PlacedShape;
using engine::physics_detail::RoundContact;
using engine::physics_detail::RoundSweep;

// Takes half sizes measured from the centre, so {0.5, 0.5, 0.5} is a cube of side 1 about its
// origin.
PlacedShape Box(const Vec3& origin, const Vec3& half, const Quat& rotation = engine::Identity()) {
    PlacedShape s;
    s.kind = ColliderShape::Kind::Box;
    s.origin = origin;
    s.rotation = rotation;
    s.halfExtents = half;
    return s;
}

// The core is a segment reaching halfSegment to either side of the origin along the chosen local
// axis (0 is x, 1 is y, 2 is z), and the surface lies radius away from it. A sphere keeps the
// default halfSegment of 0, which shrinks the core to its centre.
PlacedShape Round(ColliderShape::Kind kind, const Vec3& origin, float radius, float halfSegment = 0.0f,
                  const Quat& rotation = engine::Identity(), int axis = 1) {
    PlacedShape s;
    s.kind = kind;
    s.origin = origin;
    s.rotation = rotation;
    s.radius = radius;
    s.halfSegment = halfSegment;
    s.axis = axis;
    return s;
}

// Each row gives the core's two ends a and b, equal for a sphere, and the signed distance between
// surfaces, negative when they overlap. The normal points from the other shape towards the round
// one, so a sphere above a box expects up.
TEST(RoundContact, CasesWorkedByHand) {
    const Vec3 up(0, 1, 0), x(1, 0, 0);
    struct Case {
        const char* what;
        Vec3 a, b;
        float radius;
        PlacedShape other;
        float distance;
        Vec3 normal;
    };
    // How the expected distances come about: a sphere of radius 0.5 at height 0.9 has its lowest
    // point at 0.4, 0.1 below the top at 0.5, hence -0.1. Once the core itself is inside, the way
    // out counts as well: a centre at x 0.7 is 0.3 from the face at 1, and the radius of 0.1 makes
    // it -0.4. The box turned 45 degrees puts an edge at x = sqrt(0.5), about 0.707, so a core at
    // 1.0 with radius 0.4 overlaps it by about 0.107.
    const Case cases[] = {
        {"sphere resting into a box's top", {0, 0.9f, 0}, {0, 0.9f, 0}, 0.5f, Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}), -0.1f,
         up},
        {"sphere above a box", {0, 2, 0}, {0, 2, 0}, 0.5f, Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}), 1.0f, up},
        {"sphere centre inside, nearest the +x face", {0.7f, 0, 0}, {0.7f, 0, 0}, 0.1f, Box({0, 0, 0}, {1, 1, 1}),
         -0.4f, x},
        {"capsule lying across a box's top", {-2, 0.6f, 0}, {2, 0.6f, 0}, 0.2f, Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}),
         -0.1f, up},
        {"capsule core through a box: out by the thinnest side", {-2, 0, 0}, {2, 0, 0}, 0.1f,
         Box({0, 0, 0}, {0.5f, 0.3f, 0.4f}), -0.4f, up},
        {"capsule beside the edge of a box turned 45 degrees", {1.0f, -1, 0}, {1.0f, 1, 0}, 0.4f,
         Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, engine::Euler({0, 45, 0})), 1.0f - std::sqrt(0.5f) - 0.4f, x},
        {"capsule core ending just inside a box's face", {0, 0.45f, 0}, {0, 3, 0}, 0.3f,
         Box({0, 0, 0}, {1, 0.5f, 1}), -0.35f, up},
        {"sphere into a sphere", {0, 0, 0}, {0, 0, 0}, 0.5f,
         Round(ColliderShape::Kind::Sphere, {0, -0.8f, 0}, 0.5f), -0.2f, up},
        {"capsules crossing", {-1, 0, 0}, {1, 0, 0}, 0.2f,
         Round(ColliderShape::Kind::Capsule, {0, 0.3f, 0}, 0.2f, 1.0f, engine::Identity(), 2), -0.1f, -up},
        {"capsule end to a capsule's side", {0, 1, 0}, {0, 3, 0}, 0.25f,
         Round(ColliderShape::Kind::Capsule, {0, 0.5f, 0}, 0.25f, 1.0f, engine::Identity(), 0), 0.0f, up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float distance = 0.0f;
        Vec3 normal(0.0f), core(0.0f);
        // ASSERT rather than EXPECT, because the distance and normal mean nothing for a pair the
        // function declines.
        ASSERT_TRUE(RoundContact(c.a, c.b, c.radius, c.other, distance, normal, core));
        EXPECT_NEAR(distance, c.distance, 1e-5f);
        ExpectNear(normal, c.normal, 1e-5f);
    }
    float distance = 0.0f;
    Vec3 normal(0.0f), core(0.0f);
    // A mesh is not a shape the exact test handles: it must answer false, so that a caller can
    // tell this from a real distance.
    PlacedShape mesh;
    mesh.kind = ColliderShape::Kind::Mesh;
    EXPECT_FALSE(RoundContact({0, 0, 0}, {0, 1, 0}, 0.5f, mesh, distance, normal, core));
}

// The fraction is the share of delta travelled before touching. The falling sphere has its centre
// at 2 and touches when it is at 1.0 (top 0.5 plus radius 0.5), which is 1 of the 2 units, so 0.5.
// A shape that already touches counts as hit, at fraction 0, only if it moves into the surface;
// moving away or along it is no hit, so a mover resting on a floor can still slide.
TEST(RoundContact, SweepsWorkedByHand) {
    const PlacedShape box = Box({0, 0, 0}, {0.5f, 0.5f, 0.5f});
    struct Case {
        const char* what;
        Vec3 a, b;
        float radius;
        Vec3 delta;
        bool hit;
        float fraction;
        Vec3 normal, point;
    };
    const Case cases[] = {
        {"sphere falling onto the top", {0.2f, 2, 0}, {0.2f, 2, 0}, 0.5f, {0, -2, 0}, true, 0.5f, {0, 1, 0},
         {0.2f, 0.5f, 0}},
        {"capsule walking into the side", {-2, -0.5f, 0}, {-2, 0.5f, 0}, 0.5f, {2, 0, 0}, true, 0.5f, {-1, 0, 0},
         {-0.5f, -0.5f, 0}},
        {"sphere stopping short", {0, 2, 0}, {0, 2, 0}, 0.5f, {0, -0.9f, 0}, false, 0, {}, {}},
        {"sphere passing by", {2, 0, 0}, {2, 0, 0}, 0.5f, {0, 0, 3}, false, 0, {}, {}},
        {"touching and moving away", {0, 1, 0}, {0, 1, 0}, 0.5f, {0, 1, 0}, false, 0, {}, {}},
        {"touching and moving along", {0, 1, 0}, {0, 1, 0}, 0.5f, {3, 0, 0}, false, 0, {}, {}},
        {"touching and pressing in", {0, 1, 0}, {0, 1, 0}, 0.5f, {0, -1, 0}, true, 0, {0, 1, 0}, {0, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float fraction = -1.0f;
        Vec3 normal(0.0f), point(0.0f);
        const bool hit = RoundSweep(c.a, c.b, c.radius, c.delta, box, 1.0f, fraction, normal, point);
        // ASSERT stops here on a mismatch, since the checks below need the outputs of a real hit.
        // Rows without a hit leave their normal and point empty, and the loop skips them.
        ASSERT_EQ(hit, c.hit);
        if (!hit) continue;
        // Both fractions are scaled by the path's length, so the tolerance is a distance and means
        // the same for short and long sweeps.
        EXPECT_NEAR(fraction * glm::length(c.delta), c.fraction * glm::length(c.delta), 2e-3f);
        ExpectNear(normal, c.normal, 1e-3f);
        ExpectNear(point, c.point, 2e-3f);
    }
    float fraction = 0.0f;
    Vec3 normal(0.0f), point(0.0f);
    // The falling sphere again, which touches at 0.5 of its path, now with a limit of 0.4.
    EXPECT_FALSE(RoundSweep({0.2f, 2, 0}, {0.2f, 2, 0}, 0.5f, {0, -2, 0}, box, 0.4f, fraction, normal, point))
        << "a hit beyond the limit is no hit";
}

// A fixed sequence of fractions in [0, 1), and rotations made of them.
struct Draws {
    unsigned state;
    float Next() {
        // Unsigned arithmetic wraps, which serves as the generator's modulus. The same seed
        // therefore repeats the same draws on every run, and a failing pair can be found again by
        // its number.
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones in a generator of this kind. The 24 bits
        // left fit a float exactly, so the largest result is 1 - 2^-24 and rounding can't bring it
        // up to 1.
        return float(state >> 8) / float(1u << 24);
    }
    Quat Rotation() {
        // Separate variables fix the order in which the three angles are drawn.
        const float x = Next(), y = Next(), z = Next();
        return engine::Euler({360.0f * x, 360.0f * y, 360.0f * z});
    }
};

// Bullet's own answer for the pair: the deepest point within its contact
// threshold, false when it reports none.
struct Generic {
    // Order matters: the dispatcher holds a pointer to the configuration, and the world holds
    // pointers to all three members above it. Members are built from the top down and destroyed in
    // reverse, so each one outlives its users.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    // Bullet calls this once per contact point; it keeps the point with the smallest distance,
    // which is the deepest.
    struct Deepest final : btCollisionWorld::ContactResultCallback {
        explicit Deepest(const btCollisionObject& s) : self(s) {}
        btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // The found flag lets the first point in whatever its distance; compared with the
            // initial 0 alone, a point at a small positive distance would be lost.
            if (found && p.getDistance() >= distance) return 0;
            found = true;
            distance = float(p.getDistance());
            // Bullet's normal points from its second object towards its first, and it may hand
            // over the pair in either order. Flipping it when self is not the first makes it point
            // towards the round shape, as RoundContact's does.
            const btVector3 n = a->getCollisionObject() == &self ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
            normal = Vec3(n.x(), n.y(), n.z());
            return 0;
        }
        const btCollisionObject& self;
        bool found = false;
        float distance = 0.0f;
        Vec3 normal{0.0f};
    };

    // Bullet's objects don't own their shapes, so the caller must keep the returned pointer alive
    // for as long as an object uses it.
    static std::unique_ptr<btCollisionShape> ShapeOf(const PlacedShape& s) {
        switch (s.kind) {
            case ColliderShape::Kind::Box:
                return std::make_unique<btBoxShape>(btVector3(s.halfExtents.x, s.halfExtents.y, s.halfExtents.z));
            case ColliderShape::Kind::Sphere:
                return std::make_unique<btSphereShape>(s.radius);
            default:
                // Bullet wants the full distance between the two cap centres, hence twice the half
                // segment, and lays this capsule along y. Shapes passed here must therefore keep
                // Round's default axis and be turned by their rotation. Every kind other than box
                // and sphere ends up here too.
                return std::make_unique<btCapsuleShape>(s.radius, 2.0f * s.halfSegment);  // axis 1
        }
    }
    static btTransform At(const PlacedShape& s) {
        return btTransform(btQuaternion(s.rotation.x, s.rotation.y, s.rotation.z, s.rotation.w),
                           btVector3(s.origin.x, s.origin.y, s.origin.z));
    }

    // Keeps the earliest hit of a sweep. The fraction has to be stored in the base class's field,
    // because hasHit() reads it there: it starts at 1, and anything below 1 counts as a hit.
    struct First final : btCollisionWorld::ConvexResultCallback {
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
            if (r.m_hitFraction < m_closestHitFraction) m_closestHitFraction = r.m_hitFraction;
            return m_closestHitFraction;
        }
    };

    // Sweeps without turning: only the origin differs between start and end. With no hit, fraction
    // comes back as 1.
    bool Sweep(const PlacedShape& round, const Vec3& delta, const PlacedShape& other, float& fraction) {
        // Declared before the collision object, so the shapes are destroyed after the object that
        // points at them.
        const auto roundShape = ShapeOf(round), otherShape = ShapeOf(other);
        btCollisionObject b;
        b.setCollisionShape(otherShape.get());
        b.setWorldTransform(At(other));
        PlacedShape to = round;
        to.origin += delta;
        First result;
        // The cast is valid because everything ShapeOf makes is convex. The query is static and
        // needs neither the world nor the object to be added to it.
        btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(roundShape.get()), At(round), At(to), &b,
                                            otherShape.get(), At(other), result, 0);
        fraction = float(result.m_closestHitFraction);
        return result.hasHit();
    }

    // The two objects are tested directly and never added to the world, so no pair affects the
    // next one. When nothing is reported, distance and normal are zero and only the return value
    // tells this from an exact touch.
    bool Contact(const PlacedShape& round, const PlacedShape& other, float& distance, Vec3& normal) {
        const auto roundShape = ShapeOf(round), otherShape = ShapeOf(other);
        btCollisionObject a, b;
        a.setCollisionShape(roundShape.get());
        a.setWorldTransform(At(round));
        b.setCollisionShape(otherShape.get());
        b.setWorldTransform(At(other));
        Deepest result(a);
        world.contactPairTest(&a, &b, result);
        distance = result.distance;
        normal = result.normal;
        return result.found;
    }
};

// Compares 3000 pairs in three bands of exact distance. More than 2 cm apart, Bullet must report
// nothing or at most a shallow contact; between that and 3 cm deep, its margins make the answer
// uncertain and the pair is skipped; deeper than that, both must agree and the push must separate
// the shapes.
TEST(RoundContact, AgreesWithTheGenericTestAndItsPushSeparates) {
    Draws draws{77u};
    auto next = [&draws] { return draws.Next(); };
    auto rotation = [&draws] { return draws.Rotation(); };
    Generic generic;
    int deep = 0;
    // The round shape goes by k % 3 and the other by k % 4. As 3 and 4 share no factor, each
    // combination turns up within every 12 pairs: a third of the round shapes are spheres, and
    // half of the others are boxes.
    for (int k = 0; k < 3000; ++k) {
        SCOPED_TRACE(testing::Message() << "pair " << k);
        const PlacedShape round =
            k % 3 == 0 ? Round(ColliderShape::Kind::Sphere, Vec3(0.0f), 0.1f + 0.4f * next())
                       : Round(ColliderShape::Kind::Capsule, Vec3(0.0f), 0.1f + 0.4f * next(), 0.9f * next(), rotation());
        const Vec3 at(1.6f * next() - 0.8f, 1.6f * next() - 0.8f, 1.6f * next() - 0.8f);
        PlacedShape other;
        switch (k % 4) {
            case 3:
                other = Round(ColliderShape::Kind::Capsule, at, 0.1f + 0.3f * next(), 0.6f * next(), rotation());
                break;
            case 2:
                other = Round(ColliderShape::Kind::Sphere, at, 0.1f + 0.4f * next());
                break;
            default:
                other = Box(at, {0.1f + 0.5f * next(), 0.1f + 0.5f * next(), 0.1f + 0.5f * next()}, rotation());
                break;
        }
        // Half the core, turned into world space; the ends lie this far to either side of the
        // origin. For a sphere it is zero and both ends meet at the centre.
        const Vec3 axis = round.rotation * Vec3(0, round.halfSegment, 0);
        float distance = 0.0f;
        Vec3 normal(0.0f), core(0.0f);
        ASSERT_TRUE(
            RoundContact(round.origin - axis, round.origin + axis, round.radius, other, distance, normal, core));
        float reference = 0.0f;
        Vec3 referenceNormal(0.0f);
        const bool found = generic.Contact(round, other, reference, referenceNormal);
        // Bullet rounds a box's edges and corners by its margin (4 cm, so up
        // to 3 cm shallower at a corner) and reports contacts within 2 cm.
        if (distance > 0.02f) {
            EXPECT_TRUE(!found || reference > -0.02f) << "generic " << reference << ", exact " << distance;
            continue;
        }
        if (distance > -0.03f) continue;
        ++deep;
        ASSERT_TRUE(found) << "exact " << distance;
        EXPECT_NEAR(distance, reference, 0.03f);
        // Pushed out along its normal by its depth, the round shape is clear.
        PlacedShape moved = round;
        // The distance is negative here, so negating it gives a push along the normal: at -0.1
        // with the normal up, the shape rises by 0.1.
        moved.origin += normal * -distance;
        float after = 0.0f;
        Vec3 ignored(0.0f);
        // No contact at all also counts as separated; one that is reported may be at most 2 cm
        // deep, which leaves room for Bullet's margins.
        if (generic.Contact(moved, other, after, ignored)) {
            EXPECT_GT(after, -0.02f);
        }
    }
    EXPECT_GT(deep, 1000) << "too few overlapping pairs to tell anything";
}

TEST(RoundContact, SweepsAgreeWithTheGenericSweep) {
    Draws draws{91u};
    auto next = [&draws] { return draws.Next(); };
    auto rotation = [&draws] { return draws.Rotation(); };
    Generic generic;
    int hits = 0, agree = 0;
    for (int k = 0; k < 3000; ++k) {
        SCOPED_TRACE(testing::Message() << "sweep " << k);
        // Starts at x between -2 and -1.5 and moves 3 to 4 units along x, past the other shape at
        // the origin. The sideways drift of up to 0.8 in y and z makes some of the sweeps miss.
        const PlacedShape round = Round(ColliderShape::Kind::Capsule, Vec3(-2.0f + 0.5f * next(), 0.0f, 0.0f),
                                        0.2f + 0.3f * next(), 0.8f * next(), rotation());
        const Vec3 delta(3.0f + next(), 1.6f * next() - 0.8f, 1.6f * next() - 0.8f);
        PlacedShape other;
        switch (k % 3) {
            case 2:
                other = Round(ColliderShape::Kind::Capsule, Vec3(0.0f), 0.1f + 0.3f * next(), 0.6f * next(), rotation());
                break;
            case 1:
                other = Round(ColliderShape::Kind::Sphere, Vec3(0.0f), 0.1f + 0.4f * next());
                break;
            default:
                other = Box(Vec3(0.0f), {0.1f + 0.4f * next(), 0.1f + 0.4f * next(), 0.1f + 0.4f * next()}, rotation());
                break;
        }
        const Vec3 axis = round.rotation * Vec3(0, round.halfSegment, 0);
        const Vec3 a = round.origin - axis, b = round.origin + axis;
        float start = 0.0f;
        Vec3 n(0.0f), core(0.0f);
        ASSERT_TRUE(RoundContact(a, b, round.radius, other, start, n, core));
        if (start < 0.05f) continue;  // starts touching: the two treat overlaps differently
        float exact = 0.0f, reference = 0.0f;
        Vec3 normal(0.0f), point(0.0f);
        const bool e = RoundSweep(a, b, round.radius, delta, other, 1.0f, exact, normal, point);
        const bool g = generic.Sweep(round, delta, other, reference);
        const float length = glm::length(delta);
        if (e) {
            // Where it stops it touches, on the point it names, facing the way it came.
            float gap = 0.0f;
            // The gap at the reported fraction must lie between 0 and 2 mm: the sweep may stop a
            // hair early but not inside the other shape.
            ASSERT_TRUE(RoundContact(a + delta * exact, b + delta * exact, round.radius, other, gap, n, core));
            EXPECT_GE(gap, 0.0f);
            EXPECT_LE(gap, 2e-3f);
            EXPECT_LT(glm::dot(normal, delta), 0.0f);
            EXPECT_LT(glm::length(engine::physics_detail::ClosestPoint(other, point) - point), 3e-3f);
        }
        if (e != g) {
            // Only a graze: the path comes within the generic test's margins.
            float nearest = 1e9f;
            // Measures the gap at 201 evenly spaced places on the path. The path is at most about
            // 4.2 units long, so neighbouring samples are some 2 cm apart at worst.
            for (int i = 0; i <= 200; ++i) {
                float gap = 0.0f;
                const float t = float(i) / 200.0f;
                ASSERT_TRUE(RoundContact(a + delta * t, b + delta * t, round.radius, other, gap, n, core));
                nearest = std::min(nearest, gap);
            }
            EXPECT_LT(nearest, 0.03f) << "exact " << e << ", generic " << g;
            continue;
        }
        // Both tests agree by now, so this passes over the sweeps that miss in both.
        if (!e) continue;
        ++hits;
        // Adds 1 when the two stopping places are less than 3 cm apart along the path.
        agree += std::abs(exact - reference) * length < 0.03f;
    }
    EXPECT_GT(hits, 800);
    // Up to 2 percent of the hits may stop elsewhere. Multiplying before dividing keeps the
    // integer arithmetic close: 850 hits need 833 to agree.
    EXPECT_GE(agree, hits * 98 / 100);
}

}  // namespace
}  // namespace physics_test
