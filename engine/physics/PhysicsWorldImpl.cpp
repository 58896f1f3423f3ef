// The Bullet side of the physics world.
//   placement   colliders and bodies into Bullet objects, owners, compounds
//   sync        transforms (and layers, shapes) into Bullet
//   stepping    fixed steps, pose write-back, contacts and their callbacks
//   queries     rays, sphere sweeps, overlap spheres, the character mover's tools
#include "engine/physics/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {

namespace {

// Bullet multiplies the friction of the two sides by default, so a contact between two of our
// objects gets 0.6 * 0.6 = 0.36.
constexpr float kFriction = 0.6f;
// Bullet takes a mass of 0 as static, so a dynamic body's mass is held at or above this value.
constexpr float kMinMass = 1e-4f;
constexpr float kMaxQueryDistance = 10000.0f;  // longer rays lose all precision
// Slack of a query-only collider's broadphase box: wider boxes change less
// often but give every ray more candidates (3 cm keeps nearly all of the
// first and little of the second).
constexpr float kLooseBox = 0.03f;
constexpr float kNearSlack = 0.5f;      // margin of the mover's surroundings synced at once
constexpr float kContactSlack = 0.05f;  // beyond Bullet's contact threshold and the smallest extent
constexpr float kPushSlop = 1e-4f;      // penetration the mover tolerates
// Absorbs rounding in the summed frame times, so that a frame lasting exactly one step is not put
// off to the next frame.
constexpr double kStepEpsilon = 1e-7;

btTransform At(const Vec3& origin) { return btTransform(btQuaternion::getIdentity(), ToBt(origin)); }
btTransform At(const PlacedShape& s) { return btTransform(ToBt(s.rotation), ToBt(s.origin)); }

// Per-step velocity factor (1 - drag * step) as Bullet's damping, which it
// applies as (1 - damping) ^ seconds.
float Damping(float drag) {
    // With drag 0.5 and a step of 0.02 s, keep is 0.99 and 0.99 ^ 50 is about 0.605, so the
    // damping is about 0.395. Bullet's (1 - 0.395) ^ 0.02 then gives 0.99 per step again. Drag of
    // 50 or more gives damping 1, a full stop; negative drag is clamped to 0.
    const double keep = std::max(0.0, 1.0 - double(drag) * PhysicsWorld::kStep);
    return float(std::clamp(1.0 - std::pow(keep, 1.0 / PhysicsWorld::kStep), 0.0, 1.0));
}

Proxy* ProxyOfHandle(const btBroadphaseProxy* p) {
    return WorldImpl::ProxyOf(static_cast<const btCollisionObject*>(p->m_clientObject));
}

Vec3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    // Bullet may report a normal in the object's own axes; the basis turns it into world axes.
    return glm::normalize(ToVec(inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal));
}

// Rays: the nearest accepted hit, or every accepted collider once. Bullet's
// generic tests report through addSingleResult, the exact ones through Offer.
struct RayCallback final : btCollisionWorld::RayResultCallback {
    RayCallback(WorldImpl& w, const QueryFilter& f, bool collectAll) : world(w), filter(f), all(collectAll) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound, Bullet passes the child number through m_triangleIndex. For a mesh the
        // field holds a real triangle number, which does no harm because SlotAt answers with the
        // single collider before it looks at the index.
        ColliderSlot* s =
            WorldImpl::SlotAt(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (s)
            Offer(*s, float(r.m_hitFraction), WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace));
        return m_closestHitFraction;
    }
    // When collecting, m_closestHitFraction is left at its start value, so a near hit does not cut
    // off the colliders behind it.
    void Offer(ColliderSlot& s, float fraction, const Vec3& n) {
        if (!filter.Accepts(s)) return;
        if (all) {
            // A stamp from an older query means the collider is new to this one. Otherwise s.found
            // leads to its entry, which is replaced when another triangle or child was hit nearer.
            if (s.stamp != world.stamp) {
                s.stamp = world.stamp;
                s.found = int(world.found.size());
                world.found.push_back({&s, fraction, n});
            } else if (fraction < world.found[std::size_t(s.found)].fraction) {
                world.found[std::size_t(s.found)] = {&s, fraction, n};
            }
            return;
        }
        if (fraction < m_closestHitFraction) {
            m_closestHitFraction = fraction;
            best = &s;
            normal = n;
        }
    }
    WorldImpl& world;
    QueryFilter filter;
    bool all;
    ColliderSlot* best = nullptr;
    Vec3 normal{0.0f};
};

// Sweeps: the nearest hit that `Accept` takes. Hits on surfaces the sweep
// moves along or away from are skipped when `direction` is set, so a shape
// resting against a wall can slide along it.
template <class Accept>
struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    SweepCallback(Accept a, const Vec3& dir) : accept(a), direction(dir) {}
    // A coarse test of the whole object. A body with several parts passes or fails as one here,
    // and addSingleResult then asks again for the part that was hit.
    bool needsCollision(btBroadphaseProxy* p) const override {
        const Proxy* x = ProxyOfHandle(p);
        return x && accept(*x);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ColliderSlot* s =
            WorldImpl::SlotAt(r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (!s || !accept(*s)) return m_closestHitFraction;
        Offer(*s, r.m_hitFraction, WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace),
              ToVec(r.m_hitPointLocal));  // world space, whatever the name says
        return m_closestHitFraction;
    }
    void Offer(ColliderSlot& s, btScalar fraction, const Vec3& n, const Vec3& at) {
        // For a move along (1, 0, 0), a floor with normal (0, 1, 0) gives 0 and is skipped, while
        // a wall facing the move gives -1 and counts. A zero direction always gives 0, so the
        // second condition is what lets SphereCast keep its hits.
        if (glm::dot(n, direction) > -1e-3f && direction != Vec3(0.0f)) return;
        if (fraction < m_closestHitFraction) {
            m_closestHitFraction = fraction;
            best = &s;
            normal = n;
            point = at;
        }
    }
    Accept accept;
    Vec3 direction;
    ColliderSlot* best = nullptr;
    Vec3 normal{0.0f};
    Vec3 point{0.0f};
};

// The two overloads serve the two stages of a query: the Proxy form judges a whole Bullet object,
// the slot form one collider in it.
struct QueryAccept {
    QueryFilter filter;
    bool operator()(const Proxy& p) const { return filter.Accepts(p); }
    bool operator()(const ColliderSlot& s) const { return filter.Accepts(s); }
};

struct MoverAccept {
    const WorldImpl* world;
    const ColliderSlot* mover;
    bool solidOnly;  // also skip dynamic bodies (the push-out leaves them to Bullet)
    // The dynamic test is needed in this overload alone, since ContactTest asks it about the
    // object before it asks about the object's parts.
    bool operator()(const Proxy& p) const { return world->MoverAccepts(*mover, p) && !(solidOnly && p.dynamic); }
    bool operator()(const ColliderSlot& s) const { return world->MoverAccepts(*mover, s); }
};

// The deepest point between the two wrapped shapes, the normal pointing from
// the second towards the first.
class DeepestPoint final : public btManifoldResult {
public:
    DeepestPoint(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second)
        : btManifoldResult(first, second) {}
    // Replaces the base method without calling it, so no point is stored in a manifold. A smaller
    // distance is a deeper overlap, with negative values for penetration.
    void addContactPoint(const btVector3& normalOnB, const btVector3&, btScalar depth) override {
        if (depth >= distance) return;
        // Bullet's normal points at the manifold's first object, which may be either.
        const bool swapped = m_manifoldPtr && m_manifoldPtr->getBody0() != m_body0Wrap->getCollisionObject();
        distance = float(depth);
        normal = ToVec(swapped ? -normalOnB : normalOnB);
        found = true;
    }
    bool found = false;
    float distance = BT_LARGE_FLOAT;
    Vec3 normal{0.0f};
};

}  // namespace

// A sphere's or capsule's core segment and radius in the world.
struct Round {
    // For a sphere both ends coincide, so one capsule-like form serves both shapes.
    Vec3 a{0.0f}, b{0.0f};
    float radius = 0.0f;
};

