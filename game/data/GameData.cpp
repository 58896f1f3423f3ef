#include "game/data/GameData.h"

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
}

void GameData::UpdateStatistics(Statistics::Type type, int addValue) {
    for (auto& row : gameStats)
        if (row.type == type) {
            row.AddValue(addValue);
            return;
        }
}

int GameData::BattleMission() const { return engine::Prefs().GetInt("BattleMission", 1); }

void GameData::MissionCompleted() {
    const int n = detail.selectedMission.No;
    if (n >= detail.unlockedMission && n < detail.totalMissions) {
        ++detail.unlockedMission;
        engine::Prefs().SetInt("UnlockedMission", detail.unlockedMission);
        engine::Prefs().SetInt("current Level", detail.unlockedMission - 1);
    }
}

void GameData::LoadSettings() {
    const int level = engine::Prefs().GetInt("GraphicsLevel", int(detail.graphicsSettings));
    if (level >= 0 && level <= 2) detail.graphicsSettings = Enum::GraphicsSettings(level);
    detail.isMusicON = engine::Prefs().GetInt("MusicOn", detail.isMusicON ? 1 : 0) != 0;
}

void GameData::SetUnlockedMission() { detail.unlockedMission = engine::Prefs().GetInt("UnlockedMission", 1); }

}  // namespace Vendrel
