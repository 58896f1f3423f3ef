/*
 * Turns a won run into saved progress and on-screen figures, then leaves through the ads manager.
 * Start credits the selected mission in one store transaction and fills the texts from that
 * mission, the mission handler and the run's start time. The crediting is part of
 * SetMissionCompleteValue, so a second call would credit the mission again.
 */
#include "game/missions/MissionCompleted.h"

#include <fmt/format.h>

#include "engine/core/Api.h"
#include "game/ads/AdsManager.h"
#include "game/data/Generic.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionHandler.h"
#include "game/missions/SoundController.h"

namespace Vendrel {

namespace {
void Show(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->Value(value);
}

// Time runs again and the ads manager takes the player to `scene`.
void Leave(void (AdsManager::*placement)(), const std::string& scene) {
    engine::GetTime().TimeScale(1.0f);
    // The scene is loaded by the ads manager too, so without one only the time scale changes.
    if (AdsManager* ads = AdsManager::Instance()) {
        (ads->*placement)();
        ads->LoadScene(scene);
    }
}

// The next mission, the cash and the experience: all of it or none.
void CreditMission(Generic& generic, const MissionDetail::Mission& mission) {
    // Opened ahead of the three writes so that Commit covers them together; a write moved above
    // this line would fall outside the group.
    engine::PrefStore::Transaction credit(engine::Prefs());
    generic.gameData->MissionCompleted();
    generic.Cash(mission.Cash);
    generic.Xp(mission.Xp);
    if (credit.Commit()) return;
    // None of it landed: show what the store still holds.
    generic.gameData->SetUnlockedMission();
    (void)generic.Cash();
    generic.tempXp = generic.Xp();
}
}  // namespace

void MissionCompleted::Reflect(engine::Reflector& r) {
    r.Field("cashText", cashText);
    r.Field("killsText", killsText);
    r.Field("headShotText", headShotText);
    r.Field("timeText", timeText);
    r.Method("OnWatchVideoClick", &MissionCompleted::OnWatchVideoClick);
    r.Method("OnRestartButtonClick", &MissionCompleted::OnRestartButtonClick);
    r.Method("OnNextButtonClick", &MissionCompleted::OnNextButtonClick);
    r.Method("OnHomeButtonClick", &MissionCompleted::OnHomeButtonClick);
}

void MissionCompleted::Start() { SetMissionCompleteValue(); }

void MissionCompleted::OnDestroy() {
    // The callback list is static and outlives this screen, so an entry left behind would call
    // into a destroyed object.
    AdsManager::OnRewardedVideoCallBack.Remove(this, &MissionCompleted::WatchVideoReward);
}

void MissionCompleted::SetMissionCompleteValue() {
    Generic* generic = Generic::Instance();
    if (!generic || !generic->gameData) {
        engine::Log().Error("MissionCompleted: no game data, nothing is credited");
        return;
    }
    // Copied before the credit, so the figures below stay those of the mission just played even if
    // crediting changes the selection.
    const MissionDetail::Mission mission = generic->gameData->SelectedMission();
    CreditMission(*generic, mission);
    const GameController* gc = GameController::Instance();
    const Missions::MissionHandler* handler = gc ? gc->missionHandler.Get() : nullptr;
    // This figure is the mission's configured enemy count, not the handler's tally of kills.
    Show(killsText, fmt::format("{:02}", mission.Enemy));
    Show(headShotText, fmt::format("{:02}", handler ? handler->headShot : 0));
    Show(cashText, fmt::format("{:02}", mission.Cash));
    // Whole seconds since the run began, with the fraction cut off: 3725 gives 3725 / 3600 = 1, 62
    // % 60 = 2 and 3725 % 60 = 5, shown as 01:02:05.
    const int seconds = int(engine::GetTime().Seconds() - (gc ? gc->gameStartTime : 0.0f));
    Show(timeText, fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void MissionCompleted::OnWatchVideoClick() {
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(SoundController::SoundType::Click);
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // Removing first keeps one registration however often the button is clicked before a video
    // reports back.
    AdsManager::OnRewardedVideoCallBack.Remove(this, &MissionCompleted::WatchVideoReward);
    AdsManager::OnRewardedVideoCallBack.Add(this, &MissionCompleted::WatchVideoReward);
    ads->ShowRewardedVideo(RewardType::Grenades, 0);
}

void MissionCompleted::WatchVideoReward(RewardVideoResults /*result*/, RewardType /*type*/, int /*ammount*/) {
    AdsManager::OnRewardedVideoCallBack.Remove(this, &MissionCompleted::WatchVideoReward);
}

void MissionCompleted::OnRestartButtonClick() { Leave(&AdsManager::OnReplayButton, "GamePlay"); }
void MissionCompleted::OnNextButtonClick() { Leave(&AdsManager::OnNextButton, "MainMenu"); }
void MissionCompleted::OnHomeButtonClick() { Leave(&AdsManager::OnHomeButton, "MainMenu"); }

}  // namespace Vendrel
