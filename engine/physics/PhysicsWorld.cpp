/*
 * Puts the public physics service in front of WorldImpl, which holds the Bullet world. Queries
 * turn their layer mask and trigger choice into one filter and pass it on. The frame hooks drive
 * the rest: BeforeUpdate steps the simulation, and the two later hooks mark the transforms as
 * unsynced.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cassert>

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

using physics_detail::ToBt;
using physics_detail::ToVec;

PhysicsWorld::PhysicsWorld(Runtime& runtime) : impl_(std::make_unique<physics_detail::WorldImpl>(runtime)) {}

// Defaulted here because unique_ptr needs the complete WorldImpl to delete it, and the header only
// declares that type.
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::Gravity() const { return ToVec(impl_->world.getGravity()); }

void PhysicsWorld::Gravity(const Vec3& gravity) {
    impl_->world.setGravity(ToBt(gravity));  // bodies that use gravity take it on
    // A sleeping body would hang in place under the new gravity until something touched it.
    for (const auto& b : impl_->bodies) b->Rb().activate(true);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    assert(a >= 0 && a < 32 && b >= 0 && b < 32 && "layers are 0 ... 31");
    // An unchanged setting returns early, which spares the next sync from re-adding the whole
    // world.
    if (a < 0 || a >= 32 || b < 0 || b >= 32 || GetIgnoreLayerCollision(a, b) == ignore) return;
    auto& c = impl_->collides;
    if (ignore) {
        // The matrix stays symmetric: for layers 3 and 5, bit 5 of row 3 and bit 3 of row 5 change
        // together.
        c[std::size_t(a)] &= ~(1u << b);
        c[std::size_t(b)] &= ~(1u << a);
    } else {
        c[std::size_t(a)] |= 1u << b;
        c[std::size_t(b)] |= 1u << a;
    }
    // Bullet asks the pair filter when a pair forms, so existing pairs need the refilter in
    // SyncSimulated.
    impl_->refilter = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    assert(a >= 0 && a < 32 && b >= 0 && b < 32 && "layers are 0 ... 31");
    // A layer out of range counts as ignored.
    return a < 0 || a >= 32 || b < 0 || b >= 32 || !impl_->Collides(a, b);
}

bool PhysicsWorld::QueriesHitTriggers() const { return impl_->queriesHitTriggers; }

void PhysicsWorld::QueriesHitTriggers(bool hit) { impl_->queriesHitTriggers = hit; }

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggers triggers) {
    return impl_->Raycast(origin, direction, maxDistance, impl_->Filter(layerMask, triggers), &hit, nullptr);
}

int PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, std::vector<RaycastHit>& hits,
                             float maxDistance, int layerMask, QueryTriggers triggers) {
    impl_->Raycast(origin, direction, maxDistance, impl_->Filter(layerMask, triggers), nullptr, &hits);
    return int(hits.size());
}

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                              float maxDistance, int layerMask, QueryTriggers triggers) {
    return impl_->SphereCast(origin, radius, direction, maxDistance, impl_->Filter(layerMask, triggers), hit);
}

int PhysicsWorld::OverlapSphere(const Vec3& center, float radius, int layerMask, std::vector<Collider*>& out,
                                QueryTriggers triggers) {
    return impl_->OverlapSphere(center, radius, impl_->Filter(layerMask, triggers), out);
}

void PhysicsWorld::SyncTransforms() { impl_->SyncAll(); }

void PhysicsWorld::BeforeUpdate(const Time& time) { impl_->Advance(time); }

void PhysicsWorld::AfterUpdate(const Time&) { impl_->synced = false; }

void PhysicsWorld::AfterLateUpdate(const Time&) { impl_->synced = false; }

}  // namespace engine