bool RoundOf(const btCollisionShape& shape, const btTransform& at, Round& round) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            round.a = round.b = ToVec(at.getOrigin());
            round.radius = static_cast<const btSphereShape&>(shape).getRadius();
            return true;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            // Bullet's half height leaves out the round caps. A capsule with half height 0.5 and
            // radius 0.3 gets ends 0.5 either side of its origin and is 1.6 long overall.
            btVector3 half(0, 0, 0);
            half[capsule.getUpAxis()] = capsule.getHalfHeight();
            round.a = ToVec(at(-half));
            round.b = ToVec(at(half));
            round.radius = capsule.getRadius();
            return true;
        }
        default:
            return false;
    }
}

// Contact queries go child by child through compound bodies and free their
// algorithms at once: Bullet's own contact test allocates for compounds. A
// sphere or capsule meets boxes, spheres and capsules of their own in the
// exact tests; the rest go through Bullet's.
template <class Accept, class Visit>
void WorldImpl::ContactTest(const btCollisionObject& self, Accept accept, Visit visit) {
    // Runs once for each object whose broadphase box meets that of self. Returning true from
    // process moves on to the next object, so a rejected candidate does not end the search.
    struct Candidates final : btBroadphaseAabbCallback {
        Candidates(WorldImpl& w, const btCollisionObject& s, Accept& a, Visit& v)
            : world(w), self(s), accept(a), visit(v) {}
        bool process(const btBroadphaseProxy* proxy) override {
            const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const Proxy* p = ProxyOf(other);
            if (other == &self || !p || !accept(*p)) return true;
            // Exact path: both sides have a closed form, so no Bullet algorithm has to be created.
            // Single meshes fall through, and so does everything else when self is not round or
            // exactShapes is off.
            if (ColliderSlot* single = p->single; round && single && single->built.kind != ColliderShape::Kind::Mesh) {
                float distance = 0.0f;
                Vec3 normal(0.0f), core(0.0f);
                if (accept(*single) &&
                    RoundContact(shape.a, shape.b, shape.radius, single->placed, distance, normal, core) &&
                    distance <= 0.0f)
                    visit(*single, distance, normal);
                return true;
            }
            // A single collider, or a body whose lone part is its whole shape. There is no child
            // to pick, hence the index -1.
            if (!p->body || !p->body->compound) {
                if (ColliderSlot* slot = SlotAt(other, -1))
                    Test(*slot, other->getCollisionShape(), other, other->getWorldTransform());
                return true;
            }
            const btCompoundShape& compound = *p->body->compound;
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                // Child i belongs to parts[i] because RebuildBody adds the children in the order
                // of parts. Code that reorders parts must rebuild the compound too.
                Test(*p->body->parts[std::size_t(i)], compound.getChildShape(i), other,
                     other->getWorldTransform() * compound.getChildTransform(i));
            }
            return true;
        }
        void Test(ColliderSlot& slot, const btCollisionShape* shape, const btCollisionObject* other,
                  const btTransform& at) {
            if (!accept(slot)) return;
            const btCollisionObjectWrapper first(nullptr, self.getCollisionShape(), &self, self.getWorldTransform(), -1,
                                                 -1);
            const btCollisionObjectWrapper second(nullptr, shape, other, at, -1, -1);
            // No manifold is passed in, and the closest-point kind is asked for because the result
            // is read through DeepestPoint rather than solved as a contact.
            btCollisionAlgorithm* algorithm =
                world.dispatcher.findAlgorithm(&first, &second, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
            if (!algorithm) return;
            DeepestPoint result(&first, &second);
            algorithm->processCollision(&first, &second, world.world.getDispatchInfo(), &result);
            // The dispatcher supplies the memory, so the destructor is called by hand and the
            // block handed back. A plain delete would be wrong here.
            algorithm->~btCollisionAlgorithm();
            world.dispatcher.freeCollisionAlgorithm(algorithm);
            if (result.found) visit(slot, result.distance, result.normal);
        }
        WorldImpl& world;
        const btCollisionObject& self;
        Accept& accept;
        Visit& visit;
        Round shape;
        bool round = false;
    } candidates(*this, self, accept, visit);
    // Worked out once for self, before the broadphase starts calling process, which reads both
    // round and shape.
    candidates.round = exactShapes && RoundOf(*self.getCollisionShape(), self.getWorldTransform(), candidates.shape);
    btVector3 lo, hi;
    self.getCollisionShape()->getAabb(self.getWorldTransform(), lo, hi);
    broadphase.aabbTest(lo, hi, candidates);
}

// Bullet asks this when two boxes start to overlap and keeps the pair from then on. A change to
// what PairAllowed reads therefore needs the object removed and added again.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Proxy* pa = ProxyOfHandle(a);
    const Proxy* pb = ProxyOfHandle(b);
    return pa && pb && world_.PairAllowed(*pa, *pb);
}

WorldImpl::WorldImpl(Runtime& rt) : runtime(rt) {
    // Sets each bit, so at first every layer collides with every other and with itself.
    collides.fill(~0u);
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    world.setForceUpdateAllAabbs(false);  // static colliders update theirs when they move
    world.getPairCache()->setOverlapFilterCallback(&filter);
    queryObject.setCollisionShape(&querySphere);
    // Advance measures from here, so time that passed before the world existed is not turned into
    // steps.
    lastSeconds = rt.GetTime().SecondsPrecise();
}

WorldImpl::~WorldImpl() = default;

bool WorldImpl::PairAllowed(const Proxy& a, const Proxy& b) const {
    // The shared owner keeps the colliders of one body or mover from colliding with each other.
    if (!Collides(a.layer, b.layer) || a.owner == b.owner) return false;
    // Triggers report anything that moves through them; solid pairs matter
    // only when one side is simulated.
    if (a.trigger || b.trigger) return a.moving || b.moving;
    // A kinematic body against a static wall yields no pair, for example, as neither side could be
    // pushed.
    return a.dynamic || b.dynamic;
}

// --- placement ------------------------------------------------------------------

ColliderSlot* WorldImpl::SlotAt(const btCollisionObject* object, int childIndex) {
    const Proxy* p = ProxyOf(object);
    if (!p) return nullptr;
    // A collider with a Bullet object of its own needs no index, so this comes before the body
    // cases.
    if (p->single) return p->single;
    if (!p->body || p->body->parts.empty()) return nullptr;
    if (!p->body->compound) return p->body->parts[0];
    return childIndex >= 0 && std::size_t(childIndex) < p->body->parts.size() ? p->body->parts[std::size_t(childIndex)]
                                                                              : nullptr;
}

Rigidbody* WorldImpl::BodyOf(const ColliderSlot& slot) { return slot.body ? slot.body->rigidbody : nullptr; }

// For a body this is the speed saved before the step, since the solver has already changed the
// current one by the time contacts are read. A collider with neither body nor mover counts as
// still.
Vec3 WorldImpl::VelocityOf(const ColliderSlot& slot) const {
    if (slot.body) return slot.body->velocityBefore;
    return slot.mover ? slot.mover->Velocity() : Vec3(0.0f);
}

// Climbs from the collider's own object, so the nearest owner wins, and on one object the first in
// component order. The slot_ test passes over owners not yet in the world; AddBody and AddCollider
// claim their subtree once they are. A mover is not its own owner.
Component* WorldImpl::FindOwner(const Collider& collider) const {
    for (const Transform* t = collider.transform(); t; t = t->Parent()) {
        for (const auto& c : t->gameObject()->Components()) {
            // Owners that are going inactive (their OnDisable is on its way) are passed over.
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->slot_ && rb->IsActiveAndEnabled()) return rb;
            if (auto* m = dynamic_cast<CharacterMover*>(c.get());
                m && m != &collider && m->slot_ && m->IsActiveAndEnabled())
                return m;
        }
    }
    return nullptr;
}

