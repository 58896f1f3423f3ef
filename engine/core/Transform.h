#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

// Placement of a scene object and its place in the hierarchy. Every scene object
// has exactly one, created with it. Local values are relative to the parent;
// world values are computed through the parent chain.
class Transform final : public Component {
public:
    [[nodiscard]] Transform* Parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world placement is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform* Root();

    [[nodiscard]] int ChildCount() const { return int(children_.size()); }
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] int SiblingIndex() const;
    void SiblingIndex(int index);
    void SetAsFirstSibling() { SiblingIndex(0); }
    void SetAsLastSibling();
    // Child by path of names ("Panel/Button"); null when there is none.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform* ancestor) const;

    [[nodiscard]] Vec3 LocalPosition() const { return localPosition_; }
    void LocalPosition(const Vec3& p) { localPosition_ = p; }
    [[nodiscard]] Quat LocalRotation() const { return localRotation_; }
    void LocalRotation(const Quat& q) { localRotation_ = glm::normalize(q); }
    [[nodiscard]] Vec3 LocalEulerAngles() const { return engine::EulerAngles(localRotation_); }
    void LocalEulerAngles(const Vec3& degrees) { localRotation_ = Euler(degrees); }
    [[nodiscard]] Vec3 LocalScale() const { return localScale_; }
    void LocalScale(const Vec3& s) { localScale_ = s; }

    [[nodiscard]] Vec3 Position() const;
    void Position(const Vec3& world);
    [[nodiscard]] Quat Rotation() const;
    void Rotation(const Quat& world);
    [[nodiscard]] Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    void EulerAngles(const Vec3& degrees) { Rotation(Euler(degrees)); }
    // Product of the scales up the chain (exact without rotated non-uniform scale).
    [[nodiscard]] Vec3 LossyScale() const;
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    [[nodiscard]] Vec3 Forward() const { return Rotation() * kForward; }
    [[nodiscard]] Vec3 Right() const { return Rotation() * kRight; }
    [[nodiscard]] Vec3 Up() const { return Rotation() * kUp; }

    [[nodiscard]] Mat4 LocalToWorldMatrix() const;
    [[nodiscard]] Mat4 WorldToLocalMatrix() const;
    [[nodiscard]] Vec3 TransformPoint(const Vec3& local) const;
    [[nodiscard]] Vec3 InverseTransformPoint(const Vec3& world) const;
    // Directions are rotated only; vectors are rotated and scaled.
    [[nodiscard]] Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    [[nodiscard]] Vec3 InverseTransformDirection(const Vec3& world) const;
    [[nodiscard]] Vec3 TransformVector(const Vec3& local) const;

    void Translate(const Vec3& delta, bool worldSpace = false);
    // Rotates by Euler degrees about local axes, or world axes when worldSpace.
    void Rotate(const Vec3& degrees, bool worldSpace = false);
    void LookAt(const Vec3& worldTarget, const Vec3& worldUp = kUp);

private:
    friend class GameObject;
    friend class Runtime;
    void DetachChild(Transform* child);

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1.0f};
};

}  // namespace engine
