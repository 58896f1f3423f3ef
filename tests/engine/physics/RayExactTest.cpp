// Boxes, spheres and capsules answer rays with exact tests: checked against
// the first surface found by tracing each shape's distance, and against
// Bullet's generic convex test that answered before (the world's reference
// mode) on the same fixed set of rays.
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace physics_test {
namespace {

using engine::RaycastHit;

// Shapes of every kind, rotated, scaled and crowded so that rays pass near
// edges and caps and often cross several on the way.
struct Shapes : Scene {
    Shapes() {
        Floor();
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 6; ++j) {
                const Vec3 at(-7.5f + 3.0f * float(i), 1.0f + 0.3f * float((i + j) % 3), -7.5f + 3.0f * float(j));
                engine::GameObject* o = Object("Shape", at, (i + j) % 2);
                o->transform()->EulerAngles({float(i * 17 % 60), float(j * 29 % 180), float((i + j) * 11 % 45)});
                switch ((i * 5 + j) % 4) {
                    case 0:
                        o->AddComponent<engine::BoxCollider>()->Size({1.2f, 0.4f + 0.2f * float(j), 0.8f});
                        break;
                    case 1:
                        o->AddComponent<engine::SphereCollider>()->Radius(0.3f + 0.1f * float(i));
                        break;
                    case 2: {
                        auto* c = o->AddComponent<engine::CapsuleCollider>();
                        c->Radius(0.25f + 0.05f * float(j));
                        c->Height(1.0f + 0.3f * float(i));
                        c->Direction((i + j) % 3);
                        break;
                    }
                    default:
                        o->transform()->LocalScale({1.5f, 0.5f, 2.0f});
                        o->AddComponent<engine::BoxCollider>()->Size({0.8f, 0.8f, 0.8f});
                        break;
                }
            }
        }
        world.SyncTransforms();
    }
};

struct Ray {
    Vec3 origin, direction;
};

std::vector<Ray> FixedRays() {
    unsigned state = 2024u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24);
    };
    std::vector<Ray> rays;
    for (int k = 0; k < 3000; ++k) {
        const Vec3 origin(-10.0f + 20.0f * next(), 0.2f + 3.0f * next(), -10.0f + 20.0f * next());
        const Vec3 through(-8.0f + 16.0f * next(), 0.5f + 1.5f * next(), -8.0f + 16.0f * next());
        rays.push_back({origin, through - origin});
    }
    return rays;
}

const engine::physics_detail::PlacedShape& PlacedOf(Shapes& s, const engine::Collider& collider) {
    for (const auto& slot : s.world.Impl().colliders)
        if (slot->collider == &collider) return slot->placed;
    static const engine::physics_detail::PlacedShape none;
    ADD_FAILURE() << "the collider is not in the world";
    return none;
}

// The first point of the ray inside any collider on the mask, found by
// sphere tracing each shape's distance from outside; -1 for none, -2 when a
// grazing ray did not settle.
float Traced(const Shapes& s, const Ray& ray, int mask, const engine::Collider*& who) {
    const Vec3 d = glm::normalize(ray.direction);
    float first = -1.0f;
    for (const auto& slot : s.world.Impl().colliders) {
        if (!((mask >> slot->layer) & 1)) continue;
        float t = 0.0f;
        int steps = 0;
        for (; steps < 2000 && t < 30.0f; ++steps) {
            const Vec3 p = ray.origin + d * t;
            const float gap = glm::length(engine::physics_detail::ClosestPoint(slot->placed, p) - p);
            if (gap < 1e-5f) break;
            t += gap;
        }
        if (steps == 2000) return -2.0f;
        if (t < 30.0f && steps > 0 && (first < 0.0f || t < first)) {
            first = t;
            who = slot->collider;
        }
    }
    return first;
}