void WorldImpl::AddCollider(Collider& collider) {
    assert(!collider.slot_ && "collider added twice");
    auto owned = std::make_unique<ColliderSlot>();
    ColliderSlot& s = *owned;
    s.collider = &collider;
    s.mover = dynamic_cast<CharacterMover*>(&collider);
    s.owner = s.mover ? nullptr : FindOwner(collider);
    // The slot's place in the list, which lets RemoveCollider take it out without a search.
    s.index = colliders.size();
    collider.slot_ = &s;
    colliders.push_back(std::move(owned));
    Attach(s);
    // Takes over the colliders below the new mover. It has to follow the setting of slot_, since
    // FindOwner passes over a mover without one.
    if (s.mover) RehomeSubtree(*collider.gameObject());
}

void WorldImpl::RemoveCollider(Collider& collider) {
    ColliderSlot* s = collider.slot_;
    if (!s) return;
    // Queues the trigger exits while the collider is still in place. They are delivered by Flush
    // at the very end, when the lists are consistent again and callbacks may change them.
    EndContacts(collider);
    Detach(*s);
    // Cleared before RehomeOwnedBy, so that FindOwner no longer offers a leaving mover as the
    // owner.
    collider.slot_ = nullptr;
    const std::size_t i = s->index;
    if (i + 1 != colliders.size()) {
        // The last slot fills the gap: removing index 2 of 5 moves slot 4 to place 2 and corrects
        // its index. The old slot is freed here, or by pop_back if it was last, so s must not be
        // used afterwards.
        colliders[i] = std::move(colliders.back());
        colliders[i]->index = i;
    }
    colliders.pop_back();
    if (auto* mover = dynamic_cast<CharacterMover*>(&collider)) RehomeOwnedBy(mover);
    Flush();
}

void WorldImpl::AddBody(Rigidbody& rb) {
    assert(!rb.slot_ && "rigidbody added twice");
    auto owned = std::make_unique<BodySlot>();
    BodySlot& b = *owned;
    b.rigidbody = &rb;
    // Depth in the hierarchy, by which bodies is sorted with parents first. WriteBack depends on
    // it: a parent's new pose drags its children along, and a child body then sets its own world
    // pose on top.
    for (const Transform* t = rb.transform()->Parent(); t; t = t->Parent()) ++b.depth;
    b.proxy.body = &b;
    b.proxy.owner = &rb;
    b.proxy.moving = true;
    b.compound = std::make_unique<btCompoundShape>();
    // The mass is provisional: RebuildBody below goes through ApplyBodySettings, which sets mass,
    // inertia and flags from the component.
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, b.compound.get());
    info.m_friction = kFriction;
    b.proxy.object = std::make_unique<btRigidBody>(info);
    b.proxy.object->setUserPointer(&b.proxy);
    rb.slot_ = &b;
    const auto at = std::upper_bound(bodies.begin(), bodies.end(), b.depth,
                                     [](int depth, const auto& other) { return depth < other->depth; });
    bodies.insert(at, std::move(owned));
    Reindex();
    // Puts the still empty body into the world. RehomeSubtree then attaches the colliders below
    // it, and each one that becomes a part rebuilds the body again.
    RebuildBody(b);
    RehomeSubtree(*rb.gameObject());
    joints.BodyAdded(b);
}

void WorldImpl::RemoveBody(Rigidbody& rb) {
    BodySlot* b = rb.slot_;
    if (!b) return;
    // Goes first, while the Bullet body is still alive and in the world.
    joints.BodyRemoving(*b);
    // From here on FindOwner passes over this body, so RehomeOwnedBy finds the next owner up the
    // hierarchy.
    rb.slot_ = nullptr;
    RemoveFromWorld(b->proxy);
    // The parts go their own way; drop the compound that points at their shapes first.
    for (ColliderSlot* p : b->parts) p->part = false;
    // With part cleared and this list empty, the Detach calls in RehomeOwnedBy do not try to
    // rebuild the body that is going.
    b->parts.clear();
    b->Rb().setCollisionShape(nullptr);
    b->compound.reset();
    RehomeOwnedBy(&rb);
    // Erased in place rather than swapped with the last, because the order by depth must hold.
    // Reindex then corrects the places behind it.
    bodies.erase(bodies.begin() + std::ptrdiff_t(b->index));
    Reindex();
}

void WorldImpl::Reindex() {
    for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i]->index = i;
}

void WorldImpl::RehomeSubtree(GameObject& root) {
    for (Collider* c : root.GetComponentsInChildren<Collider>()) {
        ColliderSlot* s = c->slot_;
        if (!s || s->mover) continue;
        Component* owner = FindOwner(*c);
        // An unchanged owner is left alone, which spares a rebuild and keeps the collider's pairs
        // in Bullet.
        if (owner == s->owner) continue;
        Detach(*s);
        s->owner = owner;
        Attach(*s);
    }
}

void WorldImpl::RehomeOwnedBy(const Component* leaving) {
    for (const auto& owned : colliders) {
        ColliderSlot& s = *owned;
        // Detach and Attach change a slot in place and leave the colliders list alone, so it can
        // be walked meanwhile.
        if (s.owner != leaving) continue;
        Detach(s);
        s.owner = FindOwner(*s.collider);
        // A collider going inactive with its owner waits for its own OnDisable.
        if (s.collider->IsActiveAndEnabled()) Attach(s);
    }
}

void WorldImpl::ColliderChanged(Collider& collider) {
    ColliderSlot& s = *collider.slot_;
    Detach(s);
    Attach(s);
}

void WorldImpl::Attach(ColliderSlot& s) {
    const Collider& c = *s.collider;
    s.layer = c.gameObject()->Layer();
    s.trigger = !s.mover && c.IsTrigger();
    auto* ownerBody = dynamic_cast<Rigidbody*>(s.owner);
    s.body = ownerBody ? ownerBody->slot_ : nullptr;
    // Solid boxes, spheres, capsules join the body's own shape. Triggers must not push and
    // Bullet's triangle meshes cannot be dynamic, so on a body both become separate kinematic
    // objects that follow its transform.
    s.part = s.body && !s.trigger && c.Shape().kind != ColliderShape::Kind::Mesh;
    if (s.part) {
        s.body->parts.push_back(&s);
        RebuildBody(*s.body);
    } else {
        BuildSingle(s);
    }
}

void WorldImpl::Detach(ColliderSlot& s) {
    if (s.part) {
        BodySlot& b = *s.body;
        // Closes the gap, which shifts the later parts against the compound's children. The
        // rebuild below, or dropping the compound, brings them into line.
        b.parts.erase(std::find(b.parts.begin(), b.parts.end(), &s));
        s.part = false;
        if (b.rigidbody->IsActiveAndEnabled()) {
            RebuildBody(b);  // the old compound, still pointing at our shape, goes here
        } else {
            // The body is going inactive with us: no point rebuilding it.
            RemoveFromWorld(b.proxy);
            b.Rb().setCollisionShape(nullptr);
            b.compound.reset();
        }
    } else if (s.own.object) {
        RemoveFromWorld(s.own);
        s.own.object.reset();
    }
    // Freed after the Bullet object or compound that points at it is gone, and ahead of the mesh,
    // whose triangles a mesh shape still refers to.
    s.shape.reset();
    s.mesh.reset();
    s.body = nullptr;
}

