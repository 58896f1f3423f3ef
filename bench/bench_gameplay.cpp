// One headless gameplay frame with a horde of zombies chasing the player over
// the arena's navmesh: brains, crowd, physics (hit colliders follow their
// bodies), animation and the player's own update. No drawing. The player is
// made unkillable so the horde keeps striking instead of ending the run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "engine/EngineTypes.h"
#include "engine/core/Api.h"
#include "engine/core/Runtime.h"
#include "game/GameTypes.h"
#include "game/ai/ZombiesManger.h"
#include "game/player/playercontroller.h"

namespace {

void RegisterAll(engine::TypeRegistry& types) {
    engine::RegisterEngineTypes(types);
    Vendrel::RegisterGameTypes(types);
}

void BM_GameplayFrameWithHorde(benchmark::State& state) {
    engine::RuntimeOptions options;
    options.headless = true;
    options.contentRoot = VENDREL_SOURCE_CONTENT_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / "vendrel-bench-gameplay";
    options.logToStderr = false;
    options.registerTypes = RegisterAll;
    engine::Runtime rt(std::move(options));
    if (!rt.Scenes().LoadScene("GamePlay")) {
        state.SkipWithError("GamePlay did not load");
        return;
    }
    for (int i = 0; i < 5; ++i) rt.Step(1.0 / 60.0);
    auto* player = engine::FindObjectOfType<playercontroller>();
    player->hitpoints = 1e9f;
    const engine::Vec3 centre = player->transform()->Position();
    const engine::GameObject& zombie = *rt.GetContent().Template("templates/Zombie.json");
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        const float a = 6.2831853f * float(i) / float(count);
        const float r = 8.0f + float(i % 4) * 2.5f;
        const engine::Vec3 at = centre + engine::Vec3(r * std::sin(a), 0.0f, r * std::cos(a));
        engine::Instantiate(zombie, at, engine::Identity())->GetComponent<Vendrel::AI::ZombiesManger>()->IsAlert = true;
    }
    for (int i = 0; i < 120; ++i) rt.Step(1.0 / 60.0);  // the horde closes in and starts striking
    for (auto _ : state) rt.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_GameplayFrameWithHorde)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
