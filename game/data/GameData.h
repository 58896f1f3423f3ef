#pragma once
// The career and menu settings of one run. Only what the preference store
// holds outlives the run; every other field starts from its configured value.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/data/Enums.h"
#include "game/data/StatsData.h"
#include "game/menu/MissionDetail.h"

namespace Vendrel {

class GameData : public engine::Object {
public:
    struct MainMenuDetails {
        Enum::GraphicsSettings graphicsSettings = Enum::GraphicsSettings::Medium;
        float soundsVolume = 1.0f;
        float sensitivityValue = 1.0f;
        float musicVolume = 1.0f;
        bool isSoundsON = true;
        bool isMusicON = true;
        engine::Ref<engine::Sprite> SoundOnIcon;
        engine::Ref<engine::Sprite> SoundOffIcon;
        int totalMissions = 1;
        int unlockedMission = 1;  // working copy of "UnlockedMission"
        MissionDetail::Mission selectedMission;
        bool isCollectedStartCash = false;

        void Reflect(engine::Reflector& r);
    };

    // A weapon given for reaching a mission.
    struct BonusWeapon {
        std::string name;
        int mission = 0;
        int weaponIndex = 0;
        Enum::InventoryType inventoryType = Enum::InventoryType::None;

        void Reflect(engine::Reflector& r);
    };

    bool IsHeliMissionCompleted = false;
    bool IsTutorialCompleted = false;
    std::vector<Statistics::StatsData> gameStats;
    MainMenuDetails detail;
    Enum::GameType gameType = Enum::GameType::Mission;
    float minMapHeight = 0.0f;
    std::vector<BonusWeapon> bonusWeapons;
    // The career in play order: entry k is mission number k + 1.
    std::vector<MissionDetail::Mission> missions;

    void Reflect(engine::Reflector& r) override;

    // Adds to the first statistics row of that type only.
    void UpdateStatistics(Statistics::Type type, int addValue);
    [[nodiscard]] Enum::GraphicsSettings GetGraphicsSettingsLevel() const { return detail.graphicsSettings; }
    void SetGraphicsSettingsLevel(Enum::GraphicsSettings level) { detail.graphicsSettings = level; }
    [[nodiscard]] int UnlockedMission() const { return detail.unlockedMission; }
    [[nodiscard]] int BattleMission() const;
    // Unlocks the mission after the selected one, unless it was a replay or the last.
    void MissionCompleted();
    void SetUnlockedMission();
    // The settings screen's choices ("GraphicsLevel", "MusicOn"); a fresh
    // install keeps the configured values.
    void LoadSettings();
    [[nodiscard]] int TotalMissions() const { return detail.totalMissions; }
    // The career mission of that number, or null.
    [[nodiscard]] const MissionDetail::Mission* FindMission(int number) const;
    [[nodiscard]] const MissionDetail::Mission& SelectedMission() const { return detail.selectedMission; }
    void SelectedMission(const MissionDetail::Mission& mission) { detail.selectedMission = mission; }
    [[nodiscard]] float SensitivityValue() const { return detail.sensitivityValue; }
    void SensitivityValue(float v) { detail.sensitivityValue = v; }
    [[nodiscard]] bool IsSoundOn() const { return detail.isSoundsON; }
    void IsSoundOn(bool v) { detail.isSoundsON = v; }
    [[nodiscard]] bool IsMusicOn() const { return detail.isMusicON; }
    void IsMusicOn(bool v) { detail.isMusicON = v; }
    [[nodiscard]] float SoundVolume() const { return detail.soundsVolume; }
    void SoundVolume(float v) { detail.soundsVolume = v; }
    // The icon of the toggle's other state: the off icon while sound is on.
    [[nodiscard]] engine::Sprite* getSoundIcon(bool isOn) const {
        return isOn ? detail.SoundOffIcon.Get() : detail.SoundOnIcon.Get();
    }
    [[nodiscard]] float MusicVolume() const { return detail.musicVolume; }
    void MusicVolume(float v) { detail.musicVolume = v; }
};

}  // namespace Vendrel