std::unique_ptr<btCollisionShape> WorldImpl::MakeShape(ColliderSlot& slot, const PlacedShape& placed,
                                                       const Pose& pose) {
    std::unique_ptr<btCollisionShape> shape;
    switch (placed.kind) {
        case ColliderShape::Kind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBt(placed.halfExtents));
            // The margin lies inside the box; thin boxes need a thinner one.
            const float thinnest = std::min({placed.halfExtents.x, placed.halfExtents.y, placed.halfExtents.z});
            // Bullet's margin is an absolute length. A box whose thinnest half extent is 0.02 gets
            // at most 0.005.
            box->setMargin(std::min(float(box->getMargin()), thinnest * 0.25f));
            shape = std::move(box);
            break;
        }
        case ColliderShape::Kind::Sphere:
            shape = std::make_unique<btSphereShape>(placed.radius);
            break;
        case ColliderShape::Kind::Capsule: {
            // Bullet's capsule height is the distance between the cap centres, which is the whole
            // core segment.
            const float r = placed.radius, h = 2.0f * placed.halfSegment;
            if (placed.axis == 0)
                shape = std::make_unique<btCapsuleShapeX>(r, h);
            else if (placed.axis == 2)
                shape = std::make_unique<btCapsuleShapeZ>(r, h);
            else
                shape = std::make_unique<btCapsuleShape>(r, h);
            break;
        }
        case ColliderShape::Kind::Mesh: {
            const auto& mc = static_cast<const MeshCollider&>(*slot.collider);
            auto mesh = std::make_unique<btTriangleMesh>();
            const int skipped = mc.ForEachTriangle([&](const Vec3& a, const Vec3& b, const Vec3& c) {
                // A Bullet object's transform carries rotation and translation only, so the scale
                // is baked into the corners. SyncSingle builds a new shape when the scale changes.
                mesh->addTriangle(ToBt(a * pose.scale), ToBt(b * pose.scale), ToBt(c * pose.scale));
            });
            if (skipped)
                runtime.Log().Warning("\"{}\": MeshCollider: {} triangle(s) with an index out of range skipped",
                                      mc.gameObject()->Name(), skipped);
            if (mesh->getNumTriangles() == 0) {
                // Bullet cannot build its tree over no triangles. The empty shape lets the
                // collider stay in the world without touching anything.
                shape = std::make_unique<btEmptyShape>();
            } else {
                shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
                // The shape keeps a bare pointer to the triangle data, so the slot owns the data
                // for as long as the shape lives.
                slot.mesh = std::move(mesh);
            }
            break;
        }
    }
    return shape;
}

void WorldImpl::BuildSingle(ColliderSlot& s) {
    const Collider& c = *s.collider;
    s.pose = WorldPose(*c.transform());
    // Remembered together with the pose, so that SyncSingle can tell later whether a new shape, a
    // new position or nothing is needed.
    s.built = c.Shape();
    const PlacedShape placed = Place(s.built, s.pose);
    s.placed = placed;
    s.shape = MakeShape(s, placed, s.pose);

    Proxy& p = s.own;
    p.object = std::make_unique<btCollisionObject>();
    p.object->setCollisionShape(s.shape.get());
    p.object->setUserPointer(&p);
    p.object->setFriction(kFriction);
    p.object->setWorldTransform(At(placed));
    p.single = &s;
    // A collider without an owner stands as its own, so two such colliders do not look like parts
    // of one thing to PairAllowed.
    p.owner = s.mover ? static_cast<const Component*>(s.mover) : s.owner ? s.owner : &c;
    p.moving = s.mover || s.owner;
    p.trigger = s.trigger;
    p.dynamic = false;
    // Still, solid colliders. SyncSimulated puts off their sync until an awake body or a query
    // needs them, and UpdateBox gives them a looser box.
    p.queryOnly = !p.moving && !p.trigger;
    p.layer = s.layer;
    p.layerBits = 1u << s.layer;
    // Kinematic lets Bullet expect the object to be moved from outside; static tells it the object
    // stays where it is.
    int flags = p.moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    p.object->setCollisionFlags(flags);
    // Still colliders sleep so that resting bodies cost nothing against them.
    p.object->forceActivationState(p.moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    AddToWorld(p);
}

Pose WorldImpl::PartPose(const ColliderSlot& part, const BodySlot& body) const {
    // Composed up to the body's transform only, so it stays put while the body moves.
    const Transform* stop = body.rigidbody->transform();
    // Takes the part's origin up through each parent. A part at (1, 0, 0) under a child at (0, 1,
    // 0) with scale 2 goes to (1, 0, 0), then (2, 1, 0).
    Pose rel;
    for (const Transform* t = part.collider->transform(); t && t != stop; t = t->Parent()) {
        rel.position = t->LocalRotation() * (t->LocalScale() * rel.position) + t->LocalPosition();
        rel.rotation = t->LocalRotation() * rel.rotation;
        rel.scale = t->LocalScale() * rel.scale;
    }
    // The body's own scale is applied last and its rotation and position not at all, since
    // Bullet's transform carries those. With a body scale of 3, (2, 1, 0) becomes (6, 3, 0).
    return {body.pose.scale * rel.position, rel.rotation, body.pose.scale * rel.scale};
}

void WorldImpl::RebuildBody(BodySlot& b) {
    // The shape and settings are about to change under Bullet, which keeps boxes and pairs made
    // from the old ones. The body goes back in once it is complete.
    RemoveFromWorld(b.proxy);
    const Rigidbody& rb = *b.rigidbody;
    b.pose = WorldPose(*rb.transform());

    std::vector<PlacedShape> placed;
    placed.reserve(b.parts.size());
    float volume = 0.0f;
    Vec3 weighted(0.0f);
    // Gathers the layers of the body and its parts, so that a coarse mask test does not reject a
    // body for which one part would pass.
    std::uint32_t bits = 1u << rb.gameObject()->Layer();
    for (ColliderSlot* p : b.parts) {
        p->pose = PartPose(*p, b);
        p->built = p->collider->Shape();
        p->layer = p->collider->gameObject()->Layer();
        bits |= 1u << p->layer;
        placed.push_back(Place(p->built, p->pose));
        p->shape = MakeShape(*p, placed.back(), p->pose);
        const float v = Volume(placed.back());
        volume += v;
        weighted += placed.back().origin * v;
    }
    // Parts weigh by volume, as if all had the same density. Volumes 1 at x = 0 and 3 at x = 4 put
    // the centre at x = 3. Without volume it is the body's origin.
    b.centerOfMass = volume > 0.0f ? weighted / volume : Vec3(0.0f);
    // A lone unrotated part is the body's shape itself: compounds cost more,
    // in every contact and in allocations whenever a new pair starts.
    if (b.parts.size() == 1 && placed[0].rotation == Identity()) {
        // The part's offset needs no compound: with one part the centre of mass is its own origin,
        // which the body's transform below takes in. The old compound is dropped after the body
        // has let go of it.
        b.Rb().setCollisionShape(b.parts[0]->shape.get());
        b.compound.reset();
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, int(b.parts.size()));
        for (std::size_t i = 0; i < b.parts.size(); ++i) {
            PlacedShape s = placed[i];
            // Bullet puts a body's origin at its centre of mass, so the children are placed
            // relative to that point.
            s.origin -= b.centerOfMass;
            compound->addChildShape(At(s), b.parts[i]->shape.get());
        }
        // Switched before the old compound is released by the assignment below, so the body does
        // not point at freed memory.
        b.Rb().setCollisionShape(compound.get());
        b.compound = std::move(compound);
    }
    b.proxy.layer = rb.gameObject()->Layer();
    b.proxy.layerBits = bits;
    ApplyBodySettings(b);
    const btTransform t(ToBt(b.pose.rotation), ToBt(b.pose.position + b.pose.rotation * b.centerOfMass));
    b.Rb().setWorldTransform(t);
    // Bullet derives a kinematic body's velocity from the difference between these two transforms.
    // Setting both keeps a rebuild from looking like a sudden movement.
    b.Rb().setInterpolationWorldTransform(t);
    AddToWorld(b.proxy);
    // Comes after the body is back in the world with its new centre of mass.
    joints.BodyRebuilt(b);
}

