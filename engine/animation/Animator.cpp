// Animator: binding and lifecycle, parameters, states (Play and state info),
// behaviours (attach, notify), playback (per-layer time, transitions, events).
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Api.h"

namespace engine {

namespace {

using Type = AnimatorParameterType;

// Keys of once-only reports that are not a parameter id.
int StateKey(int hash, int layer) { return int(unsigned(hash) * 31u + unsigned(layer) + 1u); }
int LayerKey(int layer) { return int(0x7f4a7c15u + unsigned(layer)); }
int TypeKey(int id) { return int(unsigned(id) * 0x9e3779b1u); }

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (smoothTime <= 0.0f) {
        velocity = 0.0f;
        return target;
    }
    if (deltaTime <= 0.0f) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x) that stays between 0 and 1 for long steps; x = 1 gives 1
    // / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // The comparisons agree when out lies beyond the target: moving from 0 to 10, an out of 10.2
    // is pulled back to 10 and the velocity dropped.
    if ((target > current) == (out > target)) {  // no overshoot
        out = target;
        velocity = 0.0f;
    }
    return out;
}

}  // namespace

void Animator::Reflect(Reflector& r) {
    r.Field("controller", controller_);
    r.Field("unscaledTime", unscaledTime_);
}

void Animator::Awake() { (void)Bound(); }

void Animator::OnEnable() {
    (void)Bound();
    // OnDisable sets the flag, so a re-enabled animator begins again at each layer's default
    // state. Parameter values survive, since Restart resets the layer runs alone.
    if (restartOnEnable_) Restart();
    restartOnEnable_ = false;
    registered_ = true;
    Runtime::Current().Get<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    Runtime::Current().Get<AnimationSystem>().Remove(*this);
    // Advance tests this flag before each layer. The epoch bumps below stop the layer being
    // advanced, and the flag keeps later layers from starting.
    registered_ = false;
    restartOnEnable_ = true;
    for (LayerRun& run : runs_) ++run.epoch;  // an update in progress stops here
}

void Animator::Controller(Ref<AnimatorController> controller) {
    controller_ = controller;
    Bind();
}

void Animator::Speed(float speed) {
    assert(speed >= 0.0f && "an animator's speed cannot be negative");
    speed_ = std::max(speed, 0.0f);
}

void Animator::Bind() {
    // AdvanceLayer and the methods it calls hold references into runs_ across callbacks, and the
    // assign below would invalidate them.
    assert(!updating_ && "an animator's controller cannot change inside its own callbacks");
    const AnimatorController* c = controller_.Get();
    assert((!c || c->Compiled()) && "compile a controller built in code before using it");
    if (c && !c->Compiled()) c = nullptr;
    bound_ = c;
    boundId_ = controller_.Id();
    params_.assign(c ? c->parameters.size() : 0, Param{});
    for (std::size_t i = 0; i < params_.size(); ++i) {
        const float d = c->parameters[i].defaultValue;
        params_[i].f = d;
        params_[i].i = int(d);
        params_[i].b = d != 0.0f;
    }
    runs_.assign(c ? c->layers.size() : 0, LayerRun{});
    Restart();
    // State indices belong to one controller, so attachments are looked up again by hash. One
    // whose state is missing gets a negative index and stays dormant until a later controller has
    // that state.
    for (Attachment& a : attachments_) a.state = c ? c->StateIndex(a.layer, a.stateHash) : -1;
    restartOnEnable_ = false;
}

void Animator::Restart() {
    for (std::size_t l = 0; l < runs_.size(); ++l) {
        LayerRun& run = runs_[l];
        // The epoch goes on counting through the reset. Back at its initial value it could equal
        // the one an interrupted caller saved, and that caller would carry on with a replaced run.
        const std::uint32_t epoch = run.epoch + 1;
        run = LayerRun{};
        run.current.state = bound_->layers[l].defaultIndex;
        run.epoch = epoch;
    }
}

// --- parameters ------------------------------------------------------------

