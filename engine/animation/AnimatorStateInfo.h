#pragma once
#include <cmath>
#include <string_view>

namespace engine {

// A snapshot of the state an animator layer plays: cheap to make and to copy.
class AnimatorStateInfo {
public:
    AnimatorStateInfo() = default;
    AnimatorStateInfo(std::string_view name, int nameHash, float length, float normalizedTime, bool loop, float speed)
        : name_(name), hash_(nameHash), length_(length), normalized_(normalizedTime), loop_(loop), speed_(speed) {}

    // Empty when the animator has no controller.
    [[nodiscard]] std::string_view Name() const { return name_; }
    [[nodiscard]] bool IsName(std::string_view name) const { return name_ == name; }
    // The state name's id (Animator::StringToHash), for comparisons with cached ids.
    [[nodiscard]] int NameHash() const { return hash_; }
    // Clip length in seconds at speed 1.
    [[nodiscard]] float Length() const { return length_; }
    // Time played as a fraction of the clip; keeps counting past 1 (for a
    // looping clip the whole part is the number of loops done, a non-looping
    // one holds its last pose past 1).
    [[nodiscard]] float NormalizedTime() const { return normalized_; }
    // Where in the clip the pose is, 0 ... 1: what a renderer samples.
    [[nodiscard]] float PoseTime() const {
        if (!loop_) return normalized_ < 1.0f ? normalized_ : 1.0f;
        return normalized_ - std::floor(normalized_);
    }
    [[nodiscard]] bool Loop() const { return loop_; }
    // The state's own speed factor (the animator's speed comes on top).
    [[nodiscard]] float Speed() const { return speed_; }

private:
    std::string_view name_;
    int hash_ = 0;
    float length_ = 0.0f;
    float normalized_ = 0.0f;
    bool loop_ = false;
    float speed_ = 1.0f;
};

}  // namespace engine
