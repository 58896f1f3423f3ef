#pragma once
// The real gameplay scene, headless, with a horde of alert zombies standing in
// rings around the player and closing in: the fixture of the gameplay frame
// and level ray benchmarks. The player is made unkillable so the horde keeps
// striking instead of ending the run.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Api.h"
#include "engine/core/Runtime.h"
#include "game/GameTypes.h"
#include "game/ai/ZombiesManger.h"
#include "game/player/playercontroller.h"

namespace bench_support {

inline void RegisterAll(engine::TypeRegistry& types) {
    engine::RegisterEngineTypes(types);
    Vendrel::RegisterGameTypes(types);
}

inline engine::RuntimeOptions HeadlessGame(const std::string& dataName) {
    engine::RuntimeOptions options;
    options.headless = true;
    options.contentRoot = VENDREL_SOURCE_CONTENT_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / dataName;
    options.logToStderr = false;
    options.registerTypes = RegisterAll;
    return options;
}

struct HordeScene {
    // `settle` frames after the horde is placed: 120 bring it to the player,
    // some 900 until the pile round the player has stopped growing.
    explicit HordeScene(int count, int settle = 120) : rt(HeadlessGame("vendrel-bench-horde")) {
        if (!rt.Scenes().LoadScene("GamePlay")) {
            error = "GamePlay did not load: " + rt.Scenes().LastError();
            return;
        }
        for (int i = 0; i < 5; ++i) rt.Step(1.0 / 60.0);
        auto* player = engine::FindObjectOfType<playercontroller>();
        player->hitpoints = 1e9f;
        centre = player->transform()->Position();
        const engine::GameObject& zombie = *rt.GetContent().Template("templates/Zombie.json");
        for (int i = 0; i < count; ++i) {
            const float a = 6.2831853f * float(i) / float(count);
            const float r = 8.0f + float(i % 4) * 2.5f;
            const engine::Vec3 at = centre + engine::Vec3(r * std::sin(a), 0.0f, r * std::cos(a));
            engine::Instantiate(zombie, at, engine::Identity())->GetComponent<Vendrel::AI::ZombiesManger>()->IsAlert =
                true;
        }
        for (int i = 0; i < settle; ++i) rt.Step(1.0 / 60.0);  // the horde closes in and starts striking
    }
    engine::Runtime rt;
    engine::Vec3 centre{0.0f};
    std::string error;
};

// Median and 99th percentile of per-iteration times, in microseconds.
struct FrameTimes {
    std::vector<double> micros;
    void Add(std::chrono::steady_clock::duration d) {
        micros.push_back(std::chrono::duration<double, std::micro>(d).count());
    }
    [[nodiscard]] double Percentile(double p) {
        if (micros.empty()) return 0.0;
        const auto at = micros.begin() + std::ptrdiff_t(p * double(micros.size() - 1));
        std::nth_element(micros.begin(), at, micros.end());
        return *at;
    }
};

}  // namespace bench_support
