#pragma once
// Private to engine/physics: the Bullet side of the physics world. Only the
// module's .cpp files include this.
//
// Every enabled collider has a ColliderSlot. A solid primitive collider owned
// by a Rigidbody is a part of that body's shape (a compound of its parts, or the
// part's own shape when it is the only one and unrotated); every other collider
// is a Bullet object of its own (a "single"): static, or kinematic when it
// belongs to a body or a character mover (then it follows its transform).
// Bullet objects carry their Proxy as user pointer; with the child index of a
// compound, results map back to colliders.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/BroadphaseImpl.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/JointSet.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Runtime;
class Collider;
class Rigidbody;
class CharacterMover;
class Component;
class GameObject;
class Time;
}  // namespace engine

namespace engine::physics_detail {

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 ToVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat ToQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

struct ColliderSlot;
struct BodySlot;
struct WorldImpl;
struct Round;

// One Bullet collision object and what the pair filter needs to know of it.
struct Proxy {
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies
    ColliderSlot* single = nullptr;             // set for single-collider objects
    BodySlot* body = nullptr;                   // set for bodies
    const Component* owner = nullptr;           // objects of one owner never touch
    int layer = 0;
    std::uint32_t layerBits = 0;  // layers of its colliders, to skip it early in queries
    bool trigger = false;
    bool dynamic = false;  // a simulated body
    bool moving = false;   // a body, a character mover or a collider of one
    // Still and solid: only queries, the character mover and awake bodies
    // ever look at it, so it is synced when one of them is about to (hit
    // boxes on an animated character move every frame).
    bool queryOnly = false;
    // Query-only colliders give the broadphase a box loosened all round, and
    // a new one only when the shape leaves it: animated hit boxes move a
    // little every frame, and re-sorting each in the tree costs more than a
    // query's few extra candidates.
    bool loose = false;  // the broadphase holds the loose box below
    btVector3 looseMin{0, 0, 0}, looseMax{0, 0, 0};
    int seeker = -1;       // in the broadphase's seekers while it is one
    [[nodiscard]] bool Seeks() const { return dynamic || moving; }
};

struct ColliderSlot {
    Collider* collider = nullptr;
    CharacterMover* mover = nullptr;  // when the collider is one
    Component* owner = nullptr;       // the Rigidbody or CharacterMover it belongs to
    BodySlot* body = nullptr;         // the owner's slot when it is a Rigidbody
    bool part = false;                // in body's compound shape
    bool trigger = false;
    int layer = 0;
    Proxy own;  // the object of a single
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btCollisionShape> shape;
    ColliderShape built;      // what `shape` was made from
    Pose pose;                // singles: world pose of the object; parts: pose in the body's frame
    PlacedShape placed;       // singles: the shape in the world, for exact ray tests
    std::size_t index = 0;    // in WorldImpl::colliders
    std::uint32_t stamp = 0;  // query that last saw it
    int found = 0;            // its entry in that query's results
    std::uint32_t syncedRound = 0;  // WorldImpl::syncRound when last synced
};

struct BodySlot {
    Rigidbody* rigidbody = nullptr;
    Proxy proxy;
    std::unique_ptr<btCompoundShape> compound;  // null when the body's shape is its one part's
    std::vector<ColliderSlot*> parts;           // in the compound's child order
    Vec3 centerOfMass{0.0f};                    // from the object's origin, rotated with it, world units
    Pose pose;                                  // of the object, as last synced or written
    Vec3 velocityBefore{0.0f};                  // at the start of the current step
    int depth = 0;                              // ancestors of its object when it was added
    std::size_t index = 0;                      // in WorldImpl::bodies
    [[nodiscard]] btRigidBody& Rb() const { return static_cast<btRigidBody&>(*proxy.object); }
};

// Two colliders touching after the last step; a < b.
struct Contact {
    ObjectId a, b;
    Collider* ca = nullptr;
    Collider* cb = nullptr;
    bool trigger = false;
    float distance = 0.0f;  // deepest point, negative when penetrating
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  // from b towards a
    [[nodiscard]] bool operator<(const Contact& o) const { return a != o.a ? a < o.a : b < o.b; }
    [[nodiscard]] bool SamePair(const Contact& o) const { return a == o.a && b == o.b; }
};

struct Event {
    enum class Kind { Enter, Stay, Exit, Collide };
    Kind kind = Kind::Enter;
    Ref<Collider> a, b;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  // from b towards a
    Vec3 velocityA{0.0f}, velocityB{0.0f};
};

// What a query accepts.
struct QueryFilter {
    int mask = kAllLayers;
    bool triggers = true;
    [[nodiscard]] bool Accepts(const Proxy& p) const {
        return (p.layerBits & std::uint32_t(mask)) != 0 && (triggers || !p.trigger);
    }
    [[nodiscard]] bool Accepts(const ColliderSlot& s) const {
        return (std::uint32_t(mask) & (1u << s.layer)) != 0 && (triggers || !s.trigger);
    }
};

// A character mover's sweep result.
struct SweepResult {
    bool hit = false;
    float distance = 0.0f;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
};

class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const WorldImpl& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    const WorldImpl& world_;
};

