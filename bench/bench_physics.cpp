// Physics queries and steps: against a synthetic arena of a few hundred
// colliders, and rays against the real gameplay level with a horde's hit boxes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "HordeScene.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vec3;

// Deterministic rays: origins in a box, directions mostly level.
void MakeRays(const Vec3& lo, const Vec3& hi, std::vector<Vec3>& origins, std::vector<Vec3>& directions) {
    // The state starts afresh on each call, so the same box gives the same rays in every run.
    unsigned state = 12345u;
    auto next = [&state] {
        // Unsigned arithmetic wraps around by definition, which this generator relies on.
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits of a 32-bit state leaves 24, which a float holds exactly. The
        // result is therefore at least 0 and stays below 1: the largest is 16777215 / 16777216.
        return float(state >> 8) / float(1u << 24);
    };
    // The benchmarks index up to 10000 rays, so this count must not fall below their loops'.
    for (int k = 0; k < 10000; ++k) {
        origins.emplace_back(lo.x + (hi.x - lo.x) * next(), lo.y + (hi.y - lo.y) * next(),
                             lo.z + (hi.z - lo.z) * next());
        // x and z fall between -0.5 and 0.5 and y between -0.2 and 0, so no ray climbs. The
        // vectors are not normalised here.
        directions.emplace_back(next() - 0.5f, -0.2f * next(), next() - 0.5f);
    }
}

// A 60 x 60 m floor with walls and a 20 x 20 grid of boxes, balls and pillars
// on three layers: 405 colliders.
struct Arena {
    Arena() : runtime(Options()), world(runtime.Get<engine::PhysicsWorld>()) {
        // Centred at -0.5 and 1 m thick, the floor has its top at y = 0, the level from which the
        // obstacles' heights are counted.
        Box({0, -0.5f, 0}, {60, 1, 60});
        for (float side : {-30.0f, 30.0f}) {
            Box({side, 2, 0}, {1, 4, 60});
            Box({0, 2, side}, {60, 4, 1});
        }
        for (int i = 0; i < 20; ++i) {
            for (int j = 0; j < 20; ++j) {
                // Centres run from -28.5 to 28.5 in steps of 3 m, which leaves the outermost ones
                // 1 m from the walls' inner faces at 29.5.
                const Vec3 at(-28.5f + 3.0f * float(i), 0.0f, -28.5f + 3.0f * float(j));
                engine::GameObject* o = runtime.CreateObject("Obstacle");
                o->Layer((i + j) % 3);
                // 7 leaves 1 when divided by 3, so this picks the same number as the layer above:
                // boxes lie on layer 0, balls on 1 and pillars on 2. For i = 2, j = 2 both give 1.
                // Changing either formula changes which shapes a layer mask selects.
                switch ((i * 7 + j) % 3) {
                    case 0: {
                        o->transform()->Position(at + Vec3(0, 0.75f, 0));
                        // The turn is i * j degrees, wrapped at 90: i = 19, j = 5 gives 95, so 5
                        // degrees. The first row and column stay square to the axes.
                        o->transform()->EulerAngles({0, float(i * j % 90), 0});
                        o->AddComponent<engine::BoxCollider>()->Size({1.5f, 1.5f, 1.0f});
                        break;
                    }
                    case 1:
                        o->transform()->Position(at + Vec3(0, 0.6f, 0));
                        o->AddComponent<engine::SphereCollider>()->Radius(0.6f);
                        break;
                    default:
                        o->transform()->Position(at + Vec3(0, 1.0f, 0));
                        o->AddComponent<engine::CapsuleCollider>();
                        break;
                }
            }
        }
        MakeRays({-29.0f, 0.2f, -29.0f}, {29.0f, 2.2f, 29.0f}, origins, directions);
        // The ray and overlap benchmarks query without stepping the runtime, so the poses set
        // above have to reach the world here.
        world.SyncTransforms();
    }
    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions options;
        options.dataDir = std::filesystem::temp_directory_path() / "vendrel-bench-physics";
        options.logToStderr = false;
        return options;
    }
    void Box(const Vec3& at, const Vec3& size) {
        engine::GameObject* o = runtime.CreateObject("Wall");
        o->transform()->Position(at);
        o->AddComponent<engine::BoxCollider>()->Size(size);
    }
    // Declared before world, which is a reference obtained from it: members are initialised in
    // this order.
    engine::Runtime runtime;
    engine::PhysicsWorld& world;
    std::vector<Vec3> origins, directions;
};

void BM_RaycastSyntheticArena10k(benchmark::State& state) {
    Arena arena;
    engine::RaycastHit hit;
    int hits = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < 10000; ++k)
            hits += arena.world.Raycast(arena.origins[k], arena.directions[k], hit, 40.0f);
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

// Closest hits of 10k rays from around the player, at body heights, into the
// real level with range(0) zombies' hit boxes standing in it.
void BM_RaycastLevelWithHorde10k(benchmark::State& state) {
    bench_support::HordeScene scene(int(state.range(0)));
    if (!scene.error.empty()) {
        state.SkipWithError(scene.error.c_str());
        return;
    }
    std::vector<Vec3> origins, directions;
    const Vec3 c = scene.centre;
    // A box 12 m on a side round the player, from 0.3 to 1.9 m above the player's position.
    MakeRays(c + Vec3(-6.0f, 0.3f, -6.0f), c + Vec3(6.0f, 1.9f, 6.0f), origins, directions);
    auto& world = scene.rt.Get<engine::PhysicsWorld>();
    world.SyncTransforms();
    engine::RaycastHit hit;
    int hits = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < 10000; ++k) hits += world.Raycast(origins[k], directions[k], hit, 100.0f);
        benchmark::DoNotOptimize(hits);
    }
    // hits adds up over all iterations, so it is divided by every ray cast, not by one batch of
    // 10000.
    state.counters["hit_fraction"] = double(hits) / double(state.iterations() * 10000);
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_OverlapSphere1k(benchmark::State& state) {
    Arena arena;
    // One vector serves all the queries, so storage it has gained can be used again.
    std::vector<engine::Collider*> found;
    std::size_t total = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < 1000; ++k)
            total += std::size_t(arena.world.OverlapSphere(arena.origins[k], 3.0f, engine::kAllLayers, found));
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// One frame of 1/50 s with 100 crates resting among the obstacles.
void BM_StepWithRestingBodies(benchmark::State& state) {
    Arena arena;
    for (int k = 0; k < 100; ++k) {
        engine::GameObject* o = arena.runtime.CreateObject("Crate");
        // Crates borrow x and z from the first 100 ray origins, which lie inside the walls, and
        // drop from 3 m, above the obstacles.
        o->transform()->Position({arena.origins[std::size_t(k)].x, 3.0f, arena.origins[std::size_t(k)].z});
        o->AddComponent<engine::BoxCollider>()->Size({0.6f, 0.6f, 0.6f});
        o->AddComponent<engine::Rigidbody>();
    }
    // 300 frames of 1/50 s give the crates six seconds, none of it timed.
    for (int i = 0; i < 300; ++i) arena.runtime.Step(engine::PhysicsWorld::kStep);  // let them land and sleep
    for (auto _ : state) arena.runtime.Step(engine::PhysicsWorld::kStep);
}

}  // namespace

BENCHMARK(BM_RaycastSyntheticArena10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaycastLevelWithHorde10k)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlapSphere1k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepWithRestingBodies)->Unit(benchmark::kMicrosecond);
