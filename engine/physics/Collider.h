#pragma once
// Colliders: the shapes the physics world knows.
//
// An enabled collider is in the world. It follows its object's transform (world
// scale included) and layer, and belongs to the nearest enabled Rigidbody or
// CharacterMover on its object or an ancestor (its owner); colliders of one
// owner never touch each other. The solid primitive colliders of a Rigidbody
// form its shape; its triggers and meshes follow it without taking part in its
// dynamics; colliders without an owner are static. A trigger blocks nothing and
// reports overlaps instead (OnTriggerEnter/Stay/Exit on every component of both
// objects); a trigger pair needs one side that moves (a body, a character mover
// or something they own).
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/Bounds.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
struct ColliderSlot;
struct WorldImpl;
}  // namespace physics_detail

// The primitive a collider stands for, in its object's local units; the world
// scales it by the object's world scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vec3 center{0.0f};
    Vec3 size{1.0f};       // box, edge lengths
    float radius = 0.5f;   // sphere, capsule
    float height = 2.0f;   // capsule, end to end
    int axis = 1;          // capsule: 0 = X, 1 = Y, 2 = Z
    bool upright = false;  // ignores the object's rotation (the character capsule)
    int version = 0;       // mesh: changes whenever its triangles do
    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

class Collider : public Component {
public:
    [[nodiscard]] bool IsTrigger() const { return isTrigger_; }
    void IsTrigger(bool trigger);
    // The body this collider moves with; null for static colliders and while disabled.
    [[nodiscard]] Rigidbody* AttachedRigidbody() const;

    // The world point on or in the collider nearest to `position`; `position`
    // itself when it is inside (meshes: the nearest point of their surface).
    [[nodiscard]] virtual Vec3 ClosestPoint(const Vec3& position) const;
    // The world-space box around the collider.
    [[nodiscard]] virtual engine::Bounds Bounds() const;
    // Appends the collider's surface as world-space triangles, three indices
    // into `vertices` each, with cross(b - a, c - a) pointing out of the
    // collider. Boxes give 12 triangles, spheres and capsules a coarse hull.
    virtual void AppendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const;

    // What the world builds for this collider.
    [[nodiscard]] virtual ColliderShape Shape() const = 0;

    void Reflect(Reflector& r) override;
    void OnEnable() final;
    void OnDisable() final;

protected:
    // Setters call this after changing what Shape() returns.
    void ShapeChanged();
    [[nodiscard]] physics_detail::ColliderSlot* Slot() const { return slot_; }

private:
    friend struct physics_detail::WorldImpl;
    bool isTrigger_ = false;
    physics_detail::ColliderSlot* slot_ = nullptr;  // set while in the world
};

}  // namespace engine
