#pragma once

namespace engine {

class Animator;
class AnimatorStateInfo;

// Callbacks of one animator state, attached by a game component with
// Animator::AddBehaviour. They run only inside the animation update:
// OnStateEnter when the state starts playing (at the start of a crossfade
// into it), OnStateUpdate on every frame the state plays (the frame it was
// entered included), OnStateExit when it stops being played (at the end of a
// crossfade away from it). A callback may set parameters, Play, or attach and
// remove behaviours.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}

protected:
    StateBehaviour() = default;
    StateBehaviour(const StateBehaviour&) = default;
    StateBehaviour& operator=(const StateBehaviour&) = default;
};

}  // namespace engine
