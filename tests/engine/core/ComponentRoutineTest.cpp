/*
 * Checks when a component's routines and delayed calls run, pause and stop. Waiter supplies the
 * routines and records progress in plain members; each test starts some, steps the runtime with
 * Frames and reads the members. The counts rest on 60 frames making one second.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/routines/Waits.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::TestRuntime;

class Waiter : public engine::Component {
public:
    engine::Routine Scaled() {
        co_await engine::WaitForSeconds(1.0f);
        scaledDone = true;
    }
    engine::Routine Unscaled() {
        co_await engine::WaitForSecondsRealtime(1.0f);
        unscaledDone = true;
    }
    // Never finishes by itself, so a count that stands still means something outside stopped it.
    engine::Routine Ticking() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }
    void Later() { ++laterCalls; }
    bool scaledDone = false;
    bool unscaledDone = false;
    int ticks = 0;
    int laterCalls = 0;
};

TEST(ComponentRoutines, TimeScaleZeroFreezesScaledWaitsButNotUnscaledOnes) {
    TestRuntime t;
    auto* w = t.runtime.CreateObject()->AddComponent<Waiter>();
    w->StartRoutine(w->Scaled());
    w->StartRoutine(w->Unscaled());
    t.runtime.GetTime().TimeScale(0.0f);
    // Two seconds of real time: enough for the unscaled wait, while the scaled one makes no
    // progress.
    t.Frames(120);
    EXPECT_FALSE(w->scaledDone);
    EXPECT_TRUE(w->unscaledDone);
    t.runtime.GetTime().TimeScale(1.0f);
    // The scaled wait still needs its full second, so it ends on frame 60 and not on frame 59.
    t.Frames(59);
    EXPECT_FALSE(w->scaledDone);
    t.Frames(1);
    EXPECT_TRUE(w->scaledDone);
}

TEST(ComponentRoutines, DeactivatingTheObjectStopsItsRoutines) {
    TestRuntime t;
    auto* w = t.runtime.CreateObject()->AddComponent<Waiter>();
    const auto handle = w->StartRoutine(w->Ticking());
    t.Frames(3);
    // The first tick happens inside StartRoutine, before any frame, so three frames give 1 + 3 =
    // 4.
    EXPECT_EQ(w->ticks, 4);
    w->gameObject()->SetActive(false);
    EXPECT_FALSE(w->IsRunning(handle));
    w->gameObject()->SetActive(true);
    t.Frames(3);
    EXPECT_EQ(w->ticks, 4);  // not resumed by reactivation
}

TEST(ComponentRoutines, DisablingTheComponentLeavesRoutinesRunning) {
    TestRuntime t;
    auto* w = t.runtime.CreateObject()->AddComponent<Waiter>();
    w->StartRoutine(w->Ticking());
    // Disabling the component is weaker than deactivating its object: ticks still reach 1 + 2 = 3.
    w->Enabled(false);
    t.Frames(2);
    EXPECT_EQ(w->ticks, 3);
}

TEST(ComponentRoutines, InactiveObjectStartsNoRoutine) {
    TestRuntime t;
    auto* go = t.runtime.CreateObject();
    auto* w = go->AddComponent<Waiter>();
    go->SetActive(false);
    // Ticking() merely creates the routine; its body has not run, so a refused start leaves ticks
    // at zero.
    EXPECT_TRUE(w->StartRoutine(w->Ticking()).IsNull());
    EXPECT_EQ(w->ticks, 0);
}

TEST(ComponentRoutines, DelayedCallFiresOnceAndIsCancelledByItsMethod) {
    TestRuntime t;
    auto* w = t.runtime.CreateObject()->AddComponent<Waiter>();
    w->Invoke(&Waiter::Later, 1.0f);
    EXPECT_TRUE(w->IsInvoking(&Waiter::Later));
    t.Frames(60);
    EXPECT_EQ(w->laterCalls, 1);
    w->Invoke(&Waiter::Later, 0.5f);
    w->Invoke(&Waiter::Later, 0.7f);
    // One cancel must remove both pending calls to the method. The 60 frames that follow outlast
    // the longer delay of 0.7 s, or 42 frames.
    w->CancelInvoke(&Waiter::Later);
    t.Frames(60);
    EXPECT_EQ(w->laterCalls, 1);
}

TEST(ComponentRoutines, DestroyingTheObjectDropsItsDelayedCalls) {
    TestRuntime t;
    auto* w = t.runtime.CreateObject()->AddComponent<Waiter>();
    engine::Ref<Waiter> ref(w);
    w->Invoke(&Waiter::Later, 0.1f);
    w->StartRoutine(w->Ticking());
    engine::Destroy(w->gameObject());
    // The call was due after 0.1 s, or 6 frames, so 20 frames go well past it.
    t.Frames(20);  // neither may touch the freed component
    EXPECT_FALSE(ref);
}

}  // namespace
