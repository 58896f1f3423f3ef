/*
 * Keeps the parent and child links of scene objects in step and converts placement between local
 * and world space. Local values alone are stored; the world getters work theirs out by walking up
 * the parent chain, so moving a parent needs no update of its children, and the cost grows with
 * depth. World setters go the other way, through the inverse of the parent's placement. A change
 * of parent is also reported to the current Runtime.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Runtime.h"

namespace engine {

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    // Checked by assert only, so the caller must keep the index in 0 to ChildCount() - 1.
    assert(index >= 0 && index < ChildCount() && "child index out of range");
    return children_[std::size_t(index)];
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the erase, so the index counts the siblings without this one: with three
    // children, asking for 3 clamps to 2, which is the end. SetAsLastSibling relies on this.
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SiblingIndex(int(parent_->children_.size()));
}

// Takes the first child with a matching name at each level and does not go back to try a later
// sibling of the same name.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : current->children_)
            if (c->gameObject()->Name() == part) {
                next = c;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // Still being at the start means the path was empty, which counts as not found.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// A transform counts as its own child here, which lets SetParent refuse itself as a parent too.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Leaves the child's own parent_ alone; SetParent resets it.
void Transform::DetachChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    assert(!(parent && parent->IsChildOf(this)) && "a transform cannot be parented to its own descendant");
    if (parent && parent->IsChildOf(this)) return;
    // World values must be read before the links change, since they depend on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    if (parent_) parent_->DetachChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        Position(position);
        Rotation(rotation);
        const Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3(1.0f);
        // Undoes the parent's scale per axis: world scale 2 under parent scale -4 gives 2 / 4 * -1
        // = -0.5. The floor of 1e-6 avoids a division by zero.
        localScale_ = scale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) * glm::sign(parentScale);
    }
    Runtime& rt = Runtime::Current();
    if (parent_) rt.MoveToScene(*gameObject(), parent_->gameObject()->GetScene());
    rt.OnActiveChanged(*gameObject());
}

Vec3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::Position(const Vec3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Transform::Rotation(const Quat& world) {
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
}

Vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    Position(position);
    Rotation(rotation);
}

Mat4 Transform::LocalToWorldMatrix() const {
    // Scale applies first, then rotation, then translation.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

Mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorldMatrix() * Vec4(local, 1.0f)); }

Vec3 Transform::InverseTransformPoint(const Vec3& world) const { return Vec3(WorldToLocalMatrix() * Vec4(world, 1.0f)); }

Vec3 Transform::InverseTransformDirection(const Vec3& world) const { return glm::inverse(Rotation()) * world; }

Vec3 Transform::TransformVector(const Vec3& local) const { return Vec3(LocalToWorldMatrix() * Vec4(local, 0.0f)); }

void Transform::Translate(const Vec3& delta, bool worldSpace) {
    Position(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vec3& degrees, bool worldSpace) {
    const Quat q = Euler(degrees);
    // Multiplying on the left turns about world axes, on the right about the object's own.
    if (worldSpace) Rotation(q * Rotation());
    else localRotation_ = glm::normalize(localRotation_ * q);
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    const Vec3 dir = worldTarget - Position();
    if (glm::length(dir) < 1e-6f) return;
    Rotation(LookRotation(dir, worldUp));
}

}  // namespace engine
