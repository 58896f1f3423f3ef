/*
 * Runs particle systems frame by frame in a TestRuntime and checks emission, lifetime, playback
 * states, motion, appearance, cloning and memory use. A frame lasts 1/60 s of game time at normal
 * time scale, and the expected counts are worked out from that. Most tests take a silent system
 * from the fixture's Make, switch on just what they examine, then start it with Play or add
 * particles with Emit and advance with Frames. Results are read back through ParticleCount and
 * Particles.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/AllocationCounter.h"
#include "engine/core/Api.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/particles/ParticleTypes.h"
#include "support/TestRuntime.h"

namespace {

using engine::ParticleStopAction;
using engine::ParticleSystem;
using engine::Vec3;
using testing_support::TestRuntime;

// gtest constructs a new fixture for every test, so each one starts with its own runtime and no
// particle systems left over.
struct ParticleTest : ::testing::Test {
    TestRuntime t{engine::RegisterParticleTypes};

    // A quiet system: no rate, no bursts, long-lived particles, not playing.
    ParticleSystem* Make(const char* name = "Effect") {
        auto* ps = t.runtime.CreateObject(name)->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->rateOverTime = 0.0f;
        ps->startLifetime = 10.0f;
        ps->startSpeed = 0.0f;
        // A newly added component starts playing by itself, so clearing playOnAwake above comes
        // too late for this one. Stop(true) ends that playback and removes whatever it may have
        // emitted.
        ps->Stop(true);
        return ps;
    }
};

TEST_F(ParticleTest, BurstsAndEmitStopAtMaxParticles) {
    ParticleSystem* ps = Make();
    ps->maxParticles = 20;
    ps->bursts = {{0.0f, 15}, {0.5f, 15}};
    ps->Play();
    t.Frames(1);
    EXPECT_EQ(ps->ParticleCount(), 15);
    // 31 frames are about 0.52 s, just past the second burst. Of its 15 particles only 5 fit
    // beside the first 15, and with a lifetime of 10 s none has died to make room.
    t.Frames(30);
    EXPECT_EQ(ps->ParticleCount(), 20);
    ps->Clear();
    // A direct Emit obeys the same limit: 100 are requested and 20 are made.
    ps->Emit(100);
    EXPECT_EQ(ps->ParticleCount(), 20);
    EXPECT_EQ(ps->Particles().size(), 20u);
}

TEST_F(ParticleTest, RateEmitsParticlesPerSecondOfGameTime) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 30.0f;
    ps->Play();
    t.Frames(60);
    // 60 frames are one second, hence 30 particles. The tolerance of 1 allows for rounding when
    // fractions of a particle add up from frame to frame.
    EXPECT_NEAR(ps->ParticleCount(), 30, 1);
    t.runtime.GetTime().TimeScale(0.0f);
    const int frozen = ps->ParticleCount();
    t.Frames(60);
    EXPECT_EQ(ps->ParticleCount(), frozen);
    t.runtime.GetTime().TimeScale(2.0f);
    t.Frames(30);
    // At double speed 30 frames are again one second of game time, which adds 30 to the 30 that
    // were frozen.
    EXPECT_NEAR(ps->ParticleCount(), 60, 1);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* ps = Make();
    ps->startLifetime = 0.5f;
    ps->Emit(5);
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_FALSE(ps->IsPlaying());  // emitted particles live without playing
    // A lifetime of 0.5 s is 30 frames, so the particles must survive frame 29 and be gone after
    // frame 30.
    t.Frames(29);
    EXPECT_EQ(ps->ParticleCount(), 5);
    EXPECT_NEAR(ps->Particles()[0].age, 29.0f / 60.0f, 1e-4f);
    t.Frames(1);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, EmissionOffStopsNewParticlesWhileTheCycleRunsOn) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 60.0f;
    ps->startLifetime = 0.25f;
    ps->Play();
    t.Frames(30);
    // With 60 particles per second living 15 frames each, about 15 are alive at a time.
    EXPECT_GT(ps->ParticleCount(), 10);
    ps->EmissionEnabled(false);
    // As long as one lifetime, so even the youngest particle has died by the end.
    t.Frames(15);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsPlaying());
    ps->EmissionEnabled(true);
    t.Frames(10);
    // Ten frames give ten particles. Had the time spent switched off been saved up, its 15 frames
    // would add as many more here.
    EXPECT_NEAR(ps->ParticleCount(), 10, 1);
}

TEST_F(ParticleTest, StopLetsParticlesLiveOutUnlessItClears) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 60.0f;
    ps->startLifetime = 0.5f;
    ps->Play();
    t.Frames(20);
    ps->Stop();
    const int left = ps->ParticleCount();
    EXPECT_GT(left, 0);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    t.Frames(10);
    // No new particles arrive while the old ones reach their 30 frames, so the count can only stay
    // or fall.
    EXPECT_LE(ps->ParticleCount(), left);
    // Makes 40 frames since Stop, longer than the 30 that the youngest particle had left.
    t.Frames(30);
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    t.Frames(10);
    // With true the particles go at once, before another frame runs.
    ps->Stop(true);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, PauseFreezesParticlesAndPlayResumes) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 60.0f;
    ps->Play();
    t.Frames(10);
    ps->Pause();
    const int count = ps->ParticleCount();
    const float age = ps->Particles()[0].age;
    t.Frames(30);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), count);
    // Exact equality, because a paused system must not advance an age by even a rounding error.
    EXPECT_EQ(ps->Particles()[0].age, age);
    ps->Play();
    t.Frames(10);
    EXPECT_TRUE(ps->IsPlaying());
    // Play after Pause carries on: the old particles remain and ten frames add ten. A restart from
    // nothing would leave only about 10 instead of 20.
    EXPECT_NEAR(ps->ParticleCount(), count + 10, 1);
}

TEST_F(ParticleTest, NonLoopingSystemFinishesAfterItsCycleAndLastParticle) {
    struct Case {
        ParticleStopAction action;
        bool alive;
        bool active;
    };
    const Case cases[] = {{ParticleStopAction::None, true, true},
                          {ParticleStopAction::Disable, true, false},
                          {ParticleStopAction::Destroy, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.action));
        ParticleSystem* ps = Make();
        ps->looping = false;
        ps->duration = 0.2f;
        ps->bursts = {{0.0f, 5}};
        ps->startLifetime = 0.5f;
        ps->stopAction = c.action;
        // Watches the object from outside the system, because with Destroy both are gone by the
        // end and the raw pointer can no longer be asked.
        engine::Ref<engine::GameObject> object(ps->gameObject());
        ps->Play();
        t.Frames(20);  // the cycle is over, the burst's particles live on
        // The 0.2 s cycle ended after 12 frames, yet the system counts as playing until its last
        // particle is gone.
        EXPECT_TRUE(ps->IsPlaying());
        EXPECT_EQ(ps->ParticleCount(), 5);
        // The burst comes out during frame 1 and lives 30 frames, so 20 + 11 frames are just
        // enough for the stop action to take effect.
        t.Frames(11);  // the last particle died on frame 31
        ASSERT_EQ(bool(object), c.alive);
        // The system died with its object, so ps must not be touched from here on.
        if (!object) continue;
        EXPECT_EQ(object->ActiveSelf(), c.active);
        EXPECT_FALSE(ps->IsPlaying());
        EXPECT_FALSE(ps->IsAlive());
    }
}

TEST_F(ParticleTest, LoopingSystemRepeatsItsBurstsEveryCycle) {
    ParticleSystem* ps = Make();
    ps->duration = 0.5f;
    ps->bursts = {{0.0f, 3}, {0.25f, 2}};
    ps->Play();
    t.Frames(60);  // two cycles
    // Each 0.5 s cycle emits 3 + 2 particles, which makes 10 in two cycles. The 10 s lifetime
    // keeps all of them countable.
    EXPECT_EQ(ps->ParticleCount(), 10);
    EXPECT_TRUE(ps->IsAlive());
}

TEST_F(ParticleTest, PlayOnAwakeReplaysOnEveryActivation) {
    ParticleSystem* ps = Make();
    ps->playOnAwake = true;
    ps->bursts = {{0.0f, 4}};
    // The flag acts on activation, and the object was already active when Make returned, so it has
    // to be switched off and on again.
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    t.Frames(1);
    EXPECT_EQ(ps->ParticleCount(), 4);
    ps->gameObject()->SetActive(false);
    // Deactivation removes the particles at once, without a frame in between. This is also why the
    // second activation ends at 4 and not 8.
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    ps->gameObject()->SetActive(true);
    t.Frames(1);
    EXPECT_EQ(ps->ParticleCount(), 4);
}

TEST_F(ParticleTest, WorldParticlesStayBehindLocalOnesFollowTheEmitter) {
    ParticleSystem* world = Make("World");
    ParticleSystem* local = Make("Local");
    world->simulationSpace = engine::ParticleSimulationSpace::World;
    for (ParticleSystem* ps : {world, local}) {
        ps->shape.kind = engine::ParticleShapeKind::Box;
        // A box of no size puts the particle exactly on the emitter, so the positions can be
        // compared without tolerance.
        ps->shape.boxSize = Vec3(0.0f);
        ps->transform()->Position({1, 2, 3});
        ps->Emit(1);
        // Moves the emitter 10 m after emission. Particles reports world positions in both cases,
        // so the local particle shows up at the new place.
        ps->transform()->Position({11, 2, 3});
    }
    t.Frames(1);
    EXPECT_EQ(world->Particles()[0].position, Vec3(1, 2, 3));
    EXPECT_EQ(local->Particles()[0].position, Vec3(11, 2, 3));
}

TEST_F(ParticleTest, SpeedAndGravityMoveParticles) {
    ParticleSystem* ps = Make();
    ps->shape.kind = engine::ParticleShapeKind::Box;
    ps->shape.boxSize = Vec3(0.0f);
    ps->startSpeed = 2.0f;
    ps->gravityModifier = 1.0f;
    ps->transform()->EulerAngles({0, 90, 0});  // emits along world +X
    ps->simulationSpace = engine::ParticleSimulationSpace::World;
    ps->Emit(1);
    t.Frames(60);
    const Vec3 p = ps->Particles()[0].position;
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    // Adding gravity to the speed before moving gives 9.81 * 61 / 120 = 4.99 m after 60 steps
    // against the exact 4.91 m, which is within the tolerance of 0.1.
    EXPECT_NEAR(p.y, -0.5f * 9.81f, 0.1f);  // semi-implicit steps land close to the exact fall
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
}

// Emits 200 particles per shape from an unmoved emitter and tests each start point and direction
// against the shape's bounds. The direction is not read from the particle but taken from its
// movement over one frame, so startSpeed must not be zero.
TEST_F(ParticleTest, ShapesPlaceAndAimParticles) {
    struct Case {
        engine::ParticleShapeKind kind;
        std::function<void(const Vec3& start, const Vec3& direction)> check;
    };
    const float radius = 2.0f;
    const Case cases[] = {
        {engine::ParticleShapeKind::Sphere,
         [&](const Vec3& p, const Vec3& d) {
             EXPECT_LE(engine::Magnitude(p), radius + 1e-4f);
             EXPECT_LT(engine::Angle(p, d), 0.5f);
         }},
        {engine::ParticleShapeKind::Hemisphere,
         [&](const Vec3& p, const Vec3& d) {
             EXPECT_LE(engine::Magnitude(p), radius + 1e-4f);
             EXPECT_GE(p.z, 0.0f);
             EXPECT_GE(d.z, -1e-4f);
         }},
        {engine::ParticleShapeKind::Cone,
         [&](const Vec3& p, const Vec3& d) {
             EXPECT_NEAR(p.z, 0.0f, 1e-5f);
             EXPECT_LE(glm::length(engine::Vec2(p)), radius + 1e-4f);
             // The cone's angle of 30 degrees is measured from its axis to its side, and the extra
             // 0.01 absorbs rounding.
             EXPECT_LE(engine::Angle(engine::kForward, d), 30.01f);
         }},
        {engine::ParticleShapeKind::Box,
         [&](const Vec3& p, const Vec3& d) {
             // The limits are half of the box size {1, 2, 3}, since the box is centred on the
             // emitter.
             EXPECT_LE(std::abs(p.x), 0.5f);
             EXPECT_LE(std::abs(p.y), 1.0f);
             EXPECT_LE(std::abs(p.z), 1.5f);
             EXPECT_EQ(d, engine::kForward);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        ParticleSystem* ps = Make();
        ps->shape.kind = c.kind;
        ps->shape.radius = radius;
        ps->shape.angle = 30.0f;
        ps->shape.boxSize = {1, 2, 3};
        ps->startSpeed = 1.0f;
        ps->Emit(200);
        // A copy, because the next frame moves the particles. Index i still means the same
        // particle afterwards, as none is added or dies within that frame.
        const std::vector<engine::Particle> start(ps->Particles().begin(), ps->Particles().end());
        t.Frames(1);
        for (std::size_t i = 0; i < start.size(); ++i)
            c.check(start[i].position, engine::Normalized(ps->Particles()[i].position - start[i].position));
    }
}

TEST_F(ParticleTest, ColourAndSizeChangeOverTheLifetime) {
    ParticleSystem* ps = Make();
    ps->startLifetime = 1.0f;
    ps->startSize = 2.0f;
    // Both ends of the range are equal, which takes the random choice out of the colour.
    ps->startColor = {{1, 0.5f, 1, 1}, {1, 0.5f, 1, 1}};
    ps->colorOverLifetime = true;  // white to transparent white
    ps->sizeOverLifetime = true;
    ps->lifetimeSizeStart = 1.0f;
    ps->lifetimeSizeEnd = 3.0f;
    ps->Emit(1);
    EXPECT_FLOAT_EQ(ps->Particles()[0].size, 2.0f);
    // Half of the 1 s lifetime. The size factor is then halfway from 1 to 3, so 2 * 2 = 4, and
    // alpha is halfway from 1 to 0. Green stays at 0.5 because the lifetime colour multiplies the
    // start colour by white.
    t.Frames(30);
    const engine::Particle& p = ps->Particles()[0];
    EXPECT_NEAR(p.size, 4.0f, 1e-3f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(p.color.g, 0.5f);
}

// Runs the same setup in two separate runtimes and expects identical particles, which only holds
// if the random numbers start from the same state each time.
TEST_F(ParticleTest, RandomRangesRepeatAndLeaveTheGameSequenceAlone) {
    const auto run = [](std::vector<engine::Particle>& out, float& gameDraw) {
        TestRuntime r;
        auto* ps = r.runtime.CreateObject()->AddComponent<ParticleSystem>();
        ps->shape.kind = engine::ParticleShapeKind::Sphere;
        ps->startLifetime = {1.0f, 3.0f};
        ps->startSize = {0.1f, 0.4f};
        ps->startColor = {{1, 0, 0, 1}, {0, 0, 1, 1}};
        ps->rateOverTime = 100.0f;
        // Nothing calls Play here: the test relies on the component starting by itself. The
        // shortest lifetime is 1 s, so no particle dies in these 0.5 s.
        r.Frames(30);
        out.assign(ps->Particles().begin(), ps->Particles().end());
        gameDraw = r.runtime.Rand().Value();
    };
    std::vector<engine::Particle> a, b;
    float drawA = 0, drawB = 0;
    run(a, drawA);
    run(b, drawB);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].lifetime, b[i].lifetime);
        EXPECT_EQ(a[i].color, b[i].color);
    }
    // Guards against ranges that repeat merely because they yield one constant value.
    EXPECT_NE(a[0].lifetime, a[1].lifetime);
    TestRuntime fresh;
    EXPECT_EQ(drawA, fresh.runtime.Rand().Value());  // as if no particle had been made
}

TEST_F(ParticleTest, ClonesCarryTheConfiguration) {
    ParticleSystem* ps = Make();
    ps->bursts = {{0.1f, 7}};
    ps->shape.kind = engine::ParticleShapeKind::Hemisphere;
    ps->startSpeed = {1.0f, 2.0f};
    ps->stopAction = ParticleStopAction::Destroy;
    ps->texture = "sprites/smoke.png";
    ps->additive = true;
    ps->EmissionEnabled(false);
    // The settings above include public fields, a list and the emission switch behind its
    // accessor, and the copy has to bring all of them along.
    auto* copy = engine::Instantiate(*ps);
    ASSERT_EQ(copy->bursts.size(), 1u);
    EXPECT_EQ(copy->bursts[0].count, 7);
    EXPECT_EQ(copy->shape.kind, engine::ParticleShapeKind::Hemisphere);
    EXPECT_EQ(copy->startSpeed.max, 2.0f);
    EXPECT_EQ(copy->stopAction, ParticleStopAction::Destroy);
    EXPECT_EQ(copy->texture, "sprites/smoke.png");
    EXPECT_TRUE(copy->additive);
    EXPECT_FALSE(copy->EmissionEnabled());
}

TEST_F(ParticleTest, TheManagerListsEnabledSystemsForTheRenderer) {
    ParticleSystem* a = Make("A");
    ParticleSystem* b = Make("B");
    auto& manager = t.runtime.Get<engine::ParticleSystemManager>();
    // Both systems were stopped by Make and are listed all the same, so the list depends on being
    // enabled, not on playing.
    EXPECT_EQ(manager.Systems().size(), 2u);
    a->Enabled(false);
    ASSERT_EQ(manager.Systems().size(), 1u);
    EXPECT_EQ(manager.Systems()[0], b);
}

TEST_F(ParticleTest, SteadyFramesAllocateNothing) {
    for (int i = 0; i < 20; ++i) {
        ParticleSystem* ps = Make();
        ps->maxParticles = 200;
        ps->rateOverTime = 120.0f;
        ps->startLifetime = {0.2f, 0.6f};
        ps->bursts = {{0.0f, 10}};
        ps->duration = 0.5f;
        // Alternates the space so that both ways of simulating are covered by the count.
        ps->simulationSpace = i % 2 ? engine::ParticleSimulationSpace::World : engine::ParticleSimulationSpace::Local;
        ps->Play();
    }
    // Warm-up of 1 s, longer than the longest lifetime of 0.6 s and two full cycles, so that
    // storage has grown to its working size before counting starts.
    t.Frames(60);
    const std::size_t before = engine::test::AllocationCount();
    t.Frames(120);
    EXPECT_EQ(engine::test::AllocationCount(), before);
}

}  // namespace
