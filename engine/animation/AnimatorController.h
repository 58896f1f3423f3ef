#pragma once
// An animator graph, as a data asset under content/animators/:
//
//   {"type": "AnimatorController", "fields": {
//     "parameters": [{"name": "State", "type": "Int"}, {"name": "IsDead", "type": "Trigger"},
//                    {"name": "Ground", "type": "Bool", "default": 1}],
//     "layers": [{"name": "Base", "defaultState": "Idle",
//       "states": [{"name": "Idle", "length": 2, "loop": true},
//                  {"name": "Bite", "length": 1.2, "loop": true, "speed": 1.5,
//                   "events": [{"time": 0.5, "handler": "OnDamage"}]}],
//       "transitions": [{"from": "Idle", "to": "Bite", "duration": 0.1,
//                        "conditions": [{"parameter": "State", "mode": "Equals", "threshold": 2}]},
//                       {"from": "*", "to": "Dead", "conditions": [{"parameter": "IsDead", "mode": "If"}]},
//                       {"from": "Hit", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}}
//
// Layer 0 is the base layer. "from": "*" is any state. A parameter's
// "default" is a number for every type (bools and triggers: non-zero is set).
// Loading checks every cross reference (Compile) and rejects the file with the
// field and the reason; the asset is immutable afterwards and lives as long
// as the runtime, so animators keep plain pointers into it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/content/Reflect.h"
#include "engine/core/Object.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
// If / IfNot: bool or trigger (triggers: If only); Greater / Less: float or
// int; Equals / NotEqual: int, against a whole-number threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

}  // namespace engine

template <>
struct engine::EnumNames<engine::AnimatorParameterType> {
    using T = engine::AnimatorParameterType;
    static constexpr EnumName<T> names[] = {
        {"Float", T::Float}, {"Int", T::Int}, {"Bool", T::Bool}, {"Trigger", T::Trigger}};
};
template <>
struct engine::EnumNames<engine::AnimatorConditionMode> {
    using T = engine::AnimatorConditionMode;
    static constexpr EnumName<T> names[] = {{"If", T::If},     {"IfNot", T::IfNot},   {"Greater", T::Greater},
                                            {"Less", T::Less}, {"Equals", T::Equals}, {"NotEqual", T::NotEqual}};
};

namespace engine {

// The name data files use for a parameter type or condition mode.
template <class E>
[[nodiscard]] std::string_view AnimatorEnumName(E value) {
    for (const auto& n : EnumNames<E>::names)
        if (n.value == value) return n.name;
    return "?";
}

class AnimatorController final : public Object {
public:
    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float defaultValue = 0.0f;
        int hash = 0;  // filled by Compile
        void Reflect(Reflector& r) {
            r.Field("name", name);
            r.Field("type", type);
            r.Field("default", defaultValue);
        }
    };
    struct Condition {
        std::string parameter;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
        int parameterIndex = -1;  // filled by Compile
        void Reflect(Reflector& r) {
            r.Field("parameter", parameter);
            r.Field("mode", mode);
            r.Field("threshold", threshold);
        }
    };
    struct Transition {
        static constexpr const char* kAnyState = "*";
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;  // normalised time of the source state
        float duration = 0.0f;  // seconds until the destination becomes current
        bool toSelf = false;    // any-state transitions only: may restart the current state
        int fromIndex = -1;     // filled by Compile; -1 for any state
        int toIndex = -1;       // filled by Compile
        void Reflect(Reflector& r) {
            r.Field("from", from);
            r.Field("to", to);
            r.Field("conditions", conditions);
            r.Field("hasExitTime", hasExitTime);
            r.Field("exitTime", exitTime);
            r.Field("duration", duration);
            r.Field("toSelf", toSelf);
        }
    };
    struct State {
        std::string name;
        float length = 1.0f;  // clip seconds at speed 1
        bool loop = false;
        float speed = 1.0f;
        std::vector<AnimationEvent> events;  // Compile sorts them by time
        int hash = 0;                        // filled by Compile
        void Reflect(Reflector& r) {
            r.Field("name", name);
            r.Field("length", length);
            r.Field("loop", loop);
            r.Field("speed", speed);
            r.Field("events", events);
        }
    };
    struct Layer {
        std::string name;
        std::string defaultState;  // empty: the first state
        std::vector<State> states;
        std::vector<Transition> transitions;  // earlier ones win ties
        // Filled by Compile: the default state's index, the any-state
        // transitions and each state's own (indices into `transitions`).
        // Animators try the any-state ones first.
        int defaultIndex = 0;
        std::vector<int> anyStateTransitions;
        std::vector<std::vector<int>> stateTransitions;
        void Reflect(Reflector& r) {
            r.Field("name", name);
            r.Field("defaultState", defaultState);
            r.Field("states", states);
            r.Field("transitions", transitions);
        }
    };

    // Where a controller is broken: a field path below "fields" and the reason.
    using Problem = AnimationProblem;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    void Reflect(Reflector& r) override;

    // Checks names and cross references and fills the lookup data; returns
    // the first problem found. Loading calls it; a controller built in code
    // must compile cleanly before an animator uses it.
    [[nodiscard]] std::optional<Problem> Compile();
    [[nodiscard]] bool Compiled() const { return compiled_; }

    // Index of the parameter or of a layer's state with that name id, or -1.
    [[nodiscard]] int ParameterIndex(int hash) const;
    [[nodiscard]] int StateIndex(int layer, int hash) const;

    // True the first time a key is reported: animators log each unknown name
    // or misuse once per controller, not once per frame.
    [[nodiscard]] bool FirstReport(int key) const;

private:
    bool compiled_ = false;
    mutable std::vector<int> reported_;
};

}  // namespace engine
