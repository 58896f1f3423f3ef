#pragma once
// The content of one mission: waves of enemies, each with the place where the
// player fights it. Builds every wave's enemies when the scene is created,
// releases the waves one after another, walks the player between them, counts
// kills and head shots, and reports the win when the last wave is cleared.
//
// Kills and the release threshold are cumulative over the run: wave n + 1
// comes 1 s after the kill that makes the kills equal the size of waves 1 ... n,
// so every released enemy must report its death exactly once.
#include <string>
#include <vector>

#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Vendrel {
class UIController;
}

namespace Vendrel::Missions {

class MissionHandler : public engine::Component {
public:
    enum class WaveType : int { Simple = 0, Boss = 1 };

    struct Wave {
        std::string name;  // a label only
        WaveType currentType = WaveType::Simple;
        engine::Ref<engine::Transform> wavePosition;              // where the player fights it
        std::vector<engine::Ref<engine::Transform>> waveEnemies;  // built by PlaceEnemy
        // The placed enemies, or their ShadowEnemy placeholders.
        std::vector<engine::Ref<engine::GameObject>> ShowEnemies;
        void Reflect(engine::Reflector& r);
    };

    void Reflect(engine::Reflector& r) override;

    // Puts the player on the first wave's position and rotation.
    void SetPlayer(engine::Transform& player);
    void PlaceEnemy();
    void StartGame();
    // Every enemy's one report of its death.
    void EnemyKilled(bool isHead);
    [[nodiscard]] int KillCount() const { return killedEnemies; }
    [[nodiscard]] int getMissionEnemies() const;
    // Releases the next wave, or reports the win after the last.
    void ShowNext();
    void MovePlayer(engine::Transform* target);
    void ShowWaveEnemy();
    // Stops (true) or restarts the zombies of the wave released last.
    void FreezEnemies(bool value);

    bool IsGameOver = false;  // the wave released last is a boss wave
    int killedEnemies = 0;
    int totalEnemies = 0;
    int headShot = 0;
    bool IsPlacedEnemy = false;  // the waves name enemies standing in the scene
    std::vector<Wave> waves;
    int currentWave = 0;    // the next wave to release
    int nextWaveCount = 0;  // enemies released so far
    int maxWaves = 1;
    engine::Ref<UIController> UI;

private:
    int scheduledWave_ = -1;  // the wave whose release is scheduled
};

}  // namespace Vendrel::Missions

template <>
struct engine::EnumNames<Vendrel::Missions::MissionHandler::WaveType> {
    using E = Vendrel::Missions::MissionHandler::WaveType;
    static constexpr EnumName<E> names[] = {{"Simple", E::Simple}, {"Boss", E::Boss}};
};