void WorldImpl::ApplyBodySettings(BodySlot& b) {
    btRigidBody& body = b.Rb();
    const Rigidbody& rb = *b.rigidbody;
    // Starts from neither kinematic nor static, so a body can switch between kinematic and dynamic
    // in both directions.
    const int flags =
        body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    // setMassProps marks massless bodies static, so the flags come after it.
    if (rb.isKinematic_) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        const float mass = std::max(rb.mass_, kMinMass);
        btVector3 inertia(0, 0, 0);
        // Without parts the inertia stays zero, which Bullet treats as infinite: the body falls
        // but torque does not turn it.
        if (!b.parts.empty()) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.setCollisionFlags(flags);
        // A body that was kinematic still has deactivation disabled, and activate does not
        // override that state. The force puts it back among those that may sleep.
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    body.updateInertiaTensor();
    if (rb.useGravity_) {
        // Without the flag, Bullet gives the body the world's gravity again whenever it is added
        // or the world's gravity changes, undoing a per-body value of zero.
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(world.getGravity());
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    body.setDamping(Damping(rb.drag_), Damping(rb.angularDrag_));
    // Fast small bodies (rockets, cases) are swept so they do not tunnel.
    float thinnest = 0.0f;
    if (!b.parts.empty()) {
        btVector3 lo, hi;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        thinnest = std::min({float(half.x()), float(half.y()), float(half.z())});
    }
    // The sweep starts once a step moves the body further than its thinnest half extent. With 0.1
    // and 50 steps a second, that is above 5 m/s. Without parts the value is 0, which turns the
    // sweep off.
    body.setCcdMotionThreshold(thinnest);
    body.setCcdSweptSphereRadius(thinnest * 0.9f);
    b.proxy.dynamic = !rb.isKinematic_;
}

void WorldImpl::BodyChanged(BodySlot& b) {
    // Out and in again, because Bullet sorts a body by its flags when it is added and asks the
    // pair filter only for new pairs.
    RemoveFromWorld(b.proxy);
    ApplyBodySettings(b);
    AddToWorld(b.proxy);
}

void WorldImpl::AddToWorld(Proxy& p) {
    p.loose = false;  // Bullet starts from the exact box
    // The mask of -1 admits everything because PairFilter, which knows owners, triggers and the
    // layer matrix, makes the decision.
    const int group = int(1u << p.layer);
    if (p.body)
        world.addRigidBody(&p.body->Rb(), group, -1);
    else
        world.addCollisionObject(p.object.get(), group, -1);
    if (p.Seeks()) broadphase.AddSeeker(p);
}

void WorldImpl::RemoveFromWorld(Proxy& p) {
    broadphase.RemoveSeeker(p);
    // An object outside the world has no broadphase handle, so a repeated removal does nothing.
    if (p.object && p.object->getBroadphaseHandle()) world.removeCollisionObject(p.object.get());
}

// --- sync -------------------------------------------------------------------------

void WorldImpl::SyncSimulated() {
    // Re-adding drops the pairs Bullet holds, so each is judged again under the current layer
    // matrix.
    if (refilter) {
        refilter = false;
        for (const auto& s : colliders)
            if (s->own.object) Readd(s->own);
        for (const auto& b : bodies) Readd(b->proxy);
    }
    followers = false;
    // A new number makes each slot's syncedRound out of date, which is how later passes know whom
    // they still have to visit.
    ++syncRound;
    for (const auto& s : colliders) {
        if (!s->own.object) continue;
        // Reading the transforms of many still colliders each frame would cost a lot, so they are
        // only marked here. SyncQueryOnly or SyncQueryOnlyNear catches up when someone needs them.
        if (s->own.queryOnly) {
            queryOnlyStale = true;
            continue;
        }
        SyncSingle(*s);
        // Triggers and meshes on dynamic bodies move with every step. Advance reads this flag to
        // decide whether to sync again between steps.
        followers = followers || (s->body && s->body->proxy.dynamic);
    }
    for (const auto& b : bodies) SyncBody(*b);
    synced = true;
}

void WorldImpl::SyncQueryOnly() {
    queryOnlyStale = false;
    // Index by index: a changed shape detaches and attaches the slot in place.
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        ColliderSlot& s = *colliders[i];
        // Colliders that SyncQueryOnlyNear has already handled in this round are skipped.
        if (s.own.object && s.own.queryOnly && s.syncedRound != syncRound) SyncSingle(s);
    }
}

namespace {

// Whether the box inner lies within the box outer.
bool Contains(const btVector3& outerMin, const btVector3& outerMax, const btVector3& innerMin,
              const btVector3& innerMax) {
    // Shared faces count as inside.
    return outerMin.x() <= innerMin.x() && outerMin.y() <= innerMin.y() && outerMin.z() <= innerMin.z() &&
           outerMax.x() >= innerMax.x() && outerMax.y() >= innerMax.y() && outerMax.z() >= innerMax.z();
}

float MaxScale(const Transform& t) {
    // The absolute value is taken because a mirrored axis, such as scale -2, still stretches
    // distances by 2.
    const Vec3 s = glm::abs(t.LocalScale());
    return std::max({s.x, s.y, s.z});
}

// Whether the collider may reach into the box now. Rotations never move a
// point further from its parent's origin, so the distance from the topmost
// ancestor's origin is bounded by the offsets and scales up the chain alone,
// without composing a single rotation.
bool MayReach(const Collider& c, const btVector3& lo, const btVector3& hi) {
    const ColliderShape shape = c.Shape();
    // The radius of a sphere around the collider's origin that holds the whole shape. Each case
    // below adds the furthest point from the shape's centre, such as half the diagonal for a box.
    float reach = glm::length(shape.center) + kContactSlack;
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            reach += 0.5f * glm::length(shape.size);
            break;
        case ColliderShape::Kind::Sphere:
            reach += std::abs(shape.radius);
            break;
        case ColliderShape::Kind::Capsule:
            reach += std::max(0.5f * std::abs(shape.height), std::abs(shape.radius));
            break;
        case ColliderShape::Kind::Mesh:
            // Finding the extent would mean scanning the vertices, so a mesh is taken as within
            // reach.
            return true;
    }
    const Transform* t = c.transform();
    // A sphere of radius 0.5 at (3, 4, 0) starts with 0.55 and becomes 0.55 + 5 = 5.55; under a
    // root of scale 2 that is 11.1. The estimate errs on the large side, which costs a needless
    // sync but misses no collider.
    for (; t->Parent(); t = t->Parent()) reach = reach * MaxScale(*t) + glm::length(t->LocalPosition());
    reach *= MaxScale(*t);
    const Vec3 origin = t->LocalPosition();
    // The box point nearest to the root's origin; the origin itself if it lies inside, which makes
    // the distance 0.
    const Vec3 nearest = glm::clamp(origin, ToVec(lo), ToVec(hi));
    return glm::dot(origin - nearest, origin - nearest) <= reach * reach;
}

}  // namespace

void WorldImpl::SyncQueryOnlyNear(btVector3 lo, btVector3 hi) {
    if (!queryOnlyStale) return;
    // Within one round the covered region only grows. A box inside it needs no work; otherwise the
    // union is covered, so the single stored box remains true for both.
    if (nearRound == syncRound) {
        if (Contains(nearMin, nearMax, lo, hi)) return;
        lo.setMin(nearMin);
        hi.setMax(nearMax);
    }
    // Widened, so that the rest of a move's queries fall inside.
    const btVector3 slack(kNearSlack, kNearSlack, kNearSlack);
    // A box from 0 to 1 is widened to -0.5 to 1.5, so a later query from 1.2 to 1.4 in the same
    // round returns at once.
    lo -= slack;
    hi += slack;
    nearRound = syncRound;
    nearMin = lo;
    nearMax = hi;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        ColliderSlot& s = *colliders[i];
        if (!s.own.object || !s.own.queryOnly || s.syncedRound == syncRound) continue;
        // Where the broadphase still has it counts too: a stale box there
        // would answer for a collider that has since left.
        const btBroadphaseProxy* held = s.own.object->getBroadphaseHandle();
        // The cheap test of the held box goes first, and MayReach climbs the hierarchy only when
        // that fails.
        if ((held && TestAabbAgainstAabb2(held->m_aabbMin, held->m_aabbMax, lo, hi)) || MayReach(*s.collider, lo, hi))
            SyncSingle(s);
    }
}

// Kinematic bodies do not count, since solid pairs need a dynamic side.
bool WorldImpl::Simulating() const {
    for (const auto& b : bodies)
        if (b->proxy.dynamic && b->Rb().isActive()) return true;
    return false;
}

