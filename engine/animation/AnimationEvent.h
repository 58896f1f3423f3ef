#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Reflect.h"
#include "engine/core/MessageArg.h"

namespace engine {

class GameObject;

enum class AnimationEventArg { None, Int, Float, String };

}  // namespace engine

template <>
struct engine::EnumNames<engine::AnimationEventArg> {
    static constexpr EnumName<engine::AnimationEventArg> names[] = {{"None", engine::AnimationEventArg::None},
                                                                    {"Int", engine::AnimationEventArg::Int},
                                                                    {"Float", engine::AnimationEventArg::Float},
                                                                    {"String", engine::AnimationEventArg::String}};
};

namespace engine {

// A named message sent to the animated object's components when playback
// passes `time` (seconds into the clip), once per loop:
//   {"time": 0.4, "handler": "OnAttack", "arg": "Int", "int": 1}
struct AnimationEvent {
    float time = 0.0f;
    std::string handler;
    AnimationEventArg arg = AnimationEventArg::None;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    void Reflect(Reflector& r) {
        r.Field("time", time);
        r.Field("handler", handler);
        r.Field("arg", arg);
        r.Field("int", intValue);
        r.Field("float", floatValue);
        r.Field("string", stringValue);
    }
    [[nodiscard]] MessageArg Arg() const;
};

// Where animation data is broken: a field path and the reason.
struct AnimationProblem {
    std::string field;
    std::string reason;
};

// Checks a clip's length, speed and events (fields below `path`) and sorts the
// events by time; returns the first problem.
[[nodiscard]] std::optional<AnimationProblem> PrepareClip(float length, float speed,
                                                          std::vector<AnimationEvent>& events, const std::string& path);

// Sends the events of a clip of `length` seconds whose time falls in the
// played span (from, to] of clip time; `from` itself counts when
// `includeFrom` (playback starts there). Times count on past the length for
// looping clips (each loop fires again, in order); `events` are sorted by time.
// A handler may replace the playback: `epoch` is re-read after every message
// and the sending stops when it no longer equals `expected`; returns false then.
bool SendClipEvents(std::span<const AnimationEvent> events, double from, double to, double length, bool loop,
                    bool includeFrom, GameObject& target, const std::uint32_t& epoch, std::uint32_t expected);

}  // namespace engine