const Animator::Param* Animator::Find(int id, std::string_view name, Type type, bool allowTrigger) const {
    // The gate for the accessors below: no controller, an unknown id or a wrong type yields null,
    // on which setters do nothing and getters return 0 or false.
    const AnimatorController* c = Bound();
    if (!c) {
        if (!warnedNoController_) {
            warnedNoController_ = true;
            Log().Warning("animator on \"{}\" has no controller; parameters are ignored", gameObject()->Name());
        }
        return nullptr;
    }
    const int index = c->ParameterIndex(id);
    if (index < 0) {
        if (c->FirstReport(id)) {
            if (name.empty())
                Log().Warning("controller \"{}\" has no parameter with id {}; ignored", c->Name(), id);
            else
                Log().Warning("controller \"{}\" has no parameter \"{}\"; ignored", c->Name(), name);
        }
        return nullptr;
    }
    const AnimatorController::Parameter& p = c->parameters[std::size_t(index)];
    // GetBool passes allowTrigger, so a trigger can be read like a bool; SetBool does not, and is
    // refused on a trigger.
    if (p.type != type && !(allowTrigger && p.type == Type::Trigger)) {
        if (c->FirstReport(TypeKey(id)))
            Log().Warning("controller \"{}\": parameter \"{}\" is a {}, not a {}; ignored", c->Name(), p.name,
                          AnimatorEnumName(p.type), AnimatorEnumName(type));
        return nullptr;
    }
    return &params_[std::size_t(index)];
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = Find(AnimationHash(name), name, Type::Float)) p->f = value;
}
void Animator::SetFloat(int id, float value) {
    if (Param* p = Find(id, {}, Type::Float)) p->f = value;
}
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    if (Param* p = Find(AnimationHash(name), name, Type::Float))
        p->f = SmoothDamp(p->f, value, p->velocity, dampTime, deltaTime);
}
void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    if (Param* p = Find(id, {}, Type::Float)) p->f = SmoothDamp(p->f, value, p->velocity, dampTime, deltaTime);
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Param* p = Find(AnimationHash(name), name, Type::Int)) p->i = value;
}
void Animator::SetInteger(int id, int value) {
    if (Param* p = Find(id, {}, Type::Int)) p->i = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = Find(AnimationHash(name), name, Type::Bool)) p->b = value;
}
void Animator::SetBool(int id, bool value) {
    if (Param* p = Find(id, {}, Type::Bool)) p->b = value;
}
void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set until ResetTrigger, a rebind, or a transition that has it among its
    // conditions is taken in StartTransition.
    if (Param* p = Find(AnimationHash(name), name, Type::Trigger)) p->b = true;
}
void Animator::SetTrigger(int id) {
    if (Param* p = Find(id, {}, Type::Trigger)) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = Find(AnimationHash(name), name, Type::Trigger)) p->b = false;
}
void Animator::ResetTrigger(int id) {
    if (Param* p = Find(id, {}, Type::Trigger)) p->b = false;
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = Find(AnimationHash(name), name, Type::Float);
    return p ? p->f : 0.0f;
}
float Animator::GetFloat(int id) const {
    const Param* p = Find(id, {}, Type::Float);
    return p ? p->f : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    const Param* p = Find(AnimationHash(name), name, Type::Int);
    return p ? p->i : 0;
}
int Animator::GetInteger(int id) const {
    const Param* p = Find(id, {}, Type::Int);
    return p ? p->i : 0;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = Find(AnimationHash(name), name, Type::Bool, true);
    return p && p->b;
}
bool Animator::GetBool(int id) const {
    const Param* p = Find(id, {}, Type::Bool, true);
    return p && p->b;
}

// --- states ------------------------------------------------------------------

