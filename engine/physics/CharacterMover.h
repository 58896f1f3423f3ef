#pragma once
// The walking capsule of a character (the player). It is upright whatever the
// object's rotation, and moves only through Move(): the capsule slides along
// what it hits, climbs steps up to StepOffset(), stands on slopes up to
// SlopeLimit() and keeps SkinWidth() away from surfaces. Dynamic bodies bump
// into it without moving it; its own sweeps stop at them. As a collider it
// takes part in triggers and is found by queries; colliders on its object and
// below belong to it and never block it.
#include "engine/physics/Collider.h"

namespace engine {

enum class CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(unsigned(a) | unsigned(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(unsigned(a) & unsigned(b));
}
[[nodiscard]] constexpr bool Has(CollisionFlags flags, CollisionFlags bit) {
    return (flags & bit) != CollisionFlags::None;
}

class CharacterMover final : public Collider {
public:
    // Moves by `motion` (world units, this frame's displacement), respecting
    // the layer matrix. Returns what the capsule touched on the way. A move
    // shorter than a tenth of a millimetre changes nothing, not even the
    // grounded state (a frozen game keeps its posture).
    CollisionFlags Move(const Vec3& motion);
    // The last move ended on walkable ground.
    [[nodiscard]] bool IsGrounded() const { return Has(flags_, CollisionFlags::Below); }
    [[nodiscard]] CollisionFlags Flags() const { return flags_; }
    // Distance actually covered by the last move over that frame's time, m/s.
    [[nodiscard]] Vec3 Velocity() const { return velocity_; }

    // End to end, never less than the diameter.
    [[nodiscard]] float Height() const { return height_; }
    void Height(float height);
    [[nodiscard]] float Radius() const { return radius_; }
    void Radius(float radius);
    // The capsule's middle relative to the object's position (not rotated).
    [[nodiscard]] Vec3 Center() const { return center_; }
    void Center(const Vec3& center);
    [[nodiscard]] float SlopeLimit() const { return slopeLimit_; }  // degrees
    void SlopeLimit(float degrees) { slopeLimit_ = degrees; }
    [[nodiscard]] float StepOffset() const { return stepOffset_; }
    void StepOffset(float height) { stepOffset_ = height; }
    [[nodiscard]] float SkinWidth() const { return skinWidth_; }
    void SkinWidth(float width) { skinWidth_ = width; }

    [[nodiscard]] ColliderShape Shape() const override;
    void Reflect(Reflector& r) override;

private:
    float height_ = 2.0f;
    float radius_ = 0.5f;
    Vec3 center_{0.0f};
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.02f;
    CollisionFlags flags_ = CollisionFlags::None;
    Vec3 velocity_{0.0f};
};

}  // namespace engine
