/*
 * Plays the Walker controller and checks what an Animator makes of time and parameters: events,
 * transitions, crossfades, state behaviours, speed and copies. Tests set parameters or call Play,
 * move the runtime on with Seconds or one long Step, and then read the state, its normalised time
 * and the recorded calls. The expected numbers rest on the clip lengths, event times and
 * conditions in Walker.json, so a change there means working them out again.
 */
#include <functional>
#include <string>
#include <vector>

#include "AnimationFixture.h"
#include "engine/animation/StateBehaviour.h"

namespace animation_test {
namespace {

using engine::Animator;

TEST_F(AnimationTest, EventFiresAtItsClipTimeOncePerLoopAndALongFrameSkipsNone) {
    Animator* a = MakeWalker();
    // Idle lasts 1 s and has its Step event at 0.5 s, so 0.4 s is still too early and 0.6 s is
    // past it.
    Seconds(0.4);
    EXPECT_TRUE(Events(a).steps.empty());
    Seconds(0.2);
    EXPECT_EQ(Events(a).steps, std::vector<int>{7});  // with its argument
    Seconds(2.0);                                     // 2.6 s: loops at 0.5, 1.5, 2.5
    EXPECT_EQ(Events(a).steps.size(), 3u);
    // A single frame of 5 s crosses 3.5, 4.5, 5.5, 6.5 and 7.5: five more events on top of the
    // three.
    t.runtime.Step(5.0);  // 7.6 s
    EXPECT_EQ(Events(a).steps.size(), 8u);
    // The normalised time goes on counting through the loops, 7.6, while the pose time keeps the
    // part within the current loop, 0.6.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 7.6f, 1e-3f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).PoseTime(), 0.6f, 1e-3f);
}

TEST_F(AnimationTest, EventAtTheEndOfAOneShotClipFiresOnce) {
    Animator* a = MakeWalker();
    a->Play("Dead");
    // Dead lasts 2 s and its event sits at the very end: 1.9 s is just before it and 2.1 s just
    // after.
    Seconds(1.9);
    EXPECT_TRUE(Events(a).fallen.empty());
    Seconds(0.2);
    // A long frame well past the end must not send the event a second time.
    t.runtime.Step(10.0);
    EXPECT_EQ(Events(a).fallen, std::vector<std::string>{"down"});
    const auto info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Dead"));
    EXPECT_FALSE(info.Loop());
    EXPECT_GT(info.NormalizedTime(), 1.0f);  // holds its last pose
    EXPECT_FLOAT_EQ(info.PoseTime(), 1.0f);
    EXPECT_FLOAT_EQ(info.Length(), 2.0f);
}

TEST_F(AnimationTest, HandlerThatReplacesPlaybackStopsTheRestOfTheFrame) {
    Animator* a = MakeWalker();
    // The handler calls Play from inside the event, while the animator still has most of the long
    // frame to work through.
    Events(a).onStep = [a] { a->Play("Walk"); };
    t.runtime.Step(5.0);  // would pass five Idle events
    // The event at 0.5 s replaces the playback, so the other four are dropped. The rest of the 5 s
    // is not given to Walk either, which stays at 0.
    EXPECT_EQ(Events(a).steps.size(), 1u);
    EXPECT_EQ(State(a), "Walk");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.0f);
}

// One row of the table below: `set` prepares a new animator and `expected` is its base-layer state
// 0.3 s later.
struct TransitionCase {
    const char* name;
    std::function<void(Animator&)> set;
    const char* expected;
};

TEST_F(AnimationTest, TransitionsFollowTheirConditions) {
    const TransitionCase cases[] = {
        {"no parameter set", [](Animator&) {}, "Idle"},
        {"bool", [](Animator& a) { a.SetBool("Attack", true); }, "Bite"},
        {"float at or below threshold", [](Animator& a) { a.SetFloat("Speed", 0.1f); }, "Idle"},
        {"float above threshold", [](Animator& a) { a.SetFloat("Speed", 0.2f); }, "Walk"},
        {"int equals (after walking)",
         [](Animator& a) {
             // Speed leads from Idle to Walk first. With State at 2 the animator goes on to Bite,
             // and with 3, in the next row, it stays in Walk.
             a.SetFloat("Speed", 0.2f);
             a.SetInteger("State", 2);
         },
         "Bite"},
        {"int differs",
         [](Animator& a) {
             a.SetFloat("Speed", 0.2f);
             a.SetInteger("State", 3);
         },
         "Walk"},
        {"trigger", [](Animator& a) { a.SetTrigger("Hit"); }, "Hit"},
        {"trigger reset before use",
         [](Animator& a) {
             // Set and reset before any update, so no transition gets to see the trigger.
             a.SetTrigger("Hit");
             a.ResetTrigger("Hit");
         },
         "Idle"},
        {"any state wins over the state's own",
         [](Animator& a) {
             // Two ways out of Idle are open at the first update: Speed leads to Walk and the
             // trigger to Dead. The any-state transition has to be tried first.
             a.SetFloat("Speed", 0.2f);
             a.SetTrigger("Dead");
         },
         "Dead"},
    };
    for (const auto& c : cases) {
        // A new object for each row, because parameters and state would otherwise carry over from
        // the row before.
        Animator* a = MakeWalker(c.name);
        c.set(*a);
        // Longer than the 0.2 s crossfade from Idle to Bite, during which Idle would still be the
        // current state.
        Seconds(0.3);
        EXPECT_EQ(State(a), c.expected) << c.name;
    }
}

TEST_F(AnimationTest, AnyStateTransitionFromAStateWithItsOwnTransitions) {
    Animator* a = MakeWalker();
    // Moves to Walk first, so that the any-state transition is tried from a state other than the
    // default one.
    a->SetFloat("Speed", 0.5f);
    Seconds(0.1);
    ASSERT_EQ(State(a), "Walk");
    a->SetTrigger("Dead");
    Seconds(0.1);
    EXPECT_EQ(State(a), "Dead");
}

TEST_F(AnimationTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
    Animator* a = MakeWalker();
    a->SetTrigger("Hit");
    // GetBool also reads triggers: true from SetTrigger until a transition uses it up.
    EXPECT_TRUE(a->GetBool("Hit"));
    Seconds(0.1);
    EXPECT_EQ(State(a), "Hit");
    EXPECT_FALSE(a->GetBool("Hit"));
    Seconds(0.5);  // Hit ends at its exit time and does not start again
    EXPECT_EQ(State(a), "Idle");
    // A trigger that was still set would start Hit again during this second.
    Seconds(1.0);
    EXPECT_EQ(State(a), "Idle");
}

TEST_F(AnimationTest, ExitTimeTransitionWaitsForTheStatesNormalisedTime) {
    Animator* a = MakeWalker();
    a->Play("Hit");  // one-shot of 0.5 s, leaves at exit time 1
    Seconds(0.45);
    EXPECT_EQ(State(a), "Hit");
    Seconds(0.1);
    EXPECT_EQ(State(a), "Idle");
    // 0.55 s of play less the 0.5 s of Hit leaves 0.05 s for Idle, which is 1 s long. The
    // tolerance allows for about one frame.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.05f, 0.02f);  // the rest of the frame went on
}

TEST_F(AnimationTest, LoopingExitTimeIsMetOncePerLoopAsPlaybackCrossesIt) {
    Animator* a = MakeWalker();
    a->Play("Bite");
    Seconds(0.8);  // the conditions held all along: left at 0.75
    EXPECT_EQ(State(a), "Idle");

    a->Play("Bite");
    // With Attack set, playback passes 0.75 while the conditions do not hold, so that chance to
    // leave is lost.
    a->SetBool("Attack", true);
    Seconds(0.8);
    a->SetBool("Attack", false);  // the conditions hold from 0.8: wait for 1.75
    // 0.8 + 0.9 = 1.7 s, just short of 1.75; the 0.1 s that follows crosses it.
    Seconds(0.9);
    EXPECT_EQ(State(a), "Bite");
    Seconds(0.1);
    EXPECT_EQ(State(a), "Idle");
}

TEST_F(AnimationTest, CrossfadeMakesTheDestinationCurrentAfterItsDuration) {
    Animator* a = MakeWalker();
    EXPECT_EQ(a->LayerCount(), 2);
    a->Play("Wave", 1);  // 1 s, then a 0.25 s crossfade to Aim
    Seconds(1.1);
    EXPECT_TRUE(a->IsInTransition(1));
    // During a crossfade the state being left is still the current one. Aim appears as the next
    // state and has already played for 0.1 s.
    EXPECT_EQ(State(a, 1), "Wave");
    EXPECT_EQ(a->GetNextAnimatorStateInfo(1).Name(), "Aim");
    EXPECT_NEAR(a->GetNextAnimatorStateInfo(1).NormalizedTime(), 0.1f, 0.02f);
    Seconds(0.2);
    EXPECT_FALSE(a->IsInTransition(1));
    EXPECT_EQ(State(a, 1), "Aim");
    // Aim began at 1.0 s, so 1.3 s finds it at 0.3: becoming current does not restart it.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(1).NormalizedTime(), 0.3f, 0.02f);
    EXPECT_EQ(State(a, 0), "Idle");  // the base layer ran on by itself
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(1).Name().empty());
}

