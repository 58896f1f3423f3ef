// Navigation: building a level's mesh at scene load, and a crowd chasing a
// moving target across it (its step, and the destination updates apart).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavigationSystem.h"
#include "tests/engine/navigation/TriangleSoup.h"

namespace {

// A 100 x 100 m arena with range(0) x range(0) crates.
void BM_NavMeshBuildArena(benchmark::State& state) {
    const nav_fixture::TriangleSoup arena = nav_fixture::Arena(100.0f, int(state.range(0)));
    int polygons = 0;
    for (auto _ : state) {
        auto mesh = engine::NavMeshBuilder::Build(arena, {});
        polygons = mesh ? mesh->PolygonCount() : 0;
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["triangles"] = double(arena.TriangleCount());
    state.counters["polygons"] = polygons;
}

// range(0) agents of a zombie's size spread over the arena, all chasing a
// target that circles it. range(1) is the avoidance quality.
struct Chase {
    explicit Chase(const benchmark::State& state) : runtime(Options()), nav(runtime.Get<engine::NavigationSystem>()) {
        nav.SetNavMesh(engine::NavMeshBuilder::Build(nav_fixture::Arena(100.0f, 6), {}));
        const int count = int(state.range(0));
        for (int i = 0; i < count; ++i) {
            engine::GameObject* go = runtime.CreateObject("zombie");
            go->transform()->Position({-45.0f + float(i % 20) * 4.5f, 0.0f, -45.0f + float(i / 20) * 4.5f});
            auto* agent = go->AddComponent<engine::NavMeshAgent>();
            agent->Radius(0.35f);
            agent->Speed(2.0f + float(i % 5) * 0.3f);
            agent->StoppingDistance(1.2f);
            agent->Avoidance(engine::ObstacleAvoidance(state.range(1)));
            agents.push_back(agent);
        }
        for (int i = 0; i < 300; ++i) {  // paths planned, the crowd on the move
            Retarget();
            runtime.Step(1.0 / 60.0);
        }
    }
    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions options;
        options.dataDir = std::filesystem::temp_directory_path() / "vendrel-bench-navigation";
        options.logToStderr = false;
        return options;
    }
    // Every agent told where the target is now, as each zombie does every frame.
    void Retarget() {
        const float angle = float(frame++) / 60.0f * 0.15f;
        const engine::Vec3 target(25.0f * std::cos(angle), 0.0f, 25.0f * std::sin(angle));
        for (engine::NavMeshAgent* agent : agents) agent->SetDestination(target);
    }
    engine::Runtime runtime;
    engine::NavigationSystem& nav;
    std::vector<engine::NavMeshAgent*> agents;
    int frame = 0;
};

// The crowd's step alone (steering, avoidance, moving, arrival), the
// destinations set outside the timing.
void BM_CrowdChasingStep(benchmark::State& state) {
    Chase chase(state);
    for (auto _ : state) {
        state.PauseTiming();
        chase.Retarget();
        state.ResumeTiming();
        chase.runtime.Step(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every agent's destination set to the moved target: what the zombies' brains
// ask of navigation each frame, the step outside the timing.
void BM_CrowdRetargetAll(benchmark::State& state) {
    Chase chase(state);
    for (auto _ : state) {
        chase.Retarget();
        state.PauseTiming();
        chase.runtime.Step(1.0 / 60.0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_NavMeshBuildArena)->Arg(6)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrowdChasingStep)
    ->ArgsProduct({{200, 400},
                   {int(engine::ObstacleAvoidance::None), int(engine::ObstacleAvoidance::Low),
                    int(engine::ObstacleAvoidance::Medium), int(engine::ObstacleAvoidance::High)}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdRetargetAll)->Args({400, int(engine::ObstacleAvoidance::Medium)})->Unit(benchmark::kMicrosecond);