void WorldImpl::SyncSingle(ColliderSlot& s) {
    // Set before the early return, so that a collider rebuilt below also counts as visited in this
    // round.
    s.syncedRound = syncRound;
    const Collider& c = *s.collider;
    const Pose pose = WorldPose(*c.transform());
    const ColliderShape shape = c.Shape();
    // Bullet shapes have the scale built in, so a change of size cannot be patched and the slot is
    // built anew. Attach also takes on the current layer and pose, hence the return.
    if (shape != s.built || pose.scale != s.pose.scale) {
        Detach(s);
        Attach(s);
        return;
    }
    if (const int layer = c.gameObject()->Layer(); layer != s.layer) {
        s.layer = s.own.layer = layer;
        s.own.layerBits = 1u << layer;
        // The layer decides which pairs may form, so the object must go through the pair filter
        // again.
        Readd(s.own);
    }
    // An unmoved collider ends here without touching Bullet.
    if (pose != s.pose) {
        s.pose = pose;
        s.placed = Place(shape, pose);
        s.own.object->setWorldTransform(At(s.placed));
        UpdateBox(s.own);
    }
}

void WorldImpl::UpdateBox(Proxy& p) {
    // Moving colliders and triggers keep Bullet's own tight box, since they change often anyway.
    if (!p.queryOnly) return world.updateSingleAabb(p.object.get());
    btVector3 lo, hi;
    p.object->getCollisionShape()->getAabb(p.object->getWorldTransform(), lo, hi);
    // Contacts count within Bullet's breaking threshold, as its own boxes do.
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    lo -= threshold;
    hi += threshold;
    // A shift that stays inside the loose box leaves the broadphase as it is. The object's
    // transform is already up to date, so precise tests still see the new place.
    if (p.loose && Contains(p.looseMin, p.looseMax, lo, hi)) return;
    const btVector3 slack(kLooseBox, kLooseBox, kLooseBox);
    p.looseMin = lo - slack;
    p.looseMax = hi + slack;
    p.loose = true;
    broadphase.SetStillBox(p.object->getBroadphaseHandle(), p.looseMin, p.looseMax);
}

void WorldImpl::SyncBody(BodySlot& b) {
    const Rigidbody& rb = *b.rigidbody;
    const Pose pose = WorldPose(*rb.transform());
    // Parts and centre of mass both depend on the body's scale, so nothing of the old shape can be
    // kept.
    if (pose.scale != b.pose.scale) return RebuildBody(b);
    const int layer = rb.gameObject()->Layer();
    std::uint32_t bits = 1u << layer;
    for (std::size_t i = 0; i < b.parts.size(); ++i) {
        ColliderSlot& p = *b.parts[i];
        p.layer = p.collider->gameObject()->Layer();
        bits |= 1u << p.layer;
        const ColliderShape shape = p.collider->Shape();
        const Pose pp = PartPose(p, b);
        if (shape != p.built || pp.scale != p.pose.scale) return RebuildBody(b);
        if (pp != p.pose) {
            // A compound, in contrast, keeps the centre of mass of its last rebuild and just has
            // the child moved relative to it.
            if (!b.compound) return RebuildBody(b);  // the centre of mass moves with a lone part
            p.pose = pp;
            PlacedShape s = Place(shape, pp);
            s.origin -= b.centerOfMass;
            b.compound->updateChildTransform(int(i), At(s));
        }
    }
    b.proxy.layerBits = bits;
    // Compares the body's own layer, which is the one the pair filter sees; a part's change of
    // layer alone updates just the bits above.
    if (layer != b.proxy.layer) {
        b.proxy.layer = layer;
        Readd(b.proxy);
    }
    // WriteBack stores the pose it wrote, so a difference here means that something other than the
    // simulation moved the transform.
    if (pose != b.pose) {
        b.pose = pose;
        const btTransform t(ToBt(pose.rotation), ToBt(pose.position + pose.rotation * b.centerOfMass));
        btRigidBody& body = b.Rb();
        if (b.proxy.dynamic) {
            body.setCenterOfMassTransform(t);  // a teleport: no velocity from it
            body.activate(true);
        } else {
            body.setWorldTransform(t);  // Bullet derives the kinematic velocity at the next step
        }
        world.updateSingleAabb(&body);
    }
}

// --- stepping ---------------------------------------------------------------------

void WorldImpl::Advance(const Time& time) {
    const double now = time.SecondsPrecise();
    // Scaled time collects here until it fills a step. With 0.02 s steps, a 0.05 s frame runs two
    // and leaves 0.01 s for the next frame.
    accumulator += now - lastSeconds;
    lastSeconds = now;
    int steps = 0;
    while (accumulator + kStepEpsilon >= PhysicsWorld::kStep && steps < PhysicsWorld::kMaxSubSteps) {
        // Between steps of one frame only the simulation moves things, and
        // only colliders that follow dynamic bodies need another look.
        if (steps == 0 || followers) SyncSimulated();
        // Awake bodies may run into hit boxes.
        if (queryOnlyStale && Simulating()) SyncQueryOnly();
        Substep();
        accumulator -= PhysicsWorld::kStep;
        ++steps;
    }
    // The upper limit drops time beyond the step cap: a 0.3 s frame runs 4 steps, and of the 0.22
    // s left over 0.02 s stay. The lower limit removes the tiny negative rest that the epsilon can
    // leave.
    accumulator = std::clamp(accumulator, 0.0, double(PhysicsWorld::kStep));
    // The last step moved the bodies after their triggers and meshes were synced, so a query
    // before the next step has to sync once more.
    if (steps > 0 && followers) synced = false;
}

void WorldImpl::Substep() {
    // Saved before the solver acts, so that collision events can report the speed of impact
    // instead of the speed after the bounce.
    for (const auto& b : bodies) b->velocityBefore = ToVec(b->Rb().getLinearVelocity());
    // With 0 sub steps Bullet takes exactly the time given, as one step; Advance already does the
    // splitting.
    world.stepSimulation(PhysicsWorld::kStep, 0, PhysicsWorld::kStep);
    // Transforms are written before callbacks run, so callbacks see the poses of this step. Flush
    // goes last because a callback may destroy colliders that the contact lists still need.
    WriteBack();
    CollectContacts();
    Flush();
}

void WorldImpl::WriteBack() {
    for (const auto& owned : bodies) {
        BodySlot& b = *owned;
        btRigidBody& body = b.Rb();
        // Kinematic bodies are led by their transforms, and sleeping ones have not moved.
        if (!b.proxy.dynamic || !body.isActive()) continue;
        const float maxSpin = b.rigidbody->maxAngularVelocity_;
        // Shortens the spin to the limit and keeps its axis: 10 rad/s with a limit of 7 is
        // multiplied by 0.7.
        if (const btVector3 w = body.getAngularVelocity(); w.length2() > maxSpin * maxSpin)
            body.setAngularVelocity(w * (maxSpin / w.length()));
        const btTransform& t = body.getWorldTransform();
        const Quat rotation = glm::normalize(ToQuat(t.getRotation()));
        Transform& tr = *b.rigidbody->transform();
        // Undoes the shift made in RebuildBody: Bullet's origin is the centre of mass, while the
        // transform wants the object's origin.
        tr.SetPositionAndRotation(ToVec(t.getOrigin()) - rotation * b.centerOfMass, rotation);
        // Read back from the transform rather than taken from Bullet, so that rounding on the way
        // does not make the next SyncBody see a teleport.
        b.pose = WorldPose(tr);
    }
}