TEST(PhysicsRayExact, FindsTheFirstSurfaceOnAFixedSetOfRays) {
    Shapes s;
    const std::vector<Ray> rays = FixedRays();
    int hits = 0;
    for (const int mask : {engine::kAllLayers, 1 << 1}) {
        for (std::size_t k = 0; k < rays.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "ray " << k << " mask " << mask);
            const engine::Collider* who = nullptr;
            const float truth = Traced(s, rays[k], mask, who);
            if (truth == -2.0f) continue;
            RaycastHit hit;
            const bool found = s.world.Raycast(rays[k].origin, rays[k].direction, hit, 30.0f, mask);
            ASSERT_EQ(found, truth >= 0.0f) << "traced " << truth << ", exact " << hit.distance;
            if (!found) continue;
            ++hits;
            EXPECT_NEAR(hit.distance, truth, 1e-3f);
            if (std::abs(hit.distance - truth) < 1e-3f && hit.collider != who) continue;  // a tie
            EXPECT_EQ(hit.collider, who);
            // The normal points out of the collider: a step along it leaves the shape.
            const engine::physics_detail::PlacedShape& placed = PlacedOf(s, *hit.collider);
            const Vec3 outside = hit.point + hit.normal * 1e-3f, inside = hit.point - hit.normal * 1e-3f;
            EXPECT_GT(glm::length(engine::physics_detail::ClosestPoint(placed, outside) - outside), 5e-4f);
            EXPECT_LT(glm::length(engine::physics_detail::ClosestPoint(placed, inside) - inside), 1e-6f);
        }
    }
    EXPECT_GT(hits, 2000) << "too few hits to tell anything";
}

// Bullet's generic test stops up to about a centimetre short of the surface,
// may take a neighbouring face's normal near an edge, and reports some rays
// that pass close by (or, on long rays, far from any shape) as hits. Every
// hit it finds on a shape's surface the exact test finds too, no later, unless
// it was a graze; nearly always on the same collider at the same point.
TEST(PhysicsRayExact, AgreesWithTheGenericTestWithinItsTolerance) {
    Shapes s;
    auto& impl = s.world.Impl();
    const std::vector<Ray> rays = FixedRays();
    int genericHits = 0, same = 0, sameNormal = 0;
    for (std::size_t k = 0; k < rays.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "ray " << k);
        RaycastHit exact, generic;
        impl.exactShapes = false;
        const bool b = s.world.Raycast(rays[k].origin, rays[k].direction, generic, 30.0f);
        impl.exactShapes = true;
        const bool a = s.world.Raycast(rays[k].origin, rays[k].direction, exact, 30.0f);
        // It sees nothing within its tolerance of the ray's start.
        if (a && exact.distance < 0.02f) continue;
        if (!b) {
            EXPECT_FALSE(a) << "a hit the generic test missed, at " << exact.distance;
            continue;
        }
        ++genericHits;
        const Vec3 near = engine::physics_detail::ClosestPoint(PlacedOf(s, *generic.collider), generic.point);
        if (glm::length(near - generic.point) > 0.015f) continue;  // off every surface
        if (a) {
            EXPECT_GT(exact.distance, generic.distance - 0.015f);
        }
        if (!a || exact.collider != generic.collider || exact.distance > generic.distance + 0.02f) continue;
        ++same;
        ExpectNear(exact.point, generic.point, 0.02f);
        sameNormal += glm::dot(exact.normal, generic.normal) > 0.99f;
    }
    EXPECT_GT(genericHits, 1000);
    EXPECT_GE(same, genericHits * 95 / 100);
    EXPECT_GE(sameNormal, same * 97 / 100);
}

TEST(PhysicsRayExact, AllHitsAreEachColliderOnceNearestFirstOnItsSurface) {
    Shapes s;
    const std::vector<Ray> rays = FixedRays();
    std::vector<RaycastHit> all;
    int several = 0;
    for (std::size_t k = 0; k < rays.size(); k += 5) {
        SCOPED_TRACE(testing::Message() << "ray " << k);
        RaycastHit nearest;
        const bool hit = s.world.Raycast(rays[k].origin, rays[k].direction, nearest, 30.0f);
        const int count = s.world.RaycastAll(rays[k].origin, rays[k].direction, all, 30.0f);
        ASSERT_EQ(count, int(all.size()));
        ASSERT_EQ(count > 0, hit);
        if (!hit) continue;
        EXPECT_EQ(all.front().collider, nearest.collider);
        EXPECT_FLOAT_EQ(all.front().distance, nearest.distance);
        several += all.size() > 1;
        for (std::size_t h = 0; h < all.size(); ++h) {
            if (h > 0) {
                EXPECT_LE(all[h - 1].distance, all[h].distance);
            }
            for (std::size_t o = 0; o < h; ++o) EXPECT_NE(all[o].collider, all[h].collider);
            const Vec3 near = engine::physics_detail::ClosestPoint(PlacedOf(s, *all[h].collider), all[h].point);
            EXPECT_LT(glm::length(near - all[h].point), 1e-3f);
        }
    }
    EXPECT_GT(several, 50);
}

}  // namespace
}  // namespace physics_test