// Records what a state behaviour is told. Enter and exit share one list so that their order can be
// compared; the update times are kept apart.
class Recorder : public engine::StateBehaviour {
public:
    void OnStateEnter(Animator&, const engine::AnimatorStateInfo& s, int layer) override {
        calls.push_back("enter " + std::string(s.Name()) + " " + std::to_string(layer));
    }
    void OnStateUpdate(Animator&, const engine::AnimatorStateInfo& s, int) override {
        updates.push_back(s.NormalizedTime());
    }
    void OnStateExit(Animator&, const engine::AnimatorStateInfo& s, int) override {
        calls.push_back("exit " + std::string(s.Name()));
        exitTime = s.NormalizedTime();
    }
    std::vector<std::string> calls;
    std::vector<float> updates;
    // Stays at -1 until an exit is reported.
    float exitTime = -1.0f;
};

TEST_F(AnimationTest, StateBehaviourGetsEnterUpdatesWithNormalisedTimeAndExit) {
    Animator* a = MakeWalker();
    Recorder r;
    ASSERT_TRUE(a->AddBehaviour("Bite", 0, r));
    // The recorder is attached to Bite alone, so time spent in Idle must not reach it.
    Seconds(0.1);
    EXPECT_TRUE(r.calls.empty());

    a->SetBool("Attack", true);  // 0.2 s crossfade Idle -> Bite
    Seconds(0.5);
    EXPECT_EQ(r.calls, std::vector<std::string>{"enter Bite 0"});
    // 0.5 s is 30 frames. Bite is updated from the start of the crossfade, while Idle is still the
    // current state.
    ASSERT_EQ(r.updates.size(), 30u);  // every frame, the first one included
    EXPECT_NEAR(r.updates.front(), 1.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(r.updates.back(), 0.5f, 1e-4f);
    for (std::size_t i = 1; i < r.updates.size(); ++i) EXPECT_GT(r.updates[i], r.updates[i - 1]);

    a->SetBool("Attack", false);
    // Takes Bite from 0.5 to beyond its exit time of 0.75, where the exit is reported.
    Seconds(0.3);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"enter Bite 0", "exit Bite"}));
    EXPECT_NEAR(r.exitTime, 0.75f, 1e-5f);

    a->RemoveBehaviour(r);
    // Bite is entered again, but the recorder is detached, so its list keeps the two earlier
    // calls.
    a->Play("Bite");
    Seconds(0.2);
    EXPECT_EQ(r.calls.size(), 2u);
}

