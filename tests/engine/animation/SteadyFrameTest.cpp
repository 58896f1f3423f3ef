// Animating frames must not allocate, animation events included.
#include "support/AllocationCounter.h"
#include "AnimationFixture.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StateBehaviour.h"
#include "support/FixtureTypes.h"

namespace animation_test {
namespace {

// All 20 walkers share one Counter, so `updates` is their sum: 20 more for a frame in which every
// walker updates its Walk state once.
struct Counter : engine::StateBehaviour {
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) override { ++updates; }
    int updates = 0;
};

TEST_F(AnimationTest, SteadyAnimationFramesAllocateNothing) {
    static constexpr int kSpeed = engine::Animator::StringToHash("Speed");
    static constexpr int kAttack = engine::Animator::StringToHash("Attack");
    Counter walking;
    std::vector<engine::Animator*> walkers;
    for (int i = 0; i < 20; ++i) {
        engine::Animator* a = MakeWalker();
        a->Play("Wave", 1);
        a->AddBehaviour("Walk", 0, walking);
        walkers.push_back(a);
    }
    auto* gunObject = t.runtime.CreateObject("Gun");
    auto* shots = gunObject->AddComponent<testing_support::Listener>();
    auto* gun = gunObject->AddComponent<engine::ClipPlayer>();
    engine::AnimationEvent shot;
    shot.time = 0.1f;
    shot.handler = "Ping";  // an event per loop goes through the named messages
    gun->Clips().push_back({.name = "idle", .length = 0.7f, .loop = true, .events = {shot}});
    gun->Play("idle");
    // Does the work of a game loop before each step: a damped float, a bool, a state query by name
    // and, every 30th frame, a Play that restarts the first walker.
    auto frame = [&](int i) {
        for (engine::Animator* a : walkers) {
            a->SetFloat(kSpeed, 1.0f, 0.2f, 1.0f / 60.0f);
            a->SetBool(kAttack, false);
            (void)a->GetCurrentAnimatorStateInfo(0).IsName("Walk");
        }
        if (i % 30 == 0) walkers[0]->Play("Walk", 0, 0.5f);
        t.Frames(1);
    };
    // At 60 frames a second this is 2 s: four restarts of the first walker and three shots of the
    // 0.7 s gun loop, so those paths too have run before the count is taken.
    for (int i = 0; i < 120; ++i) frame(i);  // let every list reach its working size

    const std::size_t before = engine::test::AllocationCount();
    for (int i = 0; i < 600; ++i) frame(i);
    EXPECT_EQ(engine::test::AllocationCount(), before);
    // The warm-up counts here too: 720 frames by 20 walkers give up to 14400 updates against the
    // 12000 asked for, which leaves room for frames spent outside Walk.
    EXPECT_GT(walking.updates, 600 * 20);
    EXPECT_TRUE(gun->IsPlaying());
    // 720 frames are 12 s, about 17 loops with one ping each. Without this check the test could
    // pass with the events not firing at all.
    EXPECT_GT(shots->pings, 10);
}

}  // namespace
}  // namespace animation_test