void WorldImpl::CollectContacts() {
    current.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        // Bullet keeps a manifold as soon as two boxes overlap, even when the shapes have no
        // contact point.
        if (points == 0) continue;
        int deepest = 0;
        for (int j = 1; j < points; ++j)
            if (m->getContactPoint(j).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = j;
        const btManifoldPoint& pt = m->getContactPoint(deepest);
        // On a compound the contact's index is the child number, which leads to the part that was
        // touched.
        ColliderSlot* s0 = SlotAt(m->getBody0(), pt.m_index0);
        ColliderSlot* s1 = SlotAt(m->getBody1(), pt.m_index1);
        if (!s0 || !s1 || s0 == s1) continue;
        const Vec3 normal = ToVec(pt.m_normalWorldOnB);  // from body 1 towards body 0
        // Puts the smaller id first, so a pair looks the same whichever way round Bullet holds it.
        // The normal is turned along with it and so runs from b towards a.
        const bool flipped = s1->collider->Id() < s0->collider->Id();
        if (flipped) std::swap(s0, s1);
        Contact c;
        c.a = s0->collider->Id();
        c.b = s1->collider->Id();
        c.ca = s0->collider;
        c.cb = s1->collider;
        c.trigger = s0->trigger || s1->trigger;
        c.distance = float(pt.getDistance());
        c.point = ToVec(pt.getPositionWorldOnB());
        c.normal = flipped ? -normal : normal;
        current.push_back(c);
    }
    // Brings entries of the same pair together for the merge below, and into the order of the
    // previous step's contacts for the comparison after it.
    std::sort(current.begin(), current.end());
    // One entry per pair (a compound child touching a mesh may bring several).
    std::size_t n = 0;
    for (std::size_t i = 0; i < current.size(); ++i) {
        if (n > 0 && current[n - 1].SamePair(current[i])) {
            // The deepest contact stands for the whole pair.
            if (current[i].distance < current[n - 1].distance) current[n - 1] = current[i];
        } else {
            current[n++] = current[i];
        }
    }
    current.resize(n);

    // A pair starts when it first penetrates and lasts while Bullet keeps any
    // point of it (up to its breaking distance), so touching does not flicker.
    auto ended = [this](const Contact& c) {
        // Solid contacts end silently; they have no exit event.
        if (c.trigger) events.push_back({Event::Kind::Exit, c.ca, c.cb, c.point, c.normal, {}, {}});
    };
    // Walks both sorted lists side by side. With old pairs 1-2 and 1-4 and new pairs 1-2 and 3-5,
    // the first lasts, 1-4 has ended, and 3-5 starts if it penetrates.
    std::size_t kept = 0, j = 0;
    for (std::size_t i = 0; i < current.size(); ++i) {
        const Contact& c = current[i];
        while (j < contacts.size() && contacts[j] < c) ended(contacts[j++]);
        const bool lasting = j < contacts.size() && contacts[j].SamePair(c);
        if (lasting) {
            ++j;
            if (c.trigger) events.push_back({Event::Kind::Stay, c.ca, c.cb, c.point, c.normal, {}, {}});
        } else if (c.distance <= 0.0f) {
            if (c.trigger) {
                events.push_back({Event::Kind::Enter, c.ca, c.cb, c.point, c.normal, {}, {}});
            } else {
                // Both slots still exist here, since callbacks wait until Flush. The velocities
                // are copied into the event because the slots may be gone by then.
                events.push_back({Event::Kind::Collide, c.ca, c.cb, c.point, c.normal, VelocityOf(*c.ca->slot_),
                                  VelocityOf(*c.cb->slot_)});
            }
        } else {
            // Close but not yet touching. The pair is left out of the kept list, so it still
            // counts as new when it does penetrate.
            continue;
        }
        current[kept++] = c;
    }
    while (j < contacts.size()) ended(contacts[j++]);
    current.resize(kept);
    // The kept pairs become the previous step's list for the next call, and the old storage is
    // reused.
    contacts.swap(current);
}

// Closes the gaps in place, so the remaining contacts keep the sorted order that CollectContacts
// relies on. The exits are queued here and delivered by the caller's Flush.
void WorldImpl::EndContacts(const Collider& collider) {
    std::size_t kept = 0;
    for (const Contact& c : contacts) {
        if (c.ca != &collider && c.cb != &collider) {
            contacts[kept++] = c;
        } else if (c.trigger) {
            events.push_back({Event::Kind::Exit, c.ca, c.cb, c.point, c.normal, {}, {}});
        }
    }
    contacts.resize(kept);
}

void WorldImpl::Flush() {
    if (flushing) return;  // the outer flush delivers what callbacks add
    // A destructor does the cleanup, so the queue is emptied and the flag cleared even if a
    // callback throws.
    struct Guard {
        WorldImpl& w;
        ~Guard() {
            w.events.clear();
            w.flushing = false;
        }
    } guard{*this};
    flushing = true;
    // Goes by index and reads the size anew each time, because callbacks may append events and
    // move the storage.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event e = events[i];  // a copy: callbacks may add events
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) continue;
        Deliver(e, *a, *b, e.normal, e.velocityA, e.velocityB);
        // Fetched again, as the first delivery may have destroyed one of the two colliders.
        a = e.a.Get();
        b = e.b.Get();
        // The same event from the other side: normal and velocities are swapped, so each receiver
        // gets a normal pointing towards itself.
        if (a && b) Deliver(e, *b, *a, -e.normal, e.velocityB, e.velocityA);
    }
}

void WorldImpl::Deliver(const Event& e, Collider& self, Collider& other, const Vec3& normal, const Vec3& velocitySelf,
                        const Vec3& velocityOther) {
    Collision collision;
    if (e.kind == Event::Kind::Collide) {
        collision.collider = &other;
        collision.rigidbody = other.AttachedRigidbody();
        collision.gameObject = other.gameObject();
        collision.point = e.point;
        collision.normal = normal;
        // The velocity of the receiving side as seen from the other, which changes sign between
        // the two deliveries.
        collision.relativeVelocity = velocitySelf - velocityOther;
    }
    // The collider's object hears of it, and the body it is part of.
    GameObject* targets[2] = {self.gameObject(), nullptr};
    // Set only when the body sits on a different object, so that components sharing one object
    // with the collider are not told twice.
    if (Rigidbody* rb = self.AttachedRigidbody(); rb && rb->gameObject() != targets[0]) targets[1] = rb->gameObject();
    for (GameObject* target : targets) {
        if (!target) continue;
        const auto& components = target->Components();
        // The size is read on each pass because a callback may add components.
        for (std::size_t k = 0; k < components.size(); ++k) {
            Component& c = *components[k];
            switch (e.kind) {
                case Event::Kind::Enter:
                    c.OnTriggerEnter(other);
                    break;
                case Event::Kind::Stay:
                    c.OnTriggerStay(other);
                    break;
                case Event::Kind::Exit:
                    c.OnTriggerExit(other);
                    break;
                case Event::Kind::Collide:
                    c.OnCollisionEnter(collision);
                    break;
            }
        }
    }
}

// --- queries ----------------------------------------------------------------------

void WorldImpl::Fill(RaycastHit& hit, const ColliderSlot& slot, const Vec3& point, const Vec3& normal,
                     float distance) const {
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = slot.collider;
    hit.rigidbody = BodyOf(slot);
    hit.gameObject = slot.collider->gameObject();
}

bool WorldImpl::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, const QueryFilter& f,
                        RaycastHit* nearest, std::vector<RaycastHit>* all) {
    if (all) all->clear();
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away as well.
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return false;
    EnsureSynced();
    const Vec3 dir = direction / length;
    // Also turns the default infinite distance into a finite end point, which the fractions below
    // need.
    const float range = std::min(maxDistance, kMaxQueryDistance);
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * range);
    const btTransform fromAt = At(origin), toAt = At(origin + dir * range);
    RayCallback cb(*this, f, all != nullptr);
    if (all) {
        // Makes the marks of earlier queries out of date without visiting the colliders to clear
        // them.
        ++stamp;
        found.clear();
    }
    btScalar limit = 1;  // the nearest hit so far, as a fraction of the range; all hits: the whole ray
    broadphase.RayTest(from, to - from, limit, [&](btBroadphaseProxy* handle) {
        auto* object = static_cast<btCollisionObject*>(handle->m_clientObject);
        const Proxy* p = ProxyOf(object);
        if (!p || !f.Accepts(*p)) return;
        if (ColliderSlot* single = p->single;
            exactShapes && single && single->built.kind != ColliderShape::Kind::Mesh) {
            float t = 0.0f;
            Vec3 n(0.0f);
            // The exact test works in world units, and dividing by range gives the fraction that
            // Bullet's tests also use, so both kinds of hit can be compared.
            if (IntersectRay(single->placed, origin, dir, range * float(limit), t, n)) cb.Offer(*single, t / range, n);
        } else {
            btCollisionWorld::rayTestSingle(fromAt, toAt, object, object->getCollisionShape(),
                                            object->getWorldTransform(), cb);
        }
        // A hit at 5 on a range of 20 sets the limit to 0.25, so the next exact test looks no
        // further than 5. When collecting, the limit stays at the full ray.
        if (!all) limit = cb.m_closestHitFraction;
    });
    if (nearest) {
        if (!cb.best) return false;
        const float distance = range * float(cb.m_closestHitFraction);
        Fill(*nearest, *cb.best, origin + dir * distance, cb.normal, distance);
        return true;
    }
    // The broadphase hands out candidates in no order of distance, so nearest first has to be made
    // here.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.fraction < b.fraction; });
    for (const Found& h : found) {
        const float distance = range * h.fraction;
        Fill(all->emplace_back(), *h.slot, origin + dir * distance, h.normal, distance);
    }
    return !all->empty();
}