TEST_F(AnimationTest, BehaviourCanDetachItselfFromItsCallback) {
    struct Once : engine::StateBehaviour {
        void OnStateUpdate(Animator& a, const engine::AnimatorStateInfo&, int) override {
            ++updates;
            // Removes itself while the animator is still in the middle of calling it. About 30
            // frames follow, and the count must stay at 1.
            a.RemoveBehaviour(*this);
        }
        int updates = 0;
    } once;
    Animator* a = MakeWalker();
    a->AddBehaviour("Idle", 0, once);
    Seconds(0.5);
    EXPECT_EQ(once.updates, 1);
}

TEST_F(AnimationTest, PlayTellsTheStateLeftAndTheStateEntered) {
    Animator* a = MakeWalker();
    Recorder idle, dead;
    a->AddBehaviour("Idle", 0, idle);
    a->AddBehaviour("Dead", 0, dead);
    Seconds(0.1);
    // The last argument is the normalised start time: Dead begins halfway through.
    a->Play("Dead", 0, 0.5f);
    EXPECT_EQ(State(a), "Dead");  // at once
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.5f);
    EXPECT_EQ(idle.calls, std::vector<std::string>{"enter Idle 0"});  // callbacks wait for the update
    Seconds(1.0 / 60.0);
    EXPECT_EQ(idle.calls, (std::vector<std::string>{"enter Idle 0", "exit Idle"}));
    EXPECT_EQ(dead.calls, std::vector<std::string>{"enter Dead 0"});
    // A state name the layer does not have is refused with false.
    EXPECT_FALSE(a->AddBehaviour("Nowhere", 0, dead));
}

TEST_F(AnimationTest, SpeedScalesPlaybackAndADisabledAnimatorStandsStill) {
    Animator* a = MakeWalker();
    a->Speed(2.0f);
    Seconds(0.3);  // 0.6 s of clip
    EXPECT_EQ(Events(a).steps.size(), 1u);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.6f, 1e-3f);

    // Speed 0 holds the place reached: 60 frames later the time is still 0.6.
    a->Speed(0.0f);
    Seconds(1.0);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.6f, 1e-3f);
    a->Speed(1.0f);

    // This value would lead to Walk, but the animator is disabled before an update can use it.
    a->SetFloat("Speed", 1.0f);
    a->Enabled(false);
    Seconds(2.0);
    EXPECT_EQ(State(a), "Idle");
    EXPECT_EQ(Events(a).steps.size(), 1u);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.6f, 1e-3f);

    // Play on the disabled animator has no lasting effect, since enabling it goes back to Idle.
    a->Play("Dead");
    a->Enabled(true);  // starts over in the default state; parameters stay
    EXPECT_EQ(State(a), "Idle");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.0f);
    Seconds(0.1);
    // Speed kept its 1.0 through the disabling, so Idle soon gives way to Walk.
    EXPECT_EQ(State(a), "Walk");
}

