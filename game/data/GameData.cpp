/*
 * Keeps the career and menu settings in memory and brings them in line with the preference store.
 * SetUnlockedMission copies the stored progress into detail, and MissionCompleted later advances
 * the store and that copy together. LoadSettings overlays stored choices on the configured ones.
 */
#include "game/data/GameData.h"

#include <algorithm>

#include "engine/core/Api.h"

namespace Vendrel {

void GameData::MainMenuDetails::Reflect(engine::Reflector& r) {
    r.Field("graphicsSettings", graphicsSettings);
    r.Field("soundsVolume", soundsVolume);
    r.Field("sensitivityValue", sensitivityValue);
    r.Field("musicVolume", musicVolume);
    r.Field("isSoundsON", isSoundsON);
    r.Field("isMusicON", isMusicON);
    r.Field("SoundOnIcon", SoundOnIcon);
    r.Field("SoundOffIcon", SoundOffIcon);
    r.Field("totalMissions", totalMissions);
    r.Field("unlockedMission", unlockedMission);
    r.Field("selectedMission", selectedMission);
    r.Field("isCollectedStartCash", isCollectedStartCash);
}

void GameData::BonusWeapon::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("mission", mission);
    r.Field("weaponIndex", weaponIndex);
    r.Field("inventoryType", inventoryType);
}

void GameData::Reflect(engine::Reflector& r) {
    r.Field("IsHeliMissionCompleted", IsHeliMissionCompleted);
    r.Field("IsTutorialCompleted", IsTutorialCompleted);
    r.Field("gameStats", gameStats);
    r.Field("detail", detail);
    r.Field("gameType", gameType);
    r.Field("minMapHeight", minMapHeight);
    r.Field("bonusWeapons", bonusWeapons);
    r.Field("missions", missions);
}

// Compares mission numbers, not positions, and returns a pointer into the vector, valid only until
// missions is resized or replaced.
const MissionDetail::Mission* GameData::FindMission(int number) const {
    for (const MissionDetail::Mission& m : missions)
        if (m.No == number) return &m;
    return nullptr;
}

// Without a row of that type the amount is dropped and nothing is stored.
void GameData::UpdateStatistics(Statistics::Type type, int addValue) {
    for (auto& row : gameStats)
        if (row.type == type) {
            row.AddValue(addValue);
            return;
        }
}

// Asks the store on each call; a stored 0 or negative number counts as 1.
int GameData::BattleMission() const { return std::max(engine::Prefs().GetInt("BattleMission", 1), 1); }

void GameData::MissionCompleted() {
    const int n = detail.selectedMission.No;
    // With mission 3 unlocked out of 10, finishing 3 unlocks 4, while replaying 2 or finishing 10
    // changes nothing.
    if (n >= detail.unlockedMission && n < detail.totalMissions) {
        // Groups both keys in one commit, and the working copy is raised only after it, so memory
        // does not run ahead of a refused write.
        engine::PrefStore::Transaction unlock(engine::Prefs());
        engine::Prefs().SetInt("UnlockedMission", detail.unlockedMission + 1);
        engine::Prefs().SetInt("current Level", detail.unlockedMission);
        // Inside a larger credit the outer group decides; its owner reads the store again if it fails.
        if (unlock.Commit()) ++detail.unlockedMission;
    }
}

void GameData::LoadSettings() {
    const int level = engine::Prefs().GetInt("GraphicsLevel", int(detail.graphicsSettings));
    // An out-of-range level such as 3 is ignored, not clamped, and the configured one stays.
    if (level >= 0 && level <= 2) detail.graphicsSettings = Enum::GraphicsSettings(level);
    detail.isMusicON = engine::Prefs().GetInt("MusicOn", detail.isMusicON ? 1 : 0) != 0;
}

// The inner max keeps the bounds in order: with totalMissions at 0, std::clamp with a low of 1 and
// a high of 0 would be undefined.
void GameData::SetUnlockedMission() {
    // A stored number outside the career (hand-edited, or from a longer career) is held inside it.
    detail.unlockedMission = std::clamp(engine::Prefs().GetInt("UnlockedMission", 1), 1, std::max(detail.totalMissions, 1));
}

}  // namespace Vendrel
