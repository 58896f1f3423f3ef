/*
 * Starts tweens on transforms, plain values and UI rectangles, plays a counted number of frames
 * and compares the result with the value due at that moment. A frame lasts a sixtieth of a second,
 * so a tween of 0.5 s takes 30 frames. Values on the way are compared with a tolerance, while ends
 * are mostly compared for exact equality, because a tween has to land on its target without
 * rounding error. Many setters and completion callbacks capture locals of the test by reference,
 * so those have to live for as long as frames are played.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/AllocationCounter.h"
#include "engine/core/Api.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tween.h"
#include "support/TestRuntime.h"

namespace {

using engine::Ease;
using engine::Tween;
using engine::TweenHandle;
using engine::Vec3;
using testing_support::TestRuntime;

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct TweenTest : ::testing::Test {
    TestRuntime t;
    // Its initializer uses t, so t has to be declared first. The runtime owns the object, and this
    // is a plain pointer to its transform.
    engine::Transform* tr = t.runtime.CreateObject("Target")->transform();
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum's own name table, so a curve added to that table is checked without a change
    // here. Inputs outside 0 to 1 must be clamped to the nearest end.
    for (const auto& e : engine::EnumNames<Ease>::names) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(engine::EaseValue(e.value, 0.0f), 0.0f);
        EXPECT_EQ(engine::EaseValue(e.value, 1.0f), 1.0f);
        EXPECT_EQ(engine::EaseValue(e.value, -0.5f), 0.0f);
        EXPECT_EQ(engine::EaseValue(e.value, 1.5f), 1.0f);
    }
}

TEST(Ease, CurvesHaveTheirShape) {
    EXPECT_FLOAT_EQ(engine::EaseValue(Ease::Linear, 0.3f), 0.3f);
    // Halfway, InQuad gives 0.5 squared, 0.25, and OutQuad is its mirror image, 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(engine::EaseValue(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(engine::EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(engine::EaseValue(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
    float outBackMax = 0.0f, inBackMin = 0.0f;
    for (int i = 1; i < 100; ++i) {
        outBackMax = std::max(outBackMax, engine::EaseValue(Ease::OutBack, i / 100.0f));
        inBackMin = std::min(inBackMin, engine::EaseValue(Ease::InBack, i / 100.0f));
    }
    EXPECT_GT(outBackMax, 1.05f);  // overshoots the end, then settles
    EXPECT_LT(inBackMin, -0.05f);  // pulls back before leaving
}

TEST_F(TweenTest, EveryKindLandsExactlyOnItsEndAtItsDuration) {
    struct Case {
        const char* name;
        std::function<TweenHandle()> start;
        std::function<bool()> atEnd;
    };
    float value = 0.0f;
    const Vec3 to{3.25f, -1.5f, 7.125f};
    // Each entry starts a tween of the same length, 0.5 s, so that the loop below can use the same
    // frame counts for all. The atEnd checks use exact equality on purpose.
    const Case cases[] = {
        {"Move", [&] { return Tween::Move(*tr, to, 0.5f); }, [&] { return tr->Position() == to; }},
        {"MoveLocal", [&] { return Tween::MoveLocal(*tr, to, 0.5f); }, [&] { return tr->LocalPosition() == to; }},
        {"ScaleLocal", [&] { return Tween::ScaleLocal(*tr, to, 0.5f); }, [&] { return tr->LocalScale() == to; }},
        {"RotateLocal",
         [&] {
             return Tween::RotateLocal(*tr, {10, 80, 0}, 0.5f);
         },
         [&] { return tr->LocalRotation() == glm::normalize(engine::Euler(10, 80, 0)); }},
        {"Value", [&] { return Tween::Value(0.1f, 0.7f, 0.5f, [&](float v) { value = v; }); },
         [&] { return value == 0.7f; }},
        {"ValueVec2",
         [&] {
             // The getter supplies the start value, which is the 0.7 left by the case before, so
             // the tween really has a way to go to 0.3. The y part stays 0, and the sum written
             // back equals x.
             return Tween::ValueVec2([&] { return engine::Vec2(value, 0.0f); },
                                     [&](const engine::Vec2& v) { value = v.x + v.y; }, {0.3f, 0.0f}, 0.5f);
         },
         [&] { return value == 0.3f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the transform back to a state away from the targets, so that a case cannot pass on
        // what the last one left behind.
        tr->LocalPosition({1, 1, 1});
        tr->LocalScale(Vec3(1.0f));
        tr->LocalRotation(engine::Identity());
        int completed = 0;
        // OutExpo stops just short of its end: the last frame must still land on it.
        TweenHandle h = c.start().SetEase(Ease::OutExpo).OnComplete([&] { ++completed; });
        // One frame short of the 30 that 0.5 s takes: the tween must still be running and not yet
        // at its end.
        t.Frames(29);
        EXPECT_FALSE(c.atEnd());
        EXPECT_TRUE(h.IsActive());
        t.Frames(1);
        EXPECT_TRUE(c.atEnd());
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(h.IsActive());
        // Further frames show that a finished tween neither completes a second time nor remains
        // listed for the object.
        t.Frames(5);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(Tween::IsTweening(*tr));
    }
}

TEST_F(TweenTest, OutBackOvershootsOnTheWay) {
    float peak = 0.0f;
    Tween::Value(0.0f, 10.0f, 1.0f, [&](float v) { peak = std::max(peak, v); }).SetEase(Ease::OutBack);
    t.Frames(60);
    EXPECT_GT(peak, 10.5f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndReadsItWhenOver) {
    tr->Position({0, 0, 0});
    Tween::Move(*tr, {10, 0, 0}, 0.5f).SetDelay(0.25f);
    t.Frames(10);
    tr->Position({4, 0, 0});  // moved by someone else during the delay
    t.Frames(5);              // 0.25 s: the tween starts here, from (4, 0, 0)
    ExpectNear(tr->Position(), {4, 0, 0});
    // Half of the 0.5 s duration. Starting from x = 4, the tween is halfway to 10, at 7; a start
    // read when the tween was created would have given 5.
    t.Frames(15);
    ExpectNear(tr->Position(), {7, 0, 0});
    t.Frames(15);
    EXPECT_EQ(tr->Position(), Vec3(10, 0, 0));
    EXPECT_FALSE(Tween::IsTweening(*tr));
}

TEST_F(TweenTest, PingPongGoesOutAndBackEachCycle) {
    tr->LocalScale(Vec3(1.0f));
    int completed = 0;
    // One ping-pong cycle is a leg out and a leg back of 0.5 s each, 60 frames in all. After 45
    // frames the scale is halfway back, at 1.5, and completion comes once, at the end of the
    // return.
    Tween::ScaleLocal(*tr, Vec3(2.0f), 0.5f).SetLoopPingPong(1).OnComplete([&] { ++completed; });
    t.Frames(30);
    ExpectNear(tr->LocalScale(), Vec3(2.0f));
    t.Frames(15);
    ExpectNear(tr->LocalScale(), Vec3(1.5f));
    t.Frames(14);
    EXPECT_EQ(completed, 0);
    t.Frames(1);  // two legs: back at the start exactly
    EXPECT_EQ(tr->LocalScale(), Vec3(1.0f));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, PingPongRetracesTheCurveOnTheWayBack) {
    std::vector<float> values;
    Tween::Value(0.0f, 1.0f, 0.5f, [&](float v) { values.push_back(v); }).SetEase(Ease::InQuad).SetLoopPingPong(1);
    // One frame more than the two legs take. The size check of 60 shows that nothing is written
    // after the end.
    t.Frames(61);
    ASSERT_EQ(values.size(), 60u);  // values[k - 1] was written k frames in
    // Pairs frames at equal distance from the turn at frame 30. For k = 10 these are frames 10 and
    // 50, both a third of the way along the curve, at about 0.11. Easing the way back as a new
    // curve would give different values.
    for (int k = 1; k < 60; ++k) EXPECT_NEAR(values[k - 1], values[60 - k - 1], 1e-5f) << k;
    EXPECT_EQ(values.back(), 0.0f);
}

TEST_F(TweenTest, RestartLoopsPlayTheirCountThenStopAtTheEnd) {
    std::vector<float> values;
    int completed = 0;
    Tween::Value(0.0f, 6.0f, 0.5f, [&](float v) { values.push_back(v); }).SetLoopRestart(3).OnComplete([&] {
        ++completed;
    });
    // The first cycle takes 30 frames and the 31st is one step into the second: 6 / 30 = 0.2. The
    // next 59 frames finish all three cycles, and the value rests at 6 without going back to 0.
    t.Frames(31);
    EXPECT_NEAR(values.back(), 0.2f, 1e-4f);  // the second cycle started again from 0
    t.Frames(59);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(values.back(), 6.0f);
    const std::size_t count = values.size();
    t.Frames(30);
    EXPECT_EQ(values.size(), count);
}

TEST_F(TweenTest, ForeverLoopsNeverComplete) {
    int completed = 0;
    TweenHandle pingPong = Tween::MoveLocal(*tr, {1, 0, 0}, 0.1f).SetLoopPingPong(-1).OnComplete([&] { ++completed; });
    TweenHandle restart = Tween::ScaleLocal(*tr, {2, 2, 2}, 0.1f).SetLoopRestart(-1).OnComplete([&] { ++completed; });
    // At 0.1 s a leg lasts 6 frames, so 600 frames pass through about a hundred of them without a
    // completion.
    t.Frames(600);
    EXPECT_TRUE(pingPong.IsActive());
    EXPECT_TRUE(restart.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, CancelStopsWithoutCompleting) {
    int completed = 0;
    auto* other = t.runtime.CreateObject("Other")->transform();
    TweenHandle one = Tween::MoveLocal(*tr, {10, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    Tween::ScaleLocal(*tr, {2, 2, 2}, 1.0f).OnComplete([&] { ++completed; });
    // A value tween has no target object of its own. Setting the owner is what lets Cancel on the
    // transform find it.
    Tween::Value(0.0f, 1.0f, 1.0f, [](float) {}).SetOwner(*tr->gameObject()).OnComplete([&] { ++completed; });
    Tween::MoveLocal(*other, {5, 0, 0}, 1.0f);
    t.Frames(30);
    one.Cancel();
    EXPECT_FALSE(one.IsActive());
    const Vec3 stoppedAt = tr->LocalPosition();
    EXPECT_TRUE(Tween::IsTweening(*tr));

    Tween::Cancel(*tr);  // the transform stands for its object: every tween of it
    EXPECT_FALSE(Tween::IsTweening(*tr->gameObject()));
    EXPECT_TRUE(Tween::IsTweening(*other));
    // Enough frames for all of the tweens to have finished. The cancelled ones must leave the
    // position alone and never complete, while the other object's tween reaches its end.
    t.Frames(60);
    EXPECT_EQ(tr->LocalPosition(), stoppedAt);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(other->LocalPosition(), Vec3(5, 0, 0));
}

class Fill : public engine::Component {
public:
    float amount = 0.0f;
};

TEST_F(TweenTest, TweensOfDestroyedObjectsEndSilently) {
    int completed = 0;
    auto* child = t.runtime.CreateObject("Child", tr)->transform();
    Fill* fill = t.runtime.CreateObject("Fill")->AddComponent<Fill>();
    Tween::Move(*child, {10, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    // The setter writes through a plain pointer, and the owner ties the tween to the component's
    // life. Owned by the component and not its object, it has to end even though the object stays.
    TweenHandle value =
        Tween::Value(0.0f, 1.0f, 1.0f, [fill](float v) { fill->amount = v; }).SetOwner(*fill).OnComplete([&] {
            ++completed;
        });
    t.Frames(10);
    engine::Destroy(tr->gameObject());  // takes the child with it
    engine::Destroy(fill);              // only the component; its object lives on
    t.Frames(60);                       // ASan: no write through a dead transform or component
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(value.IsActive());
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensButNotUnscaledOnes) {
    float scaled = 0.0f, unscaled = 0.0f;
    Tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; });
    Tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }).SetUnscaledTime();
    t.Frames(30);
    t.runtime.GetTime().TimeScale(0.0f);
    // The scaled value stays at the 0.5 it had reached while the unscaled one plays its second
    // half. With the scale back at 1, the last 30 frames finish the scaled tween from where it
    // stopped.
    t.Frames(30);
    EXPECT_NEAR(scaled, 0.5f, 1e-4f);
    EXPECT_EQ(unscaled, 1.0f);
    t.runtime.GetTime().TimeScale(1.0f);
    t.Frames(30);
    EXPECT_EQ(scaled, 1.0f);
}

class WaitAndTween : public engine::Component {
public:
    void Start() override {
        // The tween and the routine start in the same call, so both measure their 0.25 s from the
        // same moment.
        engine::Tween::ScaleLocal(*transform(), Vec3(2.0f), 0.25f).OnComplete([this] { tweenDone = Frame(); });
        StartRoutine(Wait());
    }
    engine::Routine Wait() {
        co_await engine::WaitForSeconds(0.25f);
        waitDone = Frame();
    }
    static std::int64_t Frame() { return engine::GetTime().FrameCount(); }
    // -1 means not finished yet.
    std::int64_t tweenDone = -1, waitDone = -1;
};

TEST_F(TweenTest, EndsOnTheSameFrameAsARoutineWaitOfTheSameLength) {
    auto* c = tr->gameObject()->AddComponent<WaitAndTween>();
    t.Frames(40);
    // Without this check the comparison below would also hold if neither had finished, since both
    // would still be -1.
    EXPECT_GT(c->waitDone, 0);
    EXPECT_EQ(c->tweenDone, c->waitDone);
}

TEST_F(TweenTest, RotationsAroundAnAxisAddToEachOther) {
    tr->LocalEulerAngles({0, 10, 0});
    // Both turns act on the same rotation at once, so each has to add its own share per frame and
    // not write an absolute value. From 10 degrees, 90 and 30 more give 130. The axis of length 2
    // in the next call must not enlarge its angle.
    Tween::RotateAround(*tr, {0, 1, 0}, 90.0f, 0.5f);
    Tween::RotateAround(*tr, {0, 2, 0}, 30.0f, 0.25f).SetEase(Ease::InOutCubic);
    t.Frames(30);
    EXPECT_LT(engine::Angle(tr->LocalRotation(), engine::Euler(0, 130, 0)), 0.01f);
}

TEST_F(TweenTest, CallbacksMayChainCancelAndStartTweens) {
    std::vector<std::string> log;
    // Declared before the tween is made and captured by reference, because the callback needs the
    // handle that the assignment stores afterwards.
    TweenHandle self;
    self = Tween::Value(0.0f, 1.0f, 0.5f, [&](float v) {
        if (v > 0.5f) {
            self.Cancel();  // cancelling the tween whose callback is running
            log.push_back("cancelled");
        }
    });
    Tween::MoveLocal(*tr, {1, 0, 0}, 0.25f).OnComplete([&] {
        log.push_back("first");
        // Starts a tween from inside a completion callback, from where the first one ended. It
        // begins about 15 frames in and needs 15 more, so 31 frames leave one to spare.
        Tween::MoveLocal(*tr, {1, 2, 0}, 0.25f).OnComplete([&] { log.push_back("second"); });
    });
    t.Frames(31);
    // "cancelled" appears once, so the setter is not called again after the tween has cancelled
    // itself.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "cancelled", "second"}));
    EXPECT_EQ(tr->LocalPosition(), Vec3(1, 2, 0));
}

TEST_F(TweenTest, DurationsBeyondAMinuteKeepTheirLength) {
    float value = 0.0f;
    Tween::Value(0.0f, 1.0f, 100.0f, [&](float v) { value = v; });
    // 3000 frames are 50 s, half of the 100 s duration, which is why 0.5 is expected here and the
    // exact end after the second half.
    t.Frames(50 * 60);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    t.Frames(50 * 60);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, ZeroDurationSnapsToTheEnd) {
    Tween::MoveLocal(*tr, {3, 0, 0}, 0.0f);
    t.Frames(1);
    EXPECT_EQ(tr->LocalPosition(), Vec3(3, 0, 0));
}

TEST_F(TweenTest, RunningTweensAllocateNothingPerFrame) {
    std::vector<engine::Transform*> targets;
    for (int i = 0; i < 50; ++i) {
        auto* target = t.runtime.CreateObject("T", tr)->transform();
        Tween::Move(*target, {float(i), 1, 0}, 0.3f).SetEase(Ease::InOutBack).SetLoopPingPong(-1);
        Tween::RotateAround(*target, {0, 1, 0}, 90.0f, 0.2f).SetLoopRestart(-1);
    }
    // Lets the tweens start and any first-time storage be set up before counting begins.
    t.Frames(10);
    const std::size_t before = engine::test::AllocationCount();
    // Long enough to include the turns of the loops: a 0.2 s restart cycle is 12 frames and a 0.3
    // s ping-pong leg 18. Starting the next cycle must therefore not allocate either.
    t.Frames(120);
    EXPECT_EQ(engine::test::AllocationCount(), before);
}

}  // namespace

#include "engine/ui/RectTransform.h"

namespace {

TEST(RectTween, AnchoredPositionAndSizeReachTheirTargetsAndADeadRectIsLeftAlone) {
    testing_support::TestRuntime t;
    auto* go = t.runtime.CreateObject("Panel");
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SizeDelta({100, 50});
    engine::Tween::MoveAnchored(*rect, {300, -40}, 0.5f);
    // Runs alongside the position tween on the same rectangle. They change different properties,
    // so neither may replace the other.
    engine::Tween::SizeDelta(*rect, {200, 80}, 0.5f);
    t.Frames(30);
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vec2(300, -40));
    EXPECT_EQ(rect->SizeDelta(), engine::Vec2(200, 80));
    engine::Tween::MoveAnchored(*rect, {0, 0}, 1.0f);
    // Frees the panel at once, before the 1 s tween just started has played a frame, so the tween
    // has to find out that its target is gone.
    t.runtime.DestroyImmediate(go);
    t.Frames(10);  // must not touch the freed rectangle
}

}  // namespace
