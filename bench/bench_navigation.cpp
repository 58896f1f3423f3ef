// Navigation: building a level's mesh at scene load, and a frame of a crowd
// chasing the player across it.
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

// One frame: range(0) agents each re-aim at a target circling the arena, then
// the crowd steps. range(1) is the avoidance quality.
void BM_CrowdChasingFrame(benchmark::State& state) {
    engine::RuntimeOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "vendrel-bench-navigation";
    options.logToStderr = false;
    engine::Runtime runtime(std::move(options));
    auto& nav = runtime.Get<engine::NavigationSystem>();
    nav.SetNavMesh(engine::NavMeshBuilder::Build(nav_fixture::Arena(100.0f, 6), {}));

    const int count = int(state.range(0));
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = runtime.CreateObject("zombie");
        go->transform()->Position({-45.0f + float(i % 20) * 4.5f, 0.0f, -45.0f + float(i / 20) * 9.0f});
        auto* agent = go->AddComponent<engine::NavMeshAgent>();
        agent->Speed(2.0f + float(i % 5) * 0.3f);
        agent->StoppingDistance(1.2f);
        agent->Avoidance(engine::ObstacleAvoidance(state.range(1)));
        agents.push_back(agent);
    }
    int frame = 0;
    auto step = [&] {
        const float angle = float(frame++) / 60.0f * 0.15f;
        const engine::Vec3 target(25.0f * std::cos(angle), 0.0f, 25.0f * std::sin(angle));
        for (engine::NavMeshAgent* agent : agents) agent->SetDestination(target);
        runtime.Step(1.0 / 60.0);
    };
    for (int i = 0; i < 300; ++i) step();  // paths planned, the crowd on the move
    for (auto _ : state) step();
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_NavMeshBuildArena)->Arg(6)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrowdChasingFrame)
    ->ArgsProduct({{200},
                   {int(engine::ObstacleAvoidance::None), int(engine::ObstacleAvoidance::Low),
                    int(engine::ObstacleAvoidance::Medium), int(engine::ObstacleAvoidance::High)}})
    ->Unit(benchmark::kMicrosecond);
