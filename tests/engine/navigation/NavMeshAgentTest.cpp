/*
 * Runs navigation agents on floors generated in code and checks where they end up, what they
 * report on the way, and how crowds share space. A helper world builds the mesh, places agents and
 * steps time in whole frames. Requests such as a new destination are made between frames, and the
 * path and the movement follow as frames run. Since the results come from a simulation, positions
 * are mostly checked with tolerances, and exact comparison is kept for agents that must not move
 * at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "TriangleSoup.h"
#include "engine/core/Api.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/NavigationTypes.h"
#include "support/TestRuntime.h"

namespace {

using engine::NavMeshAgent;
using engine::NavMeshPathStatus;
using engine::Vec3;
using nav_fixture::TriangleSoup;

// What an agent reports as its remaining distance while it has no path, and the start value for
// the minimum searches in the crowd tests.
constexpr float kInf = std::numeric_limits<float>::infinity();

// A runtime whose navigation mesh is built from `soup` (none when empty).
struct NavWorld {
    // The default is a flat floor of 30 by 30 m centred on the origin. A soup without triangles
    // skips the build, which leaves the world without a mesh.
    explicit NavWorld(const TriangleSoup& soup = TriangleSoup().Floor(-15, -15, 15, 15)) {
        if (!soup.indices.empty()) Build(soup);
    }
    void Build(const TriangleSoup& soup) {
        nav.SetNavMesh(engine::NavMeshBuilder::Build(soup, {}));
        // ASSERT macros return from the enclosing function and so need one that returns void,
        // which a constructor is not. On failure only Build() is left, and the test itself goes
        // on.
        ASSERT_TRUE(nav.CurrentNavMesh());
    }
    // The object is positioned before the component is added, because enabling an agent puts it on
    // the mesh near the object's current position.
    NavMeshAgent* Agent(const Vec3& at, float stoppingDistance = 0.0f) {
        engine::GameObject* go = t.runtime.CreateObject("agent");
        go->transform()->Position(at);
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->StoppingDistance(stoppingDistance);
        return agent;
    }
    // Rounds to whole frames at 60 per second, so 0.5 s is 30 frames.
    void Seconds(float seconds) { t.Frames(int(std::lround(seconds * 60.0f))); }

    // The runtime has to come before the navigation system, which is fetched from it when the
    // members are initialised.
    testing_support::TestRuntime t{engine::RegisterNavigationTypes};
    engine::NavigationSystem& nav = t.runtime.Get<engine::NavigationSystem>();
};

Vec3 Position(const NavMeshAgent* a) { return a->transform()->Position(); }

TEST(NavMeshAgent, WalksToItsDestinationAndStopsAtTheStoppingDistance) {
    for (const float stopping : {0.0f, 1.0f, 2.5f}) {
        SCOPED_TRACE(stopping);
        NavWorld w;
        NavMeshAgent* a = w.Agent({-10, 0, 0}, stopping);
        ASSERT_TRUE(a->IsOnNavMesh());
        ASSERT_TRUE(a->SetDestination({10, 0.5f, 0}));
        EXPECT_TRUE(a->PathPending());
        EXPECT_FALSE(a->HasPath());
        // The request is accepted at once, but its path is only found when frames run. Until then
        // it is pending and the distance is unknown, reported as infinite and not as zero, so that
        // waiting code doesn't take it for an arrival.
        EXPECT_EQ(a->RemainingDistance(), kInf);
        EXPECT_NEAR(a->Destination().y, 0.0f, 0.05f);  // on the mesh

        bool passedWalkEnd = false;  // a frame with 0 < remaining < 0.3, as a scripted walk waits for
        for (int frame = 0; frame < 8 * 60; ++frame) {
            w.t.Frames(1);
            const float d = a->RemainingDistance();
            // Sampled once per frame, so an agent that jumped from above 0.3 straight to zero
            // would miss the window. Agents that stop 1 or 2.5 m short never enter it, and the
            // check after the loop excuses them.
            passedWalkEnd |= d > 0.0f && d < 0.3f;
        }
        EXPECT_TRUE(a->HasPath());
        EXPECT_FALSE(a->PathPending());
        EXPECT_EQ(a->PathStatus(), NavMeshPathStatus::Complete);
        EXPECT_LE(a->RemainingDistance(), std::max(stopping, 0.05f));
        // With a stopping distance of 2.5 the agent has to rest between 2.35 and 2.5 m from the
        // goal.
        EXPECT_GT(a->RemainingDistance(), stopping - 0.15f);  // braked in time, not early
        // The walk is straight along x, so the distance reported must equal the 10 - x that is
        // left.
        EXPECT_NEAR(Position(a).x, 10.0f - a->RemainingDistance(), 0.01f);
        EXPECT_LT(engine::Magnitude(a->Velocity()), 0.01f);
        EXPECT_GT(a->transform()->Forward().x, 0.99f);  // turned towards where it walked
        EXPECT_TRUE(stopping > 0.3f || passedWalkEnd);

        const Vec3 rest = Position(a);
        w.Seconds(1);
        EXPECT_LT(engine::Distance(Position(a), rest), 1e-3f);
    }
}

TEST(NavMeshAgent, DestinationOnAnIslandGivesAPartialPathToTheClosestReachablePoint) {
    // A big cluttered arena, so that searching all of it takes the crowd several frames.
    TriangleSoup level = nav_fixture::Arena(60, 12);
    // The arena ends at x = 30 and this floor starts at 33 with nothing between them, so no path
    // can join the two.
    level.Floor(33, -5, 40, 5);  // across a 3 m gap
    NavWorld w(level);
    NavMeshAgent* a = w.Agent({24, 0, 2});
    ASSERT_TRUE(a->SetDestination({36, 0, 2}));
    w.Seconds(4);
    EXPECT_TRUE(a->HasPath());
    EXPECT_EQ(a->PathStatus(), NavMeshPathStatus::Partial);
    // The edge at 30 less a margin of 0.5 m.
    EXPECT_NEAR(Position(a).x, 29.5f, 0.2f);  // the near side of the gap, less the agent's margin
    EXPECT_NEAR(Position(a).z, 2.0f, 0.35f);
    // Measured to the end of the partial path. The destination itself is still about 6.5 m away.
    EXPECT_LT(a->RemainingDistance(), 0.1f);
    EXPECT_LT(engine::Magnitude(a->Velocity()), 0.01f);
    // The crowd keeps trying for the destination now and then; that is not our pending request.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        w.t.Frames(1);
        ASSERT_FALSE(a->PathPending()) << frame;
        ASSERT_LT(a->RemainingDistance(), 0.1f) << frame;
    }
}

TEST(NavMeshAgent, WarpTeleportsAndKeepsTheDestination) {
    NavWorld w;
    NavMeshAgent* a = w.Agent({-10, 0, 0});
    a->SetDestination({10, 0, 0});
    w.Seconds(1);
    ASSERT_GT(engine::Magnitude(a->Velocity()), 1.0f);

    // The target lies 1 m above the floor and is pulled down onto it. The speed built up before is
    // dropped.
    ASSERT_TRUE(a->Warp({5, 1, 5}));
    EXPECT_NEAR(engine::Distance(Position(a), {5, 0, 5}), 0.0f, 0.05f);
    EXPECT_EQ(engine::Magnitude(a->Velocity()), 0.0f);
    // A point too far from the mesh is refused, and the agent stays where the first warp put it.
    EXPECT_FALSE(a->Warp({50, 0, 0}));
    EXPECT_NEAR(Position(a).x, 5.0f, 0.05f);

    // No new destination is set: the agent has to walk on to the old one from its new place.
    w.Seconds(5);
    EXPECT_NEAR(engine::Distance(Position(a), {10, 0, 0}), 0.0f, 0.06f);
}

TEST(NavMeshAgent, StoppedAgentHaltsKeepingItsPathAndResumes) {
    NavWorld w;
    NavMeshAgent* a = w.Agent({-10, 0, 0});
    a->SetDestination({10, 0, 0});
    w.Seconds(1);
    a->IsStopped(true);
    w.Seconds(1);
    // Taken a second after the stop, which leaves the agent time to brake. From here on it must
    // not drift.
    const Vec3 held = Position(a);
    w.Seconds(1);
    EXPECT_LT(engine::Distance(Position(a), held), 1e-3f);
    EXPECT_TRUE(a->HasPath());
    EXPECT_NEAR(a->RemainingDistance(), 10.0f - held.x, 0.01f);

    a->IsStopped(false);
    w.Seconds(8);
    EXPECT_NEAR(Position(a).x, 10.0f, 0.06f);
}

TEST(NavMeshAgent, ZeroVelocityAndZeroSpeedHaltAtOnce) {
    NavWorld w;
    NavMeshAgent* a = w.Agent({-10, 0, 0});
    a->SetDestination({10, 0, 0});
    w.Seconds(1);
    a->Speed(0.0f);
    // Clearing the velocity takes away the speed already built up, and a maximum speed of zero
    // keeps it from returning. The position is therefore recorded at once, with no time allowed
    // for braking.
    a->Velocity({0, 0, 0});
    EXPECT_EQ(engine::Magnitude(a->Velocity()), 0.0f);
    const Vec3 held = Position(a);
    w.Seconds(1);
    EXPECT_LT(engine::Distance(Position(a), held), 1e-3f);
}

TEST(NavMeshAgent, TimeScaleZeroFreezesAgents) {
    NavWorld w;
    NavMeshAgent* a = w.Agent({-10, 0, 0});
    a->SetDestination({10, 0, 0});
    w.Seconds(1);
    // Frames still run but no scaled time passes, so the position has to stay exactly equal and
    // not just close.
    engine::GetTime().TimeScale(0.0f);
    const Vec3 frozen = Position(a);
    w.Seconds(2);
    EXPECT_EQ(Position(a), frozen);
    // A destination set while frozen is accepted and takes effect once time runs again.
    EXPECT_TRUE(a->SetDestination({10, 0, 5}));
    w.Seconds(1);
    EXPECT_EQ(Position(a), frozen);

    engine::GetTime().TimeScale(1.0f);
    w.Seconds(8);
    EXPECT_NEAR(engine::Distance(Position(a), {10, 0, 5}), 0.0f, 0.06f);
}

TEST(NavMeshAgent, WithoutAMeshAgentsAndQueriesDoNothing) {
    NavWorld w(TriangleSoup{});
    NavMeshAgent* a = w.Agent({1, 2, 3});
    EXPECT_FALSE(a->IsOnNavMesh());
    EXPECT_FALSE(a->SetDestination({5, 0, 0}));
    EXPECT_FALSE(a->Warp({5, 0, 0}));
    // These calls have no mesh to work on and must leave no trace: the object keeps its height of
    // 2, as there is nothing to pull it down to, and the velocity still reads zero.
    a->ResetPath();
    a->Velocity({1, 0, 0});
    w.Seconds(1);
    EXPECT_EQ(Position(a), Vec3(1, 2, 3));
    EXPECT_FALSE(a->HasPath());
    EXPECT_FALSE(a->PathPending());
    EXPECT_EQ(a->PathStatus(), NavMeshPathStatus::Invalid);
    EXPECT_EQ(a->RemainingDistance(), kInf);
    EXPECT_EQ(a->Velocity(), Vec3(0.0f));

    engine::NavMeshHit hit;
    EXPECT_FALSE(w.nav.SamplePosition({0, 0, 0}, 100.0f, hit));
    engine::NavMeshPath path;
    EXPECT_FALSE(w.nav.CalculatePath({0, 0, 0}, {1, 0, 0}, path));
}

TEST(NavMeshAgent, EnablingPlacesOnTheMeshAndDisablingForgetsTheDestination) {
    NavWorld w;
    NavMeshAgent* a = w.Agent({3, 1.5f, 2});
    // The agent was created 1.5 m above the floor and stands on it as soon as the component is
    // added.
    EXPECT_NEAR(engine::Distance(Position(a), {3, 0, 2}), 0.0f, 0.05f);
    a->SetDestination({10, 0, 2});
    w.Seconds(0.5f);

    // Disabling takes the agent off the mesh and drops its path, but leaves the object where it
    // is.
    a->Enabled(false);
    EXPECT_FALSE(a->IsOnNavMesh());
    EXPECT_FALSE(a->HasPath());
    const Vec3 left = Position(a);
    w.Seconds(1);
    EXPECT_EQ(Position(a), left);
    EXPECT_FALSE(a->SetDestination({0, 0, 0}));

    // Moved while disabled, so enabling must start from the object's present position and not from
    // where the agent last stood.
    a->transform()->Position({-5, 3, -5});
    a->Enabled(true);
    EXPECT_TRUE(a->IsOnNavMesh());
    EXPECT_FALSE(a->HasPath());
    EXPECT_NEAR(engine::Distance(Position(a), {-5, 0, -5}), 0.0f, 0.05f);
    // With the old destination forgotten, the agent's own position serves as the destination.
    EXPECT_EQ(a->Destination(), Position(a));

    // This is 35 m beyond the edge of the floor. No frame runs before the toggle, so the agent
    // can't pull the object back first.
    a->transform()->Position({-5, 3, -50});  // too far from the mesh
    a->Enabled(false);
    a->Enabled(true);
    EXPECT_FALSE(a->IsOnNavMesh());
}

TEST(NavMeshAgent, ChasesATargetMovedEveryFrame) {
    NavWorld w;
    NavMeshAgent* a = w.Agent({-10, 0, -10}, 1.5f);
    int pendingFrames = 0;
    for (int frame = 0; frame < 10 * 60; ++frame) {
        // The target circles at 0.4 rad/s with a radius of 8 m, so it moves at 3.2 m/s.
        const float angle = float(frame) / 60.0f * 0.4f;
        const Vec3 target(8.0f * std::cos(angle), 0.0f, 8.0f * std::sin(angle));
        ASSERT_TRUE(a->SetDestination(target));
        w.t.Frames(1);
        pendingFrames += a->PathPending();
        // The first six seconds are for catching up. After that the agent may trail by its
        // stopping distance of 1.5 m plus 1 m.
        if (frame > 6 * 60) {
            EXPECT_LT(engine::Distance(Position(a), target), 2.5f) << frame;
        }
    }
    // Each frame brings a new request. If every one restarted the search, the path would stay
    // pending nearly all the time, so fewer than 10 of the 600 frames may end that way.
    EXPECT_LT(pendingFrames, 10);
}

TEST(NavMeshAgent, MovingTheObjectFromCodeSlidesTheAgentAlongTheMesh) {
    // The box fills x from 5 to 7 and runs the whole depth of the floor, so there is no way round
    // it.
    NavWorld w(TriangleSoup().Floor(-15, -15, 15, 15).Box({6, 0, 0}, {2, 2, 30}));
    NavMeshAgent* a = w.Agent({0, 0, 0});
    a->transform()->Position({2, 0.2f, 1});
    w.t.Frames(1);
    EXPECT_NEAR(engine::Distance(Position(a), {2, 0, 1}), 0.0f, 0.05f);
    a->transform()->Position({9, 0, 1});  // through the wall: stops at it
    w.t.Frames(1);
    // The jump to x = 9 is treated as a move along the mesh, which ends at the wall's face at 5
    // less the margin of 0.5.
    EXPECT_NEAR(Position(a).x, 4.5f, 0.3f);
}

TEST(NavMeshAgent, BaseOffsetKeepsTheOriginAboveTheMesh) {
    NavWorld w;
    NavMeshAgent* a = w.Agent({-10, 0, 0});
    a->BaseOffset(1.0f);
    a->SetDestination({10, 0, 0});
    w.Seconds(1);
    EXPECT_NEAR(Position(a).y, 1.0f, 1e-3f);
    // The position read back already includes the offset of 1. Writing it again must not raise the
    // agent a second time, so it still arrives at a height of 1.
    a->transform()->Position(Position(a) + Vec3(0, 0, 2));  // moved by code, still at its height
    w.Seconds(8);
    EXPECT_NEAR(engine::Distance(Position(a), {10, 1, 0}), 0.0f, 0.06f);
}

TEST(NavMeshAgent, WithoutUpdateRotationTheBodyKeepsItsHeading) {
    NavWorld w;
    NavMeshAgent* a = w.Agent({-10, 0, 0});
    a->UpdateRotation(false);
    a->SetDestination({10, 0, 0});
    w.Seconds(2);
    // The agent walks along +x, but the body goes on facing +z as it did when it was created.
    EXPECT_GT(a->transform()->Forward().z, 0.999f);
}

TEST(NavMeshAgent, ANewMeshPlacesEveryAgentAgainWithItsDestination) {
    NavWorld w;
    NavMeshAgent* walker = w.Agent({-12, 0, -12});
    std::vector<NavMeshAgent*> agents;  // more than the crowd first makes room for
    // Ten rows of ten, 2.5 m apart in x and 1 m in z, make 101 agents together with the walker.
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column)
            agents.push_back(w.Agent({-12.0f + float(column) * 2.5f, 0, 2.0f + float(row)}));
    for (NavMeshAgent* a : agents) EXPECT_TRUE(a->IsOnNavMesh());
    walker->SetDestination({12, 0, -12});
    w.Seconds(1);

    // Swapped while the walker is on its way. Every agent must be on the new mesh before another
    // frame runs, and the walker must still reach its goal without being told again.
    w.Build(TriangleSoup().Floor(-15, -15, 15, 15));
    for (NavMeshAgent* a : agents) EXPECT_TRUE(a->IsOnNavMesh());
    w.Seconds(8);
    EXPECT_NEAR(engine::Distance(Position(walker), {12, 0, -12}), 0.0f, 0.06f);

    // Taking the mesh away leaves the agents off the mesh and without a path.
    w.nav.SetNavMesh(nullptr);
    EXPECT_FALSE(walker->IsOnNavMesh());
    EXPECT_FALSE(walker->HasPath());
}

}  // namespace

namespace {

// A horde spread over a large floor chases one moving target: the far ones
// steer more cheaply, the ones near it at full quality, and none walks through
// another on the way, a large agent that joins late included.
TEST(NavMeshAgent, AHordeChasingOneTargetKeepsApart) {
    NavWorld w(TriangleSoup().Floor(-45, -45, 45, 45));
    std::vector<NavMeshAgent*> horde;
    // A grid of 12 columns 7 m apart and 10 rows 8 m apart, so nobody overlaps at the start.
    for (int i = 0; i < 120; ++i) {
        NavMeshAgent* a = w.Agent({-40.0f + float(i % 12) * 7.0f, 0.0f, -40.0f + float(i / 12) * 8.0f}, 1.0f);
        a->Radius(0.35f);
        // Three speeds, 2.5, 3 and 3.5 m/s, so that faster agents run up on slower ones along the
        // way.
        a->Speed(2.5f + float(i % 3) * 0.5f);
        horde.push_back(a);
    }
    NavMeshAgent* big = nullptr;
    int closest = 0;
    float worst = kInf;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        const float angle = float(frame) / 60.0f * 0.1f;
        const Vec3 target(4.0f * std::cos(angle), 0.0f, 4.0f * std::sin(angle));
        // Joins after two seconds, when the others are already walking.
        if (frame == 120) {
            big = w.Agent({30, 0, 30}, 1.0f);
            big->Radius(1.2f);
            big->Speed(3.0f);
            horde.push_back(big);
        }
        for (NavMeshAgent* a : horde) ASSERT_TRUE(a->SetDestination(target));
        w.t.Frames(1);
        if (frame < 60) continue;
        for (std::size_t i = 0; i < horde.size(); ++i) {
            for (std::size_t j = i + 1; j < horde.size(); ++j) {
                // Round the target they crowd in as a pile that the crowd
                // only loosely keeps apart; on the way they must not meet.
                if (engine::Distance(Position(horde[i]), target) < 6.0f ||
                    engine::Distance(Position(horde[j]), target) < 6.0f)
                    continue;
                const Vec3 d = Position(horde[i]) - Position(horde[j]);
                // The distance on the ground as a share of the two radii added up, so 1 means just
                // touching. Two agents of 0.35 m reach the limit of 0.8 at 0.56 m, while the large
                // one and a small one reach it at 1.24 m.
                const float apart = std::sqrt(d.x * d.x + d.z * d.z) / (horde[i]->Radius() + horde[j]->Radius());
                worst = std::min(worst, apart);
            }
        }
    }
    // Counts the agents that ended within 20 m of the point where the target started its circle.
    // More than 60 of the 121 have to be there.
    for (NavMeshAgent* a : horde) closest += engine::Distance(Position(a), {4.0f, 0.0f, 0.0f}) < 20.0f;
    EXPECT_GT(worst, 0.8f) << "two agents on their way overlapped by a fifth of their radii";
    EXPECT_GT(closest, 60) << "the horde should have closed in on the target";
    ASSERT_NE(big, nullptr);
    EXPECT_LT(engine::Distance(Position(big), {0, 0, 0}), 20.0f);
}

}  // namespace

namespace {

// A horde three times the size that steers at full quality piles up round a
// target circling between crates: even in the pile, where an agent may find
// far more agents in its neighbour range than the crowd considers, agents
// pressed onto each other are at most a pair and soon part, none enters a
// crate, and the pile closes round the target.
TEST(NavMeshAgent, ADenseHordePilesRoundAMovingTargetApartAndOutsideTheWalls) {
    const TriangleSoup arena = nav_fixture::Arena(40.0f, 3);  // crates 2 x 2 m at -10, 0 and 10
    NavWorld w(arena);
    std::vector<NavMeshAgent*> horde;
    for (int i = 0; i < 48; ++i) {
        // Spreads the agents evenly over a full turn, on rings of 14, 15.5 and 17 m in rotation.
        const float a = 6.2831853f * float(i) / 48.0f;
        const float r = 14.0f + float(i % 3) * 1.5f;
        NavMeshAgent* agent = w.Agent({r * std::sin(a), 0.0f, r * std::cos(a)}, 1.2f);
        agent->Radius(0.35f);
        agent->Speed(1.6f + float(i % 4) * 0.3f);
        horde.push_back(agent);
    }
    // With radii of 0.35 m the sum is 0.7 m, so centres nearer than 0.21 m count as stacked.
    constexpr float kStacked = 0.3f;  // centres closer than this share of their radii's sum
    int mostStacked = 0, stackedFrames = 0;
    float deepestInCrate = -kInf;
    // Kept outside the loop because the final count measures against its last position.
    Vec3 target;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        const float angle = float(frame) / 60.0f * 0.2f;
        // A circle of 5 m radius runs between the middle crate and the outer ones, at 1 m/s.
        target = Vec3(5.0f * std::cos(angle), 0.0f, 5.0f * std::sin(angle));
        for (NavMeshAgent* a : horde) ASSERT_TRUE(a->SetDestination(target));
        w.t.Frames(1);
        int stacked = 0;
        for (std::size_t i = 0; i < horde.size(); ++i) {
            const Vec3 p = Position(horde[i]);
            float nearest = kInf;
            for (std::size_t j = 0; j < horde.size(); ++j) {
                if (j == i) continue;
                const Vec3 d = p - Position(horde[j]);
                // All agents here share the radius 0.35, so twice that is the sum for any pair.
                nearest = std::min(nearest, std::sqrt(d.x * d.x + d.z * d.z) / (2.0f * 0.35f));
            }
            // Counts agents and not pairs: two pressed onto each other add 2. The limit of 2 at
            // the end therefore allows one pair in any frame.
            stacked += nearest < kStacked;
            // The smaller of the two margins to the crate's sides, positive only inside. At x =
            // 10.7 and z = 10 the crate at (10,10) gives min(0.3, 1) = 0.3, and at x = 12 it gives
            // -1. The maximum over all crates, agents and frames must stay below zero.
            for (const float cx : {-10.0f, 0.0f, 10.0f})
                for (const float cz : {-10.0f, 0.0f, 10.0f})  // how far inside the crate's footprint
                    deepestInCrate =
                        std::max(deepestInCrate, std::min(1.0f - std::abs(p.x - cx), 1.0f - std::abs(p.z - cz)));
        }
        mostStacked = std::max(mostStacked, stacked);
        // Adds up the frames with any stacking over the whole run. The limit is 120 of the 1200,
        // in total and not in a row.
        stackedFrames += stacked > 0;
    }
    int near = 0;
    for (NavMeshAgent* a : horde) near += engine::Distance(Position(a), target) < 6.0f;
    EXPECT_LE(mostStacked, 2) << "agents in the pile stood on each other in a cluster";
    EXPECT_LT(stackedFrames, 2 * 60) << "agents pressed onto each other stayed so";
    EXPECT_LT(deepestInCrate, 0.0f) << "an agent stood inside a crate";
    // More than half of the 48 agents must end within 6 m of the target.
    EXPECT_GT(near, 24) << "the pile should have closed round the target";
}

}  // namespace
