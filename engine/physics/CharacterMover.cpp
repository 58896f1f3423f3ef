#include "engine/physics/CharacterMover.h"

#include "engine/content/Reflect.h"
#include "engine/core/Api.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

using namespace physics_detail;

namespace {

constexpr float kMinMove = 1e-4f;
constexpr int kSlidePasses = 4;

Vec3 Along(const Vec3& v, const Vec3& planeNormal) { return v - planeNormal * glm::dot(v, planeNormal); }

CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }

// One move of the capsule, phase by phase.
struct Mover {
    WorldImpl& world;
    const ColliderSlot& slot;
    float skin;
    float cosLimit;  // cosine of the slope limit: ground normals reach at least this high
    float stepTop;   // highest edge the capsule may step onto in this move
    CollisionFlags flags = CollisionFlags::None;

    [[nodiscard]] bool IsGround(const Vec3& normal) const { return normal.y >= cosLimit; }

    // Collide and slide: walls and steep slopes deflect the move without
    // lifting it, walkable slopes carry it up, ground stops a downward move.
    Vec3 Slide(Vec3 position, Vec3 rest) {
        for (int pass = 0; pass < kSlidePasses; ++pass) {
            const float length = glm::length(rest);
            if (length < kMinMove) break;
            const SweepResult hit = world.SweepMover(slot, position, rest);
            if (!hit.hit) return position + rest;
            const float moved = std::max(hit.distance - skin, 0.0f);
            position += rest * (moved / length);
            rest *= (length - moved) / length;
            if (IsGround(hit.normal)) {
                if (rest.y < 0.0f) {
                    flags |= CollisionFlags::Below;
                    break;
                }
                rest = Along(rest, hit.normal);
            } else {
                flags |= hit.normal.y <= -cosLimit ? CollisionFlags::Above : CollisionFlags::Sides;
                rest = Along(rest, hit.normal);
                rest.y = std::min(rest.y, 0.0f);
            }
        }
        return position;
    }

    // A steep contact under the capsule may be the edge of a step low enough
    // to climb: the surface just beyond the contact, away from the capsule's
    // axis, decides.
    [[nodiscard]] bool StandsOn(const SweepResult& hit, const Vec3& position) {
        if (IsGround(hit.normal)) return true;
        if (hit.point.y > stepTop) return false;
        Vec3 out(hit.point.x - position.x, 0.0f, hit.point.z - position.z);
        if (glm::length(out) < 1e-4f) return false;
        out = glm::normalize(out);
        const QueryFilter solid{int(world.collides[std::size_t(slot.layer)]), false};
        RaycastHit below;
        return world.Raycast(hit.point + out * 0.02f + kUp * 0.05f, -kUp, 0.1f, solid, &below, nullptr) &&
               IsGround(below.normal);
    }
};

}  // namespace

CollisionFlags CharacterMover::Move(const Vec3& motion) {
    ColliderSlot* slot = Slot();
    if (!slot) return CollisionFlags::None;
    if (glm::length(motion) < kMinMove) {
        velocity_ = Vec3(0.0f);
        return flags_;
    }
    WorldImpl& world = Runtime::Current().Get<PhysicsWorld>().Impl();
    world.SyncSingle(*slot);  // a teleport or a new size since the last move
    const PlacedShape capsule = Place(Shape(), slot->pose);
    const Vec3 start = capsule.origin;
    const float skin = std::max(skinWidth_, 1e-4f);
    const float feet = start.y - capsule.halfSegment - capsule.radius;
    Mover m{world, *slot, skin, std::cos(glm::radians(slopeLimit_)), feet + std::max(stepOffset_, 0.0f) + skin};
    Vec3 position = world.Depenetrate(*slot, start);

    const Vec3 level(motion.x, 0.0f, motion.z);
    const float rise = std::max(motion.y, 0.0f), fall = std::max(-motion.y, 0.0f);
    // Lifted by the step height first, the level move passes over steps.
    float lift = IsGrounded() && glm::length(level) > 0.0f && motion.y <= 0.0f ? std::max(stepOffset_, 0.0f) : 0.0f;
    if (const float up = lift + rise; up > 0.0f) {
        const SweepResult hit = world.SweepMover(*slot, position, kUp * up);
        const float moved = hit.hit ? std::max(hit.distance - m.skin, 0.0f) : up;
        position.y += moved;
        if (hit.hit && rise > 0.0f) m.flags |= CollisionFlags::Above;
        lift = std::min(lift, moved);
    }
    position = m.Slide(position, level);
    // Down over the lift and the fall, probing a little further so that a
    // character standing on the ground stays on it.
    const float down = lift + fall;
    const SweepResult hit = world.SweepMover(*slot, position, -kUp * (down + 2.0f * m.skin));
    if (!hit.hit) {
        position.y -= down;
    } else {
        const float moved = std::max(hit.distance - m.skin, 0.0f);
        position.y -= moved;
        if (m.StandsOn(hit, position)) {
            m.flags |= CollisionFlags::Below;
        } else {
            m.flags |= CollisionFlags::Sides;
            if (down > moved) position = m.Slide(position, Along(-kUp * (down - moved), hit.normal));
        }
    }

    const float dt = GetTime().DeltaTime();
    velocity_ = dt > 0.0f ? (position - start) / dt : Vec3(0.0f);
    flags_ = m.flags;
    transform()->Position(transform()->Position() + (position - start));
    world.SyncSingle(*slot);
    return flags_;
}

void CharacterMover::Height(float height) {
    if (height == height_) return;
    height_ = height;
    ShapeChanged();
}

void CharacterMover::Radius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CharacterMover::Center(const Vec3& center) {
    if (center == center_) return;
    center_ = center;
    ShapeChanged();
}

ColliderShape CharacterMover::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.axis = 1;
    s.upright = true;
    return s;
}

void CharacterMover::Reflect(Reflector& r) {
    r.Field("height", height_);
    r.Field("radius", radius_);
    r.Field("center", center_);
    r.Field("slopeLimit", slopeLimit_);
    r.Field("stepOffset", stepOffset_);
    r.Field("skinWidth", skinWidth_);
}

}  // namespace engine