struct WorldImpl {
    explicit WorldImpl(Runtime& runtime);
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    // Components entering and leaving the world.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void ColliderChanged(Collider& collider);  // trigger flag: placed anew
    void BodyChanged(BodySlot& body);          // mass, kinematic, gravity, drag

    // Transforms to Bullet.
    void SyncAll() {
        SyncSimulated();
        SyncQueryOnly();
    }
    void EnsureSynced() {
        if (!synced) SyncSimulated();
        if (queryOnlyStale) SyncQueryOnly();
    }
    void SyncSimulated();  // all but the query-only colliders, which it marks stale
    void SyncQueryOnly();
    // Only the query-only colliders that may be inside the box, or were when
    // last synced: a character mover looks at its own surroundings only.
    void SyncQueryOnlyNear(btVector3 lo, btVector3 hi);
    void SyncSingle(ColliderSlot& slot);
    void UpdateBox(Proxy& proxy);  // after a single's transform moved
    void SyncBody(BodySlot& body);
    [[nodiscard]] bool Simulating() const;  // some dynamic body is awake

    // Simulation.
    void Advance(const Time& time);

    // Queries.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, const QueryFilter& filter,
                 RaycastHit* nearest, std::vector<RaycastHit>* all);
    bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                    const QueryFilter& filter, RaycastHit& hit);
    int OverlapSphere(const Vec3& center, float radius, const QueryFilter& filter, std::vector<Collider*>& out);
    [[nodiscard]] QueryFilter Filter(int mask, QueryTriggers triggers) const {
        return {mask, triggers == QueryTriggers::Collide || (triggers == QueryTriggers::Default && queriesHitTriggers)};
    }

    // The character mover's tools: sweeps and push-out ignore its own colliders,
    // triggers and layers it does not collide with.
    [[nodiscard]] SweepResult SweepMover(const ColliderSlot& mover, const Vec3& from, const Vec3& delta);
    [[nodiscard]] Vec3 Depenetrate(ColliderSlot& mover, Vec3 position);
    [[nodiscard]] bool MoverAccepts(const ColliderSlot& mover, const Proxy& p) const;
    [[nodiscard]] bool MoverAccepts(const ColliderSlot& mover, const ColliderSlot& other) const;

    // The filter.
    [[nodiscard]] bool Collides(int a, int b) const { return (collides[std::size_t(a)] >> b) & 1u; }
    [[nodiscard]] bool PairAllowed(const Proxy& a, const Proxy& b) const;

    // Lookups from Bullet back to colliders.
    [[nodiscard]] static Proxy* ProxyOf(const btCollisionObject* object) {
        return object ? static_cast<Proxy*>(object->getUserPointer()) : nullptr;
    }
    [[nodiscard]] static ColliderSlot* SlotAt(const btCollisionObject* object, int childIndex);
    [[nodiscard]] static Rigidbody* BodyOf(const ColliderSlot& slot);
    [[nodiscard]] Vec3 VelocityOf(const ColliderSlot& slot) const;
    void Fill(RaycastHit& hit, const ColliderSlot& slot, const Vec3& point, const Vec3& normal, float distance) const;

    Runtime& runtime;
    // Slots first: Bullet's world, destroyed before them, still reads the
    // objects it holds.
    std::vector<std::unique_ptr<ColliderSlot>> colliders;
    std::vector<std::unique_ptr<BodySlot>> bodies;  // parents before children: poses are written in this order
    PairFilter filter{*this};
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    Broadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    JointSet joints{world};  // after the world: its constraints leave before the world goes
    btSphereShape querySphere{0.5f};
    btCollisionObject queryObject;

    std::array<std::uint32_t, 32> collides{};  // bit b of collides[a]: layers a and b touch
    bool queriesHitTriggers = true;
    // Boxes, spheres and capsules answer rays, and spheres' and capsules'
    // contact tests, exactly; false sends every shape through Bullet's generic
    // convex tests (the reference the exact tests are checked against).
    bool exactShapes = true;
    bool synced = false;     // transforms checked since the frame's last phase
    bool queryOnlyStale = false;  // query-only colliders left unsynced by the last SyncSimulated
    std::uint32_t syncRound = 0;  // SyncSimulated calls; slots synced since carry it
    // The box SyncQueryOnlyNear last covered in this round.
    std::uint32_t nearRound = 0;
    btVector3 nearMin{0, 0, 0}, nearMax{0, 0, 0};
    bool followers = false;  // some single collider follows a dynamic body
    bool refilter = false;   // the layer matrix changed: rebuild every pair
    double lastSeconds = 0.0;
    double accumulator = 0.0;
    std::uint32_t stamp = 0;

    std::vector<Contact> contacts;  // sorted
    std::vector<Contact> current;   // scratch of CollectContacts
    std::vector<Event> events;
    bool flushing = false;
    struct Found {
        ColliderSlot* slot;
        float fraction;
        Vec3 normal;
    };
    std::vector<Found> found;  // scratch of RaycastAll

