#pragma once
// A simulated body. The solid colliders on its object and on descendants (down
// to the next body) form its shape; its centre of mass is the volume-weighted
// middle of those colliders. A dynamic body writes its pose to the transform
// after every simulation step; setting the transform yourself teleports it. A
// kinematic body is moved by game code (transform, MovePosition/MoveRotation)
// and pushes dynamic bodies without being pushed.
//
// Forces and accelerations act during the next simulation step; impulses and
// velocity changes act at once. Everything is ignored while the body is
// disabled, and pushes are ignored on kinematic bodies.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

namespace physics_detail {
struct BodySlot;
struct WorldImpl;
class JointSet;
}  // namespace physics_detail

enum class ForceMode {
    Force,           // newtons, over the next step
    Impulse,         // newton-seconds, at once
    VelocityChange,  // m/s, at once, whatever the mass
    Acceleration,    // m/s^2, over the next step, whatever the mass
};

class Rigidbody final : public Component {
public:
    [[nodiscard]] float Mass() const { return mass_; }  // kg
    void Mass(float kilograms);
    [[nodiscard]] bool IsKinematic() const { return isKinematic_; }
    void IsKinematic(bool kinematic);
    [[nodiscard]] bool UseGravity() const { return useGravity_; }
    void UseGravity(bool use);
    // Each step multiplies the speed by (1 - drag * step): 0 keeps it, 1 takes 2 % a step.
    [[nodiscard]] float Drag() const { return drag_; }
    void Drag(float drag);
    [[nodiscard]] float AngularDrag() const { return angularDrag_; }
    void AngularDrag(float drag);
    // Spin is clamped to this after every step, radians per second.
    [[nodiscard]] float MaxAngularVelocity() const { return maxAngularVelocity_; }
    void MaxAngularVelocity(float radiansPerSecond);

    // Zero while disabled.
    [[nodiscard]] Vec3 Velocity() const;  // m/s
    void Velocity(const Vec3& velocity);
    [[nodiscard]] Vec3 AngularVelocity() const;  // radians per second, world axes
    void AngularVelocity(const Vec3& velocity);
    // The world centre of mass.
    [[nodiscard]] Vec3 WorldCenterOfMass() const;

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vec3& localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& localTorque, ForceMode mode = ForceMode::Force);
    // A push at a world point: also spins the body unless the point is in line
    // with its centre of mass.
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition` towards the centre of mass, of
    // `force` at the explosion falling linearly to 0 at `radius` (distance to
    // the nearest point of the body's colliders; radius 0: no fall-off). The
    // apparent explosion point sits `upwardsModifier` below the real one, which
    // lifts bodies.
    void AddExplosionForce(float force, const Vec3& explosionPosition, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    [[nodiscard]] bool IsSleeping() const;

    // Moves the body's object; a kinematic body sweeps its way there during the
    // next step, pushing dynamic bodies.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct physics_detail::WorldImpl;
    friend class physics_detail::JointSet;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    physics_detail::BodySlot* slot_ = nullptr;  // set while in the world
};

}  // namespace engine
