#pragma once
// Plays an AnimatorController on its object. Game code sets parameters and
// reads the current state; the animation service advances enabled animators
// once a frame, after Update and routines (scaled time times Speed(); time
// scale 0 or speed 0 freezes them: no time, no transitions, no callbacks).
//
// Per layer and frame: a crossfade in progress runs on; otherwise transitions
// are tried (any-state ones first, then the current state's, in file order; a
// transition without exit time fires at once when its conditions hold, one with
// exit time when the state's normalised time reaches it while they hold; the
// earliest wins). A transition consumes the triggers it tests. During a
// crossfade of `duration` seconds both states play and send their events, and
// no other transition starts (set triggers wait); then the destination becomes
// current. A long frame is cut at every exit time and crossfade end, so no
// state's events are skipped.
//
// Parameters by name hash the name; hot code keeps ids:
//   static constexpr int kState = engine::Animator::StringToHash("State");
//   anim->SetInteger(kState, 2);
// Unknown names and wrong types are logged once per controller and ignored.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationHash.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationSystem;

class Animator final : public Component {
public:
    [[nodiscard]] static constexpr int StringToHash(std::string_view name) { return AnimationHash(name); }

    void Reflect(Reflector& r) override;
    void Awake() override;
    // Re-enabling restarts every layer in its default state; parameters keep their values.
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] const Ref<AnimatorController>& Controller() const { return controller_; }
    // Binds at once: every layer in its default state, parameters at their
    // defaults. Not from this animator's own callbacks.
    void Controller(Ref<AnimatorController> controller);

    [[nodiscard]] float Speed() const { return speed_; }
    void Speed(float speed);  // >= 0
    // Advance in real time instead (menus that animate while the game is paused).
    [[nodiscard]] bool UnscaledTime() const { return unscaledTime_; }
    void UnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    // Moves towards `value` with a critically damped spring of `dampTime` seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    // A trigger stays set until a transition that tests it fires, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] float GetFloat(int id) const;
    [[nodiscard]] int GetInteger(std::string_view name) const;
    [[nodiscard]] int GetInteger(int id) const;
    // Bools and triggers (a set trigger reads true).
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] bool GetBool(int id) const;

    // Jumps to a state now, ending any crossfade; the callbacks (exit of the
    // states left, enter of this one) run in the next animation update.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);

    // The state a layer plays (the source while a crossfade runs). O(1).
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of a running crossfade; empty when there is none.
    [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    [[nodiscard]] bool IsInTransition(int layer) const;
    [[nodiscard]] int LayerCount() const;

    // Attaches callbacks to a state of a layer. Non-owning: the component that
    // attaches a behaviour removes it (OnDisable/OnDestroy) before it dies.
    // Returns false (logged) when the layer has no such state.
    bool AddBehaviour(std::string_view stateName, int layer, StateBehaviour& behaviour);
    // Detaches the behaviour from every state it was attached to.
    void RemoveBehaviour(StateBehaviour& behaviour);

private:
    friend class AnimationSystem;
    struct StatePlay {
        int state = -1;
        double time = 0.0;  // clip seconds, counting on past the length
        bool fresh = true;  // playback starts here: an event at `time` still fires
        bool entered = false;
    };
    struct LayerRun {
        StatePlay current;
        StatePlay next;        // crossfade destination, state -1 when none
        int transition = -1;   // the crossfade's transition index
        double elapsed = 0.0;  // seconds of the crossfade so far
        StatePlay leaving[2];  // entered states left through Play, told next update
        int leavingCount = 0;
        std::uint32_t epoch = 0;  // changes whenever playback is replaced
    };
    struct Param {
        float f = 0.0f;
        int i = 0;
        bool b = false;
        float velocity = 0.0f;  // of damped SetFloat
    };
    struct Attachment {
        StateBehaviour* behaviour;  // null once removed during a callback
        int layer;
        int stateHash;
        int state;  // index in the bound controller, -1 when it has none
    };
    enum class Callback { Enter, Update, Exit };
    static constexpr int kMaxTransitionsPerUpdate = 8;  // stops zero-length loops

    void Bind();
    // The controller played now, bound first if the reference changed (say,
    // read from data before Awake); null when there is none.
    const AnimatorController* Bound() const {
        if (boundId_ != controller_.Id()) const_cast<Animator*>(this)->Bind();
        return bound_;
    }
    void Restart();
    // The parameter of that id and type, or null (logged once).
    Param* Find(int id, std::string_view name, AnimatorParameterType type, bool allowTrigger = false) {
        return const_cast<Param*>(std::as_const(*this).Find(id, name, type, allowTrigger));
    }
    const Param* Find(int id, std::string_view name, AnimatorParameterType type, bool allowTrigger = false) const;
    [[nodiscard]] bool CheckLayer(int layer) const;

    // Called by the animation service with animator seconds (speed applied).
    void Advance(double seconds);
    void AdvanceLayer(int layer, double seconds);
    bool Step(int layer, StatePlay& play, double seconds);
    int PickTransition(int layer, double within, double& wait) const;
    [[nodiscard]] double WaitForExit(const AnimatorController::State& state, const StatePlay& play,
                                     float exitTime) const;
    [[nodiscard]] bool ConditionsHold(const AnimatorController::Transition& t) const;
    bool StartTransition(int layer, int transition);
    bool Notify(Callback kind, int layer, const StatePlay& play);
    [[nodiscard]] bool Still(int layer, std::uint32_t epoch) const {
        return registered_ && runs_[std::size_t(layer)].epoch == epoch;
    }
    [[nodiscard]] AnimatorStateInfo Info(int layer, const StatePlay& play) const;

    Ref<AnimatorController> controller_;
    bool unscaledTime_ = false;

    float speed_ = 1.0f;
    const AnimatorController* bound_ = nullptr;
    ObjectId boundId_;
    std::vector<Param> params_;
    std::vector<LayerRun> runs_;
    std::vector<Attachment> attachments_;
    bool removedDuringUpdate_ = false;
    bool updating_ = false;
    bool registered_ = false;
    bool restartOnEnable_ = false;
    mutable bool warnedNoController_ = false;
    int slot_ = -1;  // place in the animation service's list
};

}  // namespace engine
