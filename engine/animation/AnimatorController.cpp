/*
 * Turns the parameters and layers read from data into a graph that can be walked by index, or
 * names the first thing wrong with it. Reading from JSON fills the two lists and then runs the
 * compile step, which hashes names, resolves every reference to an index and sorts transitions
 * into per-state lists. The lookups by hash serve that step as well as later callers, so hashes
 * must be filled before anything is looked up. A separate list remembers which keys were already
 * reported.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationHash.h"
#include "engine/content/JsonReflect.h"

namespace engine {

namespace {

using Problem = AnimatorController::Problem;

bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorParameterType;
    switch (mode) {
        case M::If:
            return type == T::Bool || type == T::Trigger;
        case M::IfNot:
            return type == T::Bool;
        case M::Greater:
        case M::Less:
            return type == T::Float || type == T::Int;
        case M::Equals:
        case M::NotEqual:
            return type == T::Int;
    }
    // Reached only by a mode value outside the enumerators, which then fits no parameter type.
    return false;
}

}  // namespace

// Only a JsonReader triggers the check. Any other Reflector just visits the two lists and leaves
// compiled_ as it was.
void AnimatorController::Reflect(Reflector& r) {
    r.Field("parameters", parameters);
    r.Field("layers", layers);
    // A file is checked as a whole once its fields are in.
    if (auto* reader = dynamic_cast<JsonReader*>(&r))
        if (auto problem = Compile()) reader->Fail(problem->field.c_str(), problem->reason);
}

// Works in dependency order: parameter hashes first, then per layer the state hashes, the default
// state and the transitions. It returns at the first problem, leaving compiled_ false and the
// derived fields partly filled, so they mean something only after a clean run.
std::optional<AnimatorController::Problem> AnimatorController::Compile() {
    compiled_ = false;
    for (std::size_t p = 0; p < parameters.size(); ++p) {
        Parameter& param = parameters[p];
        const std::string at = fmt::format("parameters[{}].name", p);
        if (param.name.empty()) return Problem{at, "a parameter needs a name"};
        param.hash = AnimationHash(param.name);
        // Comparing with earlier entries is enough, since their hashes are already set and each
        // pair is met once. Equal names and colliding names both show up as equal hashes.
        for (std::size_t q = 0; q < p; ++q)
            if (parameters[q].hash == param.hash)
                return Problem{at, parameters[q].name == param.name
                                       ? fmt::format("parameter \"{}\" is declared twice", param.name)
                                       : fmt::format("\"{}\" and \"{}\" have the same id; rename one", param.name,
                                                     parameters[q].name)};
    }
    if (layers.empty()) return Problem{"layers", "a controller needs at least one layer"};

    for (std::size_t l = 0; l < layers.size(); ++l) {
        Layer& layer = layers[l];
        const std::string lp = fmt::format("layers[{}]", l);
        if (layer.states.empty()) return Problem{lp + ".states", "a layer needs at least one state"};
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            State& state = layer.states[s];
            const std::string sp = fmt::format("{}.states[{}]", lp, s);
            if (state.name.empty() || state.name == Transition::kAnyState)
                return Problem{sp + ".name", "a state needs a name other than \"*\""};
            state.hash = AnimationHash(state.name);
            // Uniqueness is per layer: two layers may each have an "Idle".
            for (std::size_t t = 0; t < s; ++t)
                if (layer.states[t].hash == state.hash)
                    return Problem{sp + ".name", fmt::format("state \"{}\" clashes with state \"{}\" of this layer",
                                                             state.name, layer.states[t].name)};
            if (auto problem = PrepareClip(state.length, state.speed, state.events, sp)) return problem;
        }
        if (layer.defaultState.empty()) {
            layer.defaultIndex = 0;
        } else {
            layer.defaultIndex = StateIndex(int(l), AnimationHash(layer.defaultState));
            if (layer.defaultIndex < 0)
                return Problem{lp + ".defaultState", fmt::format("unknown state \"{}\"", layer.defaultState)};
        }

        // Both lists are rebuilt so a repeated Compile doesn't add indices twice. One empty list
        // per state keeps the indexing by fromIndex below in range.
        layer.anyStateTransitions.clear();
        layer.stateTransitions.assign(layer.states.size(), {});
        for (std::size_t t = 0; t < layer.transitions.size(); ++t) {
            Transition& tr = layer.transitions[t];
            const std::string tp = fmt::format("{}.transitions[{}]", lp, t);
            if (tr.from == Transition::kAnyState) {
                tr.fromIndex = -1;
            } else {
                tr.fromIndex = StateIndex(int(l), AnimationHash(tr.from));
                // Must return here: -1 also marks an any-state transition, so an unknown source
                // would otherwise be filed as one.
                if (tr.fromIndex < 0)
                    return Problem{tp + ".from",
                                   tr.from.empty() ? "a transition needs \"from\": a state name or \"*\" for any state"
                                                   : fmt::format("unknown state \"{}\"", tr.from)};
            }
            tr.toIndex = StateIndex(int(l), AnimationHash(tr.to));
            if (tr.toIndex < 0) return Problem{tp + ".to", fmt::format("unknown state \"{}\"", tr.to)};
            if (tr.conditions.empty() && !tr.hasExitTime)
                return Problem{tp + ".conditions", "a transition without an exit time needs at least one condition"};
            if (tr.exitTime < 0.0f) return Problem{tp + ".exitTime", "an exit time cannot be negative"};
            if (tr.duration < 0.0f) return Problem{tp + ".duration", "a duration cannot be negative"};
            for (std::size_t c = 0; c < tr.conditions.size(); ++c) {
                Condition& cond = tr.conditions[c];
                const std::string cp = fmt::format("{}.conditions[{}]", tp, c);
                cond.parameterIndex = ParameterIndex(AnimationHash(cond.parameter));
                // A matching hash isn't proof of a matching name, so the name is compared too. The
                // test for -1 comes first because it guards the index.
                if (cond.parameterIndex < 0 || parameters[std::size_t(cond.parameterIndex)].name != cond.parameter)
                    return Problem{cp + ".parameter", fmt::format("unknown parameter \"{}\"", cond.parameter)};
                const AnimatorParameterType type = parameters[std::size_t(cond.parameterIndex)].type;
                if (!ModeFits(cond.mode, type))
                    return Problem{cp + ".mode",
                                   fmt::format("{} does not apply to the {} parameter \"{}\"",
                                               AnimatorEnumName(cond.mode), AnimatorEnumName(type), cond.parameter)};
                // No int equals 2.5, so Equals would never hold and NotEqual always would. Greater
                // and Less may keep a fraction.
                if ((cond.mode == AnimatorConditionMode::Equals || cond.mode == AnimatorConditionMode::NotEqual) &&
                    cond.threshold != std::floor(cond.threshold))
                    return Problem{cp + ".threshold", "an int comparison needs a whole-number threshold"};
            }
            // Appending in file order keeps each list ascending, so earlier transitions stay
            // first. With transitions Idle to Bite, "*" to Dead and Hit to Idle, the any-state
            // list is {1}, Idle's {0} and Hit's {2}.
            if (tr.fromIndex < 0)
                layer.anyStateTransitions.push_back(int(t));
            else
                layer.stateTransitions[std::size_t(tr.fromIndex)].push_back(int(t));
        }
    }
    compiled_ = true;
    return std::nullopt;
}

// A clean Compile makes hashes unique, so the first match is the only one.
int AnimatorController::ParameterIndex(int hash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash) return int(i);
    return -1;
}

int AnimatorController::StateIndex(int layer, int hash) const {
    // A layer out of range gives the same -1 as an unknown state.
    if (layer < 0 || std::size_t(layer) >= layers.size()) return -1;
    const auto& states = layers[std::size_t(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return int(i);
    return -1;
}

// The list belongs to the controller, so animators sharing it also share what was reported: the
// first call with key 7 returns true, later ones false. It is mutable because callers hold the
// asset as const.
bool AnimatorController::FirstReport(int key) const {
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return false;
    reported_.push_back(key);
    return true;
}

}  // namespace engine