bool Animator::CheckLayer(int layer) const {
    if (layer >= 0 && std::size_t(layer) < runs_.size()) return true;
    // Uses bound_ without a null test, so callers check Bound() first.
    if (bound_->FirstReport(LayerKey(layer)))
        Log().Warning("controller \"{}\" has no layer {} (it has {})", bound_->Name(), layer, runs_.size());
    return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!Bound() || !CheckLayer(layer)) return;
    const int hash = AnimationHash(stateName);
    const int state = bound_->StateIndex(layer, hash);
    if (state < 0) {
        if (bound_->FirstReport(StateKey(hash, layer)))
            Log().Warning("controller \"{}\" has no state \"{}\" in layer {}; not played", bound_->Name(), stateName,
                          layer);
        return;
    }
    LayerRun& run = runs_[std::size_t(layer)];
    auto leave = [&run](const StatePlay& p) {
        if (!p.entered) return;
        // Two slots are enough: the first Play can store current and next, and another Play before
        // the next Advance finds only a current state not yet entered, which is dropped.
        assert(run.leavingCount < 2 && "more states left than a layer can play");
        if (run.leavingCount < 2) run.leaving[run.leavingCount++] = p;
    };
    leave(run.current);
    if (run.transition >= 0) leave(run.next);
    const auto& s = bound_->layers[std::size_t(layer)].states[std::size_t(state)];
    // Callbacks are deferred: the next AdvanceLayer sends Exit for the states left and Enter for
    // this one. The start is a fraction of the length, so 0.5 in a 2 second state begins at 1
    // second.
    run.current = StatePlay{state, double(normalizedTime) * double(s.length), true, false};
    run.next = StatePlay{};
    run.transition = -1;
    run.elapsed = 0.0;
    ++run.epoch;
}

