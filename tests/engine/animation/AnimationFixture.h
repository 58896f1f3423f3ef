/*
 * Builds animated objects in a test runtime and moves them on in whole frames. MakeWalker puts an
 * EventLog beside the Animator, so the events a clip sends by name land in the log, where tests
 * read them through Events. A typical test sets parameters, lets time pass with Seconds and
 * compares State with a name.
 */
#pragma once
// An object playing the Walker controller of the fixtures, with a component
// that records the animation events it receives.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/Api.h"
#include "support/TestRuntime.h"

namespace animation_test {

class EventLog : public engine::Component {
public:
    // Clip events find their handler by these strings, so they must match the names used in the
    // clip data.
    void Reflect(engine::Reflector& r) override {
        r.Method("Step", &EventLog::Step);
        r.Method("Bite", &EventLog::Bite);
        r.Method("Fallen", &EventLog::Fallen);
    }
    void Step(int n) {
        steps.push_back(n);
        // Runs inside the event call, after the step is recorded, so a test can change playback in
        // the middle of a frame.
        if (onStep) onStep();
    }
    void Bite() { ++bites; }
    void Fallen(std::string how) { fallen.push_back(std::move(how)); }

    std::vector<int> steps;
    int bites = 0;
    std::vector<std::string> fallen;
    std::function<void()> onStep;
};

class AnimationTest : public ::testing::Test {
public:
    engine::AnimatorController* Walker() {
        return t.runtime.GetContent().AssetAs<engine::AnimatorController>("animators/Walker.json");
    }
    engine::Animator* MakeWalker(const std::string& name = "Walker") {
        auto* go = t.runtime.CreateObject(name);
        go->AddComponent<EventLog>();
        auto* a = go->AddComponent<engine::Animator>();
        a->Controller(Walker());
        return a;
    }
    static EventLog& Events(engine::Animator* a) { return *a->GetComponent<EventLog>(); }
    static std::string State(engine::Animator* a, int layer = 0) {
        return std::string(a->GetCurrentAnimatorStateInfo(layer).Name());
    }
    // Whole frames of 1/60 s.
    void Seconds(double s) { t.Frames(int(std::lround(s * 60.0))); }

    // GoogleTest builds a new fixture for each test, so objects, log lines and the time scale do
    // not carry over.
    testing_support::TestRuntime t{engine::RegisterAnimationTypes};
};

}  // namespace animation_test
