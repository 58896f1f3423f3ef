#pragma once
// The physics service: simulation, layers and queries.
//
// The simulation advances in fixed steps of kStep seconds of scaled time (at
// time scale 0 nothing moves), at most kMaxSubSteps per frame, before the
// frame's Updates. After each step dynamic bodies write their pose to their
// transforms, then contact callbacks run; they may enable, disable and destroy
// objects. A collider that leaves the world (disabled, deactivated, destroyed)
// while inside a trigger reports OnTriggerExit at once on both sides.
//
// Layers 0-31 all collide with each other until IgnoreLayerCollision says
// otherwise; the matrix applies to contacts, triggers and character moves, not
// to queries, which take a layer mask instead.
//
// Queries see colliders moved through the physics API at once (bodies,
// character movers, collider setters). Transforms that game code sets directly
// are picked up at each phase of the frame (before the step, after Update,
// after LateUpdate); call SyncTransforms() to query against a transform moved
// in the same phase.
#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Runtime;
class Collider;
namespace physics_detail {
struct WorldImpl;
}

class PhysicsWorld final : public Subsystem {
public:
    static constexpr float kStep = 1.0f / 50.0f;
    static constexpr int kMaxSubSteps = 4;  // a longer frame drops the rest

    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;

    [[nodiscard]] Vec3 Gravity() const;  // m/s^2, (0, -9.81, 0) at first
    void Gravity(const Vec3& gravity);

    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    [[nodiscard]] bool GetIgnoreLayerCollision(int a, int b) const;
    [[nodiscard]] bool QueriesHitTriggers() const;
    void QueriesHitTriggers(bool hit);

    // The nearest collider on `layerMask` along the ray. `direction` need not
    // be unit length; a zero direction finds nothing. A ray that starts inside
    // a collider does not hit that collider.
    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfiniteDistance,
                 int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Default);
    // Every collider along the ray, once each, nearest first, into `hits`
    // (cleared first). Returns the count.
    int RaycastAll(const Vec3& origin, const Vec3& direction, std::vector<RaycastHit>& hits,
                   float maxDistance = kInfiniteDistance, int layerMask = kAllLayers,
                   QueryTriggers triggers = QueryTriggers::Default);
    // A sphere of `radius` swept along the ray; a collider the sphere already
    // overlaps and moves into is hit at distance 0.
    bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                    float maxDistance = kInfiniteDistance, int layerMask = kAllLayers,
                    QueryTriggers triggers = QueryTriggers::Default);
    // The colliders on `layerMask` that touch or lie inside the sphere, once
    // each, into `out` (cleared first). Returns the count.
    int OverlapSphere(const Vec3& center, float radius, int layerMask, std::vector<Collider*>& out,
                      QueryTriggers triggers = QueryTriggers::Default);

    // Brings every collider up to date with its transform now.
    void SyncTransforms();

    void BeforeUpdate(const Time& time) override;
    void AfterUpdate(const Time& time) override;
    void AfterLateUpdate(const Time& time) override;

    // The library side, for the physics components only (its type is private
    // to engine/physics).
    [[nodiscard]] physics_detail::WorldImpl& Impl() { return *impl_; }

private:
    std::unique_ptr<physics_detail::WorldImpl> impl_;
};

}  // namespace engine