bool WorldImpl::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                           const QueryFilter& f, RaycastHit& hit) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return false;
    EnsureSynced();
    const Vec3 dir = direction / length;
    const float range = std::min(maxDistance, kMaxQueryDistance);
    // The one sphere is shared between queries, so its radius is set each time. A zero or negative
    // radius is raised to the smallest extent.
    querySphere.setUnscaledRadius(std::max(radius, kMinExtent));
    // The zero direction turns off the skipping of surfaces that the sweep moves along or away
    // from.
    SweepCallback<QueryAccept> cb(QueryAccept{f}, Vec3(0.0f));
    world.convexSweepTest(&querySphere, At(origin), At(origin + dir * range), cb);
    if (!cb.best) return false;
    Fill(hit, *cb.best, cb.point, cb.normal, range * float(cb.m_closestHitFraction));
    return true;
}

int WorldImpl::OverlapSphere(const Vec3& center, float radius, const QueryFilter& f, std::vector<Collider*>& out) {
    out.clear();
    EnsureSynced();
    querySphere.setUnscaledRadius(std::max(radius, kMinExtent));
    queryObject.setWorldTransform(At(center));
    const std::uint32_t query = ++stamp;
    ContactTest(queryObject, QueryAccept{f}, [&out, query](ColliderSlot& s, float distance, const Vec3&) {
        // A positive distance is near without touching. The stamp keeps a collider from being
        // listed twice if it is visited again.
        if (distance > 0.0f || s.stamp == query) return;
        s.stamp = query;
        out.push_back(s.collider);
    });
    return int(out.size());
}

bool WorldImpl::MoverAccepts(const ColliderSlot& mover, const Proxy& p) const {
    // The layer matrix first: a layer the mover ignores costs one bit test.
    return Collides(p.layer, mover.layer) && p.owner != static_cast<const Component*>(mover.mover) && !p.trigger;
}

// Asked about one part of a compound, whose layer may differ from its body's. The mover's own slot
// has no owner, so it is excluded by address, while the colliders that follow it are excluded by
// owner.
bool WorldImpl::MoverAccepts(const ColliderSlot& mover, const ColliderSlot& other) const {
    return Collides(other.layer, mover.layer) && &other != &mover && other.owner != mover.mover && !other.trigger;
}

// Bullet's own sweep with the exact tests for boxes, spheres and capsules:
// the candidates along the way, each asked when the round shape first touches it.
template <class Callback>
void WorldImpl::Sweep(const btConvexShape& cast, const Round& round, const Vec3& from, const Vec3& delta,
                      Callback& cb) {
    struct Candidates final : btBroadphaseRayCallback {
        Candidates(const btConvexShape& c, const Round& r, const Vec3& f, const Vec3& d, Callback& out)
            : cast(c), round(r), from(At(f)), to(At(f + d)), delta(d), cb(out) {
            // Needs a delta that is not zero; SweepMover returns earlier for moves that are too
            // short.
            const btVector3 dir = ToBt(glm::normalize(d));
            for (int i = 0; i < 3; ++i) {
                // A ray parallel to an axis would divide by zero, so a huge number takes the place
                // of the reciprocal.
                m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
                m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1u : 0u;
            }
            m_lambda_max = glm::length(d);
        }
        bool process(const btBroadphaseProxy* proxy) override {
            // Nothing can be nearer than a hit at the very start, so the search may end.
            if (cb.m_closestHitFraction == 0) return false;
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (!cb.needsCollision(other->getBroadphaseHandle())) return true;
            const Proxy* p = ProxyOf(other);
            if (ColliderSlot* single = p ? p->single : nullptr;
                single && single->built.kind != ColliderShape::Kind::Mesh) {
                float fraction = 0.0f;
                Vec3 normal(0.0f), point(0.0f);
                // Passing the best fraction so far lets the exact test ignore whatever lies behind
                // it. The rest, meshes and bodies, goes to Bullet's own sweep below.
                if (cb.accept(*single) && RoundSweep(round.a, round.b, round.radius, delta, single->placed,
                                                     float(cb.m_closestHitFraction), fraction, normal, point))
                    cb.Offer(*single, fraction, normal, point);
                return true;
            }
            btCollisionWorld::objectQuerySingle(&cast, from, to, other, other->getCollisionShape(),
                                                other->getWorldTransform(), cb, 0);
            return true;
        }
        const btConvexShape& cast;
        const Round& round;
        btTransform from, to;
        Vec3 delta;
        Callback& cb;
    } candidates(cast, round, from, delta, cb);
    btVector3 lo, hi;
    // The box is taken around the origin because the broadphase moves it along the ray from the
    // start to the end position.
    cast.getAabb(btTransform::getIdentity(), lo, hi);
    broadphase.rayTest(ToBt(from), ToBt(from + delta), candidates, lo, hi);
}

SweepResult WorldImpl::SweepMover(const ColliderSlot& mover, const Vec3& from, const Vec3& delta) {
    const float length = glm::length(delta);
    // A move this short counts as unobstructed, and normalising it would not be reliable.
    if (!(length > 1e-6f)) return {};
    if (queryOnlyStale) {
        btVector3 lo, hi, toLo, toHi;
        mover.shape->getAabb(At(from), lo, hi);
        mover.shape->getAabb(At(from + delta), toLo, toHi);
        // One box around the start and end positions covers the whole straight move, so the
        // colliders along the way are synced before the sweep asks for them.
        lo.setMin(toLo);
        hi.setMax(toHi);
        SyncQueryOnlyNear(lo, hi);
    }
    // The false lets dynamic bodies block the move, although Depenetrate leaves them out.
    SweepCallback<MoverAccept> cb(MoverAccept{this, &mover, false}, delta / length);
    const auto* cast = static_cast<const btConvexShape*>(mover.shape.get());
    Round round;
    if (exactShapes && RoundOf(*cast, At(from), round)) {
        Sweep(*cast, round, from, delta, cb);
    } else {
        world.convexSweepTest(cast, At(from), At(from + delta), cb);
    }
    if (!cb.best) return {};
    return {true, length * float(cb.m_closestHitFraction), cb.point, cb.normal};
}

Vec3 WorldImpl::Depenetrate(ColliderSlot& mover, Vec3 position) {
    btCollisionObject& self = *mover.own.object;
    for (int pass = 0; pass < 4; ++pass) {
        // ContactTest measures from the object's transform, so the object follows the position on
        // each pass.
        self.setWorldTransform(At(position));
        if (queryOnlyStale) {
            btVector3 lo, hi;
            mover.shape->getAabb(self.getWorldTransform(), lo, hi);
            SyncQueryOnlyNear(lo, hi);
        }
        // The deepest overlap each pass; the next pass sees what is left.
        float depth = kPushSlop;
        Vec3 push(0.0f);
        // Starting from the slop, overlaps shallower than it leave push at zero. The normal points
        // from the obstacle to the mover, so n * depth leads straight out.
        ContactTest(self, MoverAccept{this, &mover, true}, [&](ColliderSlot&, float distance, const Vec3& n) {
            if (-distance > depth) {
                depth = -distance;
                push = n * depth;
            }
        });
        // In a corner with overlaps of 0.05 and 0.03 at right angles, the first pass clears one
        // wall, the second the other, and the third finds nothing and stops.
        if (push == Vec3(0.0f)) break;
        position += push;
    }
    return position;
}

}  // namespace engine::physics_detail
