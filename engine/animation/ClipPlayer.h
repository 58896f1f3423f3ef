#pragma once
// Plays one named clip at a time on its object, the way weapons animate:
//   {"type": "ClipPlayer", "fields": {"clips": [
//       {"name": "fire", "length": 0.2, "speed": 1.1},
//       {"name": "reload", "length": 2.0, "events": [{"time": 1.0, "handler": "OnMagIn"}]}]}}
// A clip plays for length / (clip speed x player speed) scaled seconds, then
// stops (a looping one plays until Stop or another Play). Its events are sent
// like an animator state's: each loop again, none skipped by a long frame, one
// at the very end of a clip still sent. Disabling the player stops the clip.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationSystem;

class ClipPlayer final : public Component {
public:
    struct Clip {
        std::string name;
        float length = 1.0f;  // seconds at speed 1
        float speed = 1.0f;
        bool loop = false;
        std::vector<AnimationEvent> events;
        void Reflect(Reflector& r) {
            r.Field("name", name);
            r.Field("length", length);
            r.Field("speed", speed);
            r.Field("loop", loop);
            r.Field("events", events);
        }
    };

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts the clip from its beginning, replacing the one playing (whose
    // remaining events are dropped). An unknown name is logged once and stops playback.
    void Play(std::string_view name);
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return current_ >= 0; }
    [[nodiscard]] bool IsPlaying(std::string_view name) const {
        return current_ >= 0 && clips_[std::size_t(current_)].name == name;
    }
    // The clip's length in seconds at speed 1; 0 (logged once) for an unknown name.
    [[nodiscard]] float ClipLength(std::string_view name) const;
    [[nodiscard]] float ClipSpeed(std::string_view name) const;
    void ClipSpeed(std::string_view name, float speed);  // >= 0

    // A factor on every clip's speed.
    [[nodiscard]] float Speed() const { return speed_; }
    void Speed(float speed);  // >= 0

    // What plays now, for posing: the clip's name (empty when none) and the
    // time played as a fraction of its length (past 1 for loops).
    [[nodiscard]] std::string_view CurrentClip() const;
    [[nodiscard]] float NormalizedTime() const;

    [[nodiscard]] std::vector<Clip>& Clips() { return clips_; }
    [[nodiscard]] const std::vector<Clip>& Clips() const { return clips_; }

private:
    friend class AnimationSystem;
    void Advance(double seconds);  // scaled seconds, from the animation service
    [[nodiscard]] int IndexOf(std::string_view name) const;

    std::vector<Clip> clips_;
    float speed_ = 1.0f;
    int current_ = -1;
    double time_ = 0.0;  // clip seconds
    bool fresh_ = true;
    std::uint32_t epoch_ = 0;
    mutable std::vector<std::string> reported_;
    int slot_ = -1;  // place in the animation service's list
};

}  // namespace engine