TEST_F(AnimationTest, TimeScaleZeroFreezesAnimatorsExceptUnscaledOnes) {
    Animator* a = MakeWalker();
    Animator* menu = MakeWalker("Menu");
    menu->UnscaledTime(true);
    t.runtime.GetTime().TimeScale(0.0f);
    // The condition holds during the frozen second, yet the transition waits until time runs
    // again.
    a->SetBool("Attack", true);
    Seconds(1.0);
    EXPECT_EQ(State(a), "Idle");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.0f);
    EXPECT_TRUE(Events(a).steps.empty());
    // The unscaled animator played a full second meanwhile, one loop of Idle with its one event.
    EXPECT_NEAR(menu->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 1.0f, 1e-3f);
    EXPECT_EQ(Events(menu).steps.size(), 1u);

    t.runtime.GetTime().TimeScale(1.0f);
    Seconds(0.3);
    EXPECT_EQ(State(a), "Bite");
}

TEST_F(AnimationTest, ParametersByNameOrCachedIdAndUnknownNamesLoggedOnce) {
    // The hash can be computed at compile time, so an id can be a constant. Setting by id and
    // reading by name must reach the same parameter.
    static constexpr int kSpeed = Animator::StringToHash("Speed");
    Animator* a = MakeWalker();
    a->SetFloat(kSpeed, 0.3f);
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.3f);
    a->SetInteger(Animator::StringToHash("State"), 4);
    EXPECT_EQ(a->GetInteger("State"), 4);
    EXPECT_TRUE(a->GetBool("Ground"));  // its default
    a->SetBool(Animator::StringToHash("Ground"), false);
    EXPECT_FALSE(a->GetBool("Ground"));

    // Misspelt on purpose and set three times, to show that the name is logged once.
    for (int i = 0; i < 3; ++i) a->SetBool("Runing", true);
    // A write of the wrong type is logged and leaves the bool as it was.
    a->SetFloat("Attack", 1.0f);  // a bool
    EXPECT_FALSE(a->GetBool("Attack"));
    EXPECT_FLOAT_EQ(a->GetFloat("Runing"), 0.0f);
    int unknown = 0;
    for (const auto& line : t.runtime.Log().Lines()) unknown += line.find("\"Runing\"") != std::string::npos;
    EXPECT_EQ(unknown, 1);
    EXPECT_TRUE(t.runtime.Log().Contains("\"Attack\" is a Bool, not a Float"));

    Animator* bare = t.runtime.CreateObject("Bare")->AddComponent<Animator>();
    bare->SetBool("Attack", true);  // no controller: ignored
    EXPECT_TRUE(bare->GetCurrentAnimatorStateInfo(0).Name().empty());
    EXPECT_EQ(bare->LayerCount(), 0);
}

TEST_F(AnimationTest, DampedFloatApproachesItsTargetWithoutOvershoot) {
    Animator* a = MakeWalker();
    float previous = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        // Called once per simulated frame with that frame's length; the runtime itself is not
        // stepped here.
        a->SetFloat("Speed", 1.0f, 0.2f, 1.0f / 60.0f);
        const float now = a->GetFloat("Speed");
        EXPECT_GE(now, previous);
        EXPECT_LE(now, 1.0f);
        previous = now;
    }
    // 60 calls make 1 s, five times the damping time, which is enough to come within 0.01.
    EXPECT_NEAR(previous, 1.0f, 0.01f);
    a->SetFloat("Speed", 0.0f, 0.0f, 1.0f / 60.0f);  // no damping time: at once
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.0f);
}

TEST_F(AnimationTest, ACopyPlaysTheSameControllerFromItsDefaultState) {
    Animator* a = MakeWalker();
    a->SetFloat("Speed", 1.0f);
    Seconds(0.2);
    // Copying the component copies its whole object, so the copy has an EventLog of its own.
    auto* copy = engine::Instantiate(*a);
    EXPECT_EQ(copy->Controller().Get(), Walker());
    // The copy begins in the default state, whatever the original has reached by now.
    EXPECT_EQ(State(copy), "Idle");
    Seconds(0.6);
    EXPECT_EQ(Events(copy).steps.size(), 1u);
}

}  // namespace
}  // namespace animation_test
