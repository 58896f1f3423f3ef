/*
 * Runs a mission as a chain in which kills release waves. PlaceEnemy must come first, since it
 * builds the lists that StartGame counts and ShowNext activates; StartGame then resets the
 * counters and releases the first wave. From there EnemyKilled compares the kills with the number
 * of enemies released so far and schedules ShowNext, which releases another wave or, when none is
 * left, reports the win.
 */
#include "game/missions/MissionHandler.h"

#include "engine/core/Api.h"
#include "game/ai/ZombiesManger.h"
#include "game/data/Generic.h"
#include "game/meta/AchievementsManager.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionTutorial.h"
#include "game/missions/ShadowEnemy.h"
#include "game/missions/UIController.h"
#include "game/player/playercontroller.h"

namespace Vendrel::Missions {

void MissionHandler::Wave::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("currentType", currentType);
    r.Field("wavePosition", wavePosition);
    r.Field("ShowEnemies", ShowEnemies);
}

void MissionHandler::Reflect(engine::Reflector& r) {
    r.Field("IsPlacedEnemy", IsPlacedEnemy);
    r.Field("waves", waves);
    r.Method("ShowNext", &MissionHandler::ShowNext);
    r.Method("EnemyKilled", &MissionHandler::EnemyKilled);
    r.Method("FreezEnemies", &MissionHandler::FreezEnemies);
}

void MissionHandler::SetPlayer(engine::Transform& player) {
    if (waves.empty() || !waves[0].wavePosition) {
        engine::Log().Error("MissionHandler \"{}\": the first wave has no position", gameObject()->Name());
        return;
    }
    const engine::Transform& place = *waves[0].wavePosition;
    player.Position(place.Position());
    player.LocalRotation(place.LocalRotation());
}

void MissionHandler::PlaceEnemy() {
    for (Wave& wave : waves) {
        // Cleared so that a second call does not list enemies twice and inflate the totals.
        wave.waveEnemies.clear();
        for (const auto& shown : wave.ShowEnemies) {
            // Placed enemies are used as they stand; otherwise the entry must carry a ShadowEnemy,
            // which spawns the real one. An entry that yields neither is logged and left out.
            ShadowEnemy* placeholder = shown && !IsPlacedEnemy ? shown->GetComponent<ShadowEnemy>() : nullptr;
            engine::GameObject* enemy = IsPlacedEnemy ? shown.Get() : placeholder ? placeholder->SpawnEnemy() : nullptr;
            if (enemy)
                wave.waveEnemies.emplace_back(enemy->transform());
            else
                engine::Log().Error("MissionHandler \"{}\", wave \"{}\": an enemy entry is missing",
                                    gameObject()->Name(), wave.name);
        }
    }
}

int MissionHandler::getMissionEnemies() const {
    int count = 0;
    for (const Wave& wave : waves) count += int(wave.waveEnemies.size());
    return count;
}

void MissionHandler::StartGame() {
    killedEnemies = currentWave = nextWaveCount = headShot = 0;
    scheduledWave_ = -1;
    // Counts the built lists, so entries that PlaceEnemy left out do not count towards the total.
    totalEnemies = getMissionEnemies();
    maxWaves = int(waves.size());
    if (GameController* gc = GameController::Instance()) UI = gc->uiController;
    if (UI) UI->ShowKillCount(0, totalEnemies);
    ShowNext();
}

void MissionHandler::ShowNext() {
    if (currentWave >= maxWaves || currentWave >= int(waves.size())) {
        if (GameController* gc = GameController::Instance()) gc->GameWin();
        return;
    }
    Wave& wave = waves[currentWave];
    // The first wave needs no walk, because SetPlayer puts the player on its position.
    if (currentWave > 0) MovePlayer(wave.wavePosition.Get());
    // Adds to the threshold rather than replacing it: with waves of 3 and 4 enemies it is 3, then
    // 7, matching a kill count that is not reset between waves.
    nextWaveCount += int(wave.waveEnemies.size());
    // Reads currentWave, so it must run before the increment below.
    ShowWaveEnemy();
    IsGameOver = wave.currentType == WaveType::Boss;
    ++currentWave;
}

void MissionHandler::MovePlayer(engine::Transform* target) {
    if (GameController* gc = GameController::Instance(); gc && gc->playerController)
        gc->playerController->MoveAgent(target);
}

void MissionHandler::ShowWaveEnemy() {
    if (currentWave >= int(waves.size())) return;
    for (const auto& enemy : waves[currentWave].waveEnemies)
        if (enemy) enemy->gameObject()->SetActive(true);
}

void MissionHandler::FreezEnemies(bool value) {
    // currentWave is already one past the released wave, hence the - 1 below; 0 means that no wave
    // is out yet.
    if (currentWave < 1 || currentWave > int(waves.size())) return;
    for (const auto& enemy : waves[currentWave - 1].waveEnemies)
        if (enemy)
            if (auto* zombie = enemy->GetComponent<AI::ZombiesManger>()) zombie->IsAlert = !value;
}

void MissionHandler::EnemyKilled(bool isHead) {
    if (isHead) ++headShot;
    ++killedEnemies;
    // Once per wave: a kill reported twice must not release two waves.
    if (killedEnemies >= nextWaveCount && scheduledWave_ != currentWave) {
        // With a first wave of 3, currentWave is 1 once it is out. The third kill stores 1 here,
        // and a further report before ShowNext runs finds the two equal and schedules nothing.
        // After the last wave currentWave no longer rises, so the win is not scheduled again
        // either.
        scheduledWave_ = currentWave;
        Invoke(&MissionHandler::ShowNext, 1.0f);
    }
    if (UI) UI->ShowKillCount(killedEnemies, totalEnemies);
    if (auto* achievements = Achievements::AchievementsManager::Instance())
        achievements->UpdateAchievements(Achievements::Type::EnemyKill, 1);
    if (Generic* generic = Generic::Instance(); generic && generic->gameData)
        generic->gameData->UpdateStatistics(Statistics::Type::EnemyKill, 1);
    // Sent whatever step is showing; the tutorial moves on only if that is a Fire step.
    if (GameController::hasTutorial && (killedEnemies == 1 || killedEnemies == 3))
        if (GameController* gc = GameController::Instance(); gc && gc->missionTutorial)
            gc->missionTutorial->FireCompleted();
}

}  // namespace Vendrel::Missions