private:
    Component* FindOwner(const Collider& collider) const;
    void Attach(ColliderSlot& slot);
    void Detach(ColliderSlot& slot);
    void Reindex();
    void RehomeSubtree(GameObject& root);
    void RehomeOwnedBy(const Component* leaving);
    void BuildSingle(ColliderSlot& slot);
    void RebuildBody(BodySlot& body);
    void ApplyBodySettings(BodySlot& body);
    std::unique_ptr<btCollisionShape> MakeShape(ColliderSlot& slot, const PlacedShape& placed, const Pose& pose);
    [[nodiscard]] Pose PartPose(const ColliderSlot& part, const BodySlot& body) const;
    void AddToWorld(Proxy& proxy);
    void RemoveFromWorld(Proxy& proxy);
    void Readd(Proxy& proxy) {
        RemoveFromWorld(proxy);
        AddToWorld(proxy);
    }

    template <class Accept, class Visit>
    void ContactTest(const btCollisionObject& self, Accept accept, Visit visit);
    template <class Callback>
    void Sweep(const btConvexShape& cast, const Round& round, const Vec3& from, const Vec3& delta, Callback& cb);

    void Substep();
    void WriteBack();
    void CollectContacts();
    void EndContacts(const Collider& collider);
    void Flush();
    void Deliver(const Event& event, Collider& self, Collider& other, const Vec3& normal, const Vec3& velocitySelf,
                 const Vec3& velocityOther);
};

}  // namespace engine::physics_detail
