#pragma once
// Ties the Rigidbody on this object to another body at a point, the way a
// limb hangs on a torso. A hinge bends about one axis between two limits
// (knees, elbows); a cone lets the body swing within a cone about the axis and
// twist about it (hips, shoulders, neck).
//
// Anchor and axis are in this object's local space. The rest pose (angle 0) is
// how the two bodies lie when the joint first connects them; limits are
// degrees from there. A joint connects while it is enabled and both bodies are
// in the world, and the two bodies it joins never collide with each other.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
class JointSet;
struct JointSlot;
}  // namespace physics_detail

enum class JointKind { Hinge = 0, Cone };

class BodyJoint final : public Component {
public:
    [[nodiscard]] JointKind Kind() const { return kind_; }
    void Kind(JointKind kind);
    [[nodiscard]] Rigidbody* ConnectedBody() const { return connected_.Get(); }
    void ConnectedBody(Rigidbody* body);
    [[nodiscard]] const Vec3& Anchor() const { return anchor_; }
    void Anchor(const Vec3& localPoint);
    [[nodiscard]] const Vec3& Axis() const { return axis_; }
    void Axis(const Vec3& localAxis);
    // Hinge: the bend allowed either way of the rest pose, degrees.
    [[nodiscard]] float LowLimit() const { return low_; }
    [[nodiscard]] float HighLimit() const { return high_; }
    void Limits(float low, float high);
    // Cone: the half-angle of the swing and the twist either way, degrees.
    [[nodiscard]] float SwingLimit() const { return swing_; }
    [[nodiscard]] float TwistLimit() const { return twist_; }
    void ConeLimits(float swing, float twist);

    // True while the joint holds its two bodies together.
    [[nodiscard]] bool Connected() const;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::JointSet;
    void Changed();

    JointKind kind_ = JointKind::Cone;
    Ref<Rigidbody> connected_;
    Vec3 anchor_{0.0f};
    Vec3 axis_{1.0f, 0.0f, 0.0f};
    float low_ = -45.0f, high_ = 45.0f;
    float swing_ = 45.0f, twist_ = 20.0f;
    physics_detail::JointSlot* slot_ = nullptr;  // set while in the world
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::JointKind> {
    static constexpr EnumName<engine::JointKind> names[] = {{"Hinge", engine::JointKind::Hinge},
                                                            {"Cone", engine::JointKind::Cone}};
};