AnimatorStateInfo Animator::Info(int layer, const StatePlay& play) const {
    const auto& s = bound_->layers[std::size_t(layer)].states[std::size_t(play.state)];
    // Playback time is not wrapped at the length, so 3 seconds into a 2 second state reads as 1.5.
    return AnimatorStateInfo(s.name, s.hash, s.length, float(play.time / double(s.length)), s.loop, s.speed);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!Bound() || !CheckLayer(layer)) return {};
    return Info(layer, runs_[std::size_t(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!Bound() || !CheckLayer(layer)) return {};
    const LayerRun& run = runs_[std::size_t(layer)];
    return run.transition >= 0 ? Info(layer, run.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return Bound() && CheckLayer(layer) && runs_[std::size_t(layer)].transition >= 0;
}

int Animator::LayerCount() const { return Bound() ? int(runs_.size()) : 0; }

// --- behaviours --------------------------------------------------------------

bool Animator::AddBehaviour(std::string_view stateName, int layer, StateBehaviour& behaviour) {
    const int hash = AnimationHash(stateName);
    const int state = Bound() ? bound_->StateIndex(layer, hash) : -1;
    if (state < 0) {
        Log().Warning("animator on \"{}\": no state \"{}\" in layer {} for a state behaviour", gameObject()->Name(),
                      stateName, layer);
        return false;
    }
    for (const Attachment& a : attachments_)
        if (a.behaviour == &behaviour && a.layer == layer && a.state == state) return true;
    attachments_.push_back({&behaviour, layer, hash, state});
    return true;
}

void Animator::RemoveBehaviour(StateBehaviour& behaviour) {
    if (updating_) {  // a dispatch may be walking the list: leave a hole
        for (Attachment& a : attachments_)
            if (a.behaviour == &behaviour) {
                a.behaviour = nullptr;
                removedDuringUpdate_ = true;
            }
        return;
    }
    std::erase_if(attachments_, [&](const Attachment& a) { return a.behaviour == &behaviour; });
}

bool Animator::Notify(Callback kind, int layer, const StatePlay& play) {
    if (attachments_.empty()) return true;
    const AnimatorStateInfo info = Info(layer, play);
    const int state = play.state;
    const std::uint32_t epoch = runs_[std::size_t(layer)].epoch;
    const std::size_t count = attachments_.size();  // ones attached meanwhile wait for the next call
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, because a callback may attach another behaviour and reallocate the vector.
        const Attachment a = attachments_[i];
        if (!a.behaviour || a.layer != layer || a.state != state) continue;
        switch (kind) {
            case Callback::Enter:
                a.behaviour->OnStateEnter(*this, info, layer);
                break;
            case Callback::Update:
                a.behaviour->OnStateUpdate(*this, info, layer);
                break;
            case Callback::Exit:
                a.behaviour->OnStateExit(*this, info, layer);
                break;
        }
        // A callback may have called Play or disabled the animator. False then travels up to
        // AdvanceLayer, which gives up the rest of this layer's step.
        if (!Still(layer, epoch)) return false;
    }
    return true;
}

// --- playback ----------------------------------------------------------------

void Animator::Advance(double seconds) {
    if (!Bound()) return;
    updating_ = true;
    for (int l = 0; l < int(runs_.size()) && registered_; ++l) AdvanceLayer(l, seconds);
    updating_ = false;
    if (removedDuringUpdate_) {
        std::erase_if(attachments_, [](const Attachment& a) { return a.behaviour == nullptr; });
        removedDuringUpdate_ = false;
    }
}

void Animator::AdvanceLayer(int layer, double seconds) {
    LayerRun& run = runs_[std::size_t(layer)];
    if (run.leavingCount > 0) {
        // Copied, and the count cleared, before any callback runs, because an Exit callback may
        // call Play and queue a state of its own.
        const StatePlay left[2] = {run.leaving[0], run.leaving[1]};
        const int count = run.leavingCount;
        run.leavingCount = 0;
        for (int i = 0; i < count; ++i)
            if (!Notify(Callback::Exit, layer, left[i])) return;
    }
    if (!run.current.entered) {
        // Set before the callback, so a Play from inside Enter sees the state as entered and
        // queues its Exit.
        run.current.entered = true;
        if (!Notify(Callback::Enter, layer, run.current)) return;
    }

    const auto& transitions = bound_->layers[std::size_t(layer)].transitions;
    double remaining = seconds;
    // Bounds the transitions one update may start. Two states joined by zero-length transitions
    // whose conditions hold would otherwise alternate for ever; once the budget is spent, the
    // current state plays out the remaining time.
    int budget = kMaxTransitionsPerUpdate;
    for (;;) {
        if (run.transition >= 0) {
            // With a duration of 0.3, 0.2 elapsed and 0.25 remaining, left is 0.1: both states
            // play 0.1, the blend ends and 0.15 goes to the next pass.
            const double left = double(transitions[std::size_t(run.transition)].duration) - run.elapsed;
            const bool ends = remaining >= left;
            const double step = ends ? left : remaining;
            if (!Step(layer, run.current, step) || !Step(layer, run.next, step)) return;
            if (!ends) {
                run.elapsed += step;
                break;
            }
            remaining -= step;
            // The run is switched completely before Exit is sent, so a callback that queries the
            // layer finds the new state current and no transition running.
            const StatePlay old = run.current;
            run.current = run.next;
            run.next = StatePlay{};
            run.transition = -1;
            run.elapsed = 0.0;
            if (!Notify(Callback::Exit, layer, old)) return;
            continue;
        }
        double wait = 0.0;
        const int t = budget > 0 ? PickTransition(layer, remaining, wait) : -1;
        if (t < 0) {
            if (!Step(layer, run.current, remaining)) return;
            break;
        }
        // The old state plays exactly up to the exit point, so its events up to there still fire.
        // With 0.5 remaining and a wait of 0.2, the destination gets the other 0.3.
        if (!Step(layer, run.current, wait)) return;
        remaining = std::max(0.0, remaining - wait);
        --budget;
        if (!StartTransition(layer, t)) return;
    }

    // Sent once per update however many transitions were taken, to the state that ended up current
    // and, during a blend, to the incoming one too.
    if (!Notify(Callback::Update, layer, run.current)) return;
    if (run.transition >= 0) Notify(Callback::Update, layer, run.next);
}

bool Animator::Step(int layer, StatePlay& play, double seconds) {
    const auto& s = bound_->layers[std::size_t(layer)].states[std::size_t(play.state)];
    const double from = play.time;
    // A fresh play has not been stepped yet. An event exactly at its starting time therefore fires
    // on the first step, even one of 0 seconds, and is left out afterwards.
    const bool includeFrom = play.fresh;
    // Time and freshness are stored before events go out: a handler that calls Play replaces this
    // run, and a later write would land in the new state.
    play.time += seconds * double(s.speed);
    play.fresh = false;
    const std::uint32_t epoch = runs_[std::size_t(layer)].epoch;
    return SendClipEvents(s.events, from, play.time, double(s.length), s.loop, includeFrom, *gameObject(),
                          runs_[std::size_t(layer)].epoch, epoch);
}

bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    // All conditions must hold; an empty list holds too, leaving the transition to its exit time,
    // if it has one.
    for (const AnimatorController::Condition& c : t.conditions) {
        const Param& p = params_[std::size_t(c.parameterIndex)];
        const bool isInt = bound_->parameters[std::size_t(c.parameterIndex)].type == Type::Int;
        const float value = isInt ? float(p.i) : p.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = p.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !p.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = p.i == int(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = p.i != int(c.threshold);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

double Animator::WaitForExit(const AnimatorController::State& state, const StatePlay& play, float exitTime) const {
    const double length = double(state.length);
    const double now = play.time / length;
    double at = exitTime;
    if (state.loop && exitTime < 1.0f) {
        // Once per loop, as playback crosses the point.
        at += std::ceil(now - exitTime);
        // With exitTime 0.75, a now of 2.5 gives 2.75 and 2.9 gives 3.75. A now of exactly 2.75
        // also gives 2.75, a point the previous step could already take, so unless the play is
        // fresh it moves on to 3.75.
        if (at < now || (at == now && !play.fresh)) at += 1.0;
    } else if (now >= at) {
        return 0.0;  // a one-shot point stays passed
    }
    // A state that stands still never reaches a point ahead of it. Infinity exceeds any finite
    // step, so PickTransition passes it over, and the division by zero below is avoided.
    if (state.speed <= 0.0f) return std::numeric_limits<double>::infinity();
    return (at - now) * length / double(state.speed);
}

int Animator::PickTransition(int layer, double within, double& wait) const {
    const auto& l = bound_->layers[std::size_t(layer)];
    const StatePlay& current = runs_[std::size_t(layer)].current;
    const auto& state = l.states[std::size_t(current.state)];
    int best = -1;
    double bestWait = std::numeric_limits<double>::infinity();
    auto consider = [&](int index) {
        const auto& t = l.transitions[std::size_t(index)];
        // An any-state transition without toSelf is skipped while its destination is playing;
        // otherwise a condition that stays true would restart that state again and again.
        if (t.fromIndex < 0 && !t.toSelf && t.toIndex == current.state) return;
        if (!ConditionsHold(t)) return;
        const double w = t.hasExitTime ? WaitForExit(state, current, t.exitTime) : 0.0;
        // The earliest exit wins. An equal wait does not replace the best one, so any-state
        // transitions beat the state's own on a tie, and list order decides within each group.
        if (w > within || w >= bestWait) return;
        best = index;
        bestWait = w;
    };
    for (int index : l.anyStateTransitions) consider(index);
    for (int index : l.stateTransitions[std::size_t(current.state)]) consider(index);
    wait = bestWait;
    return best;
}

bool Animator::StartTransition(int layer, int transition) {
    const auto& t = bound_->layers[std::size_t(layer)].transitions[std::size_t(transition)];
    // Triggers are used up when a transition is taken, not when it is tested, so one that loses to
    // another keeps them set. Clearing comes before the callbacks, which may set them again.
    for (const AnimatorController::Condition& c : t.conditions)
        if (bound_->parameters[std::size_t(c.parameterIndex)].type == Type::Trigger)
            params_[std::size_t(c.parameterIndex)].b = false;
    LayerRun& run = runs_[std::size_t(layer)];
    // Starts fresh so that an event at time 0 fires, and already entered because Enter is sent
    // from here, not by AdvanceLayer.
    const StatePlay destination{t.toIndex, 0.0, true, true};
    // Without a blend the switch happens at once, Exit before Enter. If an Exit callback calls
    // Play, the && skips the Enter of a state that has already been replaced.
    if (t.duration <= 0.0f) {
        const StatePlay old = run.current;
        run.current = destination;
        return Notify(Callback::Exit, layer, old) && Notify(Callback::Enter, layer, run.current);
    }
    run.next = destination;
    run.transition = transition;
    run.elapsed = 0.0;
    return Notify(Callback::Enter, layer, run.next);
}

}  // namespace engine
