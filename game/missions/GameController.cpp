/*
 * Runs one mission from set-up to result screen. Awake chooses the mission handler and has it
 * place the enemies, Start sets it going, and GameWin or GameLose ends it. An ending sets IsEnd,
 * records the time and hands a midpoint method to FadeThen; that method starts Win or Lose, which
 * replaces the player with the third-person figure and later opens the result screen. IsEnd is the
 * latch that lets a single ending through.
 */
#include "game/missions/GameController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Api.h"
#include "engine/routines/Waits.h"
#include "game/ads/AdsManager.h"
#include "game/data/Generic.h"
#include "game/missions/GameFailed.h"
#include "game/missions/MissionCompleted.h"
#include "game/missions/MissionHandler.h"
#include "game/missions/ScreenFader.h"
#include "game/missions/UIController.h"
#include "game/player/playercontroller.h"
#include "game/player/weaponselector.h"

namespace Vendrel {

GameController* GameController::Instance() {
    // The search runs only while the cached reference is empty, so repeated calls are cheap.
    if (!_instance) _instance = engine::FindObjectOfType<GameController>();
    return _instance.Get();
}

void GameController::ResetStatics() {
    _instance = nullptr;
    hasTutorial = false;
}

void GameController::PlayerSettings::Reflect(engine::Reflector& r) {
    r.Field("isInput", isInput);
    r.Field("aimSensitivity", aimSensitivity);
    r.Field("normalSenstivity", normalSenstivity);
}

void GameController::Reflect(engine::Reflector& r) {
    r.Field("playerSettings", *playerSettings);
    r.Field("targetPosition", targetPosition);
    r.Field("mainPlayer", mainPlayer);
    r.Field("missions", missions);
    r.Field("testGame", testGame);
    r.Field("tpsMain", tpsMain);
    r.Field("tpsPlayer", tpsPlayer);
    r.Field("tpsCamera", tpsCamera);
    r.Field("zombies", zombies);
    r.Method("SwitchWeapon", &GameController::SwitchWeapon);
    r.Method("NextWeapon", &GameController::NextWeapon);
    r.Method("TaregtMove", &GameController::TaregtMove);
    r.Method("GameWin", &GameController::GameWin);
    r.Method("GameLose", &GameController::GameLose);
}

void GameController::Awake() {
    if (const Generic* generic = Generic::Instance(); generic && generic->gameData)
        missionNo = generic->gameData->SelectedMission().No;
    // Mission numbers count from 1 and the list from 0: with 5 missions, number 5 uses
    // missions[4], while 0 or 6 falls back to mission 1.
    if (missionNo < 1 || missionNo > int(missions.size())) missionNo = 1;
    missionHandler = missions.empty() ? nullptr : missions[missionNo - 1];
    if (!missionHandler) {
        engine::Log().Error("GameController: no mission handler for mission {}", missionNo);
        return;
    }
    // The handler is given the player before it places the enemies; keep this order.
    if (mainPlayer) missionHandler->SetPlayer(*mainPlayer->transform());
    missionHandler->PlaceEnemy();
}

void GameController::Start() {
    // Awake found no handler, so there is nothing to run.
    if (!missionHandler) return;
    missionHandler->gameObject()->SetActive(true);
    missionHandler->StartGame();
    // RecordSurvivalTime measures from here, so time spent before Start is not counted.
    gameStartTime = engine::GetTime().Seconds();
    if (const Generic* generic = Generic::Instance(); generic && generic->GetUnlockMission() == 3 && missionNo == 3)
        if (uiController) uiController->OnHeadShot("rampage mode");
}

// Null when there is no controller as well as when it has no handler, so callers need just one
// test.
Missions::MissionHandler* GameController::CurrentMission() {
    GameController* gc = Instance();
    return gc ? gc->missionHandler.Get() : nullptr;
}

UIController* GameController::Display() {
    GameController* gc = Instance();
    return gc ? gc->uiController.Get() : nullptr;
}

void GameController::SwitchWeapon(int weaponIndex) {
    // The switch runs on the selector, so it ends with the selector's object.
    if (weaponselector* selector = playerSettings->weaponSelector.Get())
        selector->StartRoutine(selector->SwitchWeapn(weaponIndex));
}

void GameController::NextWeapon() {
    if (weaponselector* selector = playerSettings->weaponSelector.Get()) selector->NextWeapon();
}

void GameController::TaregtMove() {
    // The index is wrapped at the start of a call, not after the increment: with 3 targets the
    // calls use 0, 1, 2, then 0 again. An empty list leaves 0, which fails the size test below, so
    // nobody is moved.
    if (targetIndex >= int(targetPosition.size())) targetIndex = 0;
    if (playerController && targetIndex < int(targetPosition.size()))
        playerController->MoveAgent(targetPosition[targetIndex].Get());
    ++targetIndex;
}

// The statistics count the time of every run, won or lost.
void GameController::RecordSurvivalTime() const {
    // The cast to int drops part seconds: a run of 90.7 s adds 90.
    if (Generic* generic = Generic::Instance(); generic && generic->gameData)
        generic->gameData->UpdateStatistics(Statistics::Type::SurvivalTime,
                                            int(engine::GetTime().Seconds() - gameStartTime));
}

void GameController::GameWin() {
    if (IsEnd) return;
    IsEnd = true;
    // Recorded before the fade, so the fade and the end shot add nothing to the survival time.
    RecordSurvivalTime();
    FadeThen(&GameController::ScreenFader_Switch, 0.1f);
}

void GameController::GameLose() {
    if (IsEnd) return;
    // A loss that arrives when the mission is already over counts as a win. This has to come
    // before IsEnd is set, or GameWin would return at once.
    if (missionHandler && missionHandler->IsGameOver) {
        GameWin();
        return;
    }
    IsEnd = true;
    RecordSurvivalTime();
    FadeThen(&GameController::ScreenFader_SwitchLose, 0.0f);
}

// Subscribes the midpoint method before starting the fade, so the switch cannot come too early for
// it. Without a fader the method is called directly, and it still takes itself off the event.
void GameController::FadeThen(void (GameController::*midpoint)(), float hold) {
    ScreenFader::Switch.Add(this, midpoint);
    if (ScreenFader* fader = ScreenFader::Instance()) {
        fader->Fade(hold);
    } else {
        // Without a fader the run would never end: switch at once.
        engine::Log().Warning("GameController: no screen fader, the end of the run is not faded");
        (this->*midpoint)();
    }
}

void GameController::ScreenFader_Switch() {
    // Switch is shared by every fade, so a handler left on it would start Win again at the next
    // one.
    ScreenFader::Switch.Remove(this, &GameController::ScreenFader_Switch);
    StartRoutine(Win());
}

void GameController::ScreenFader_SwitchLose() {
    ScreenFader::Switch.Remove(this, &GameController::ScreenFader_SwitchLose);
    StartRoutine(Lose());
}

// The part both endings share. The player and third-person objects must be assigned, while the
// display, the animator and the sounds may be absent.
void GameController::ShowEndShot(std::string_view animatorFlag, SoundController::SoundType sound) {
    mainPlayer->SetActive(false);
    // The figure is placed before it is shown, so it appears where the player stood.
    tpsMain->transform()->Position(mainPlayer->transform()->Position());
    tpsMain->transform()->LocalRotation(mainPlayer->transform()->LocalRotation());
    tpsMain->SetActive(true);
    if (uiController) uiController->SetScreen(UIController::MenuScreen::Type::FPSHUD, false);
    if (auto* animator = tpsPlayer->GetComponent<engine::Animator>()) animator->SetBool(animatorFlag, true);
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(sound);
}

engine::Routine GameController::Win() {
    if (missionHandler) missionHandler->gameObject()->SetActive(false);
    ShowEndShot("GameWin", SoundController::SoundType::MissionSuccess);
    co_await engine::WaitForSeconds(2.5f);
    if (AdsManager* ads = AdsManager::Instance()) ads->OnGameComplete();
    if (uiController && uiController->missionCompleted) uiController->missionCompleted->gameObject()->SetActive(true);
    // Time stops last, once the result screen is up, so that the end shot and the wait above can
    // play out.
    engine::GetTime().TimeScale(0.0f);
}

engine::Routine GameController::Lose() {
    zombies->SetActive(true);
    ShowEndShot("GameLose", SoundController::SoundType::MissionFailed);
    // The camera rises over 3 s to 5 units above the fallen player, turning to face it.
    const engine::Vec3 start = tpsCamera->transform()->Position();
    // Read after ShowEndShot has moved the figure to the player's place; read earlier, it would
    // aim at the figure's old position.
    const engine::Vec3 target = tpsMain->transform()->Position() + 5.0f * tpsMain->transform()->Up();
    float t = 0.0f;
    while (t <= 1.0f) {
        const float dt = engine::GetTime().DeltaTime();
        // Dividing by 3 makes t reach 1 after 3 s; at 1.5 s the camera is halfway up.
        t += dt / 3.0f;
        engine::Transform& camera = *tpsCamera->transform();
        camera.Position(engine::Lerp(start, target, t));
        const engine::Quat facing = engine::LookRotation(tpsMain->transform()->Position() - camera.Position());
        // Each frame turns a share of the angle still left, about 0.05 at 60 frames a second, so
        // the turn starts fast and eases out. The facing is worked out anew each frame because the
        // camera is moving.
        camera.Rotation(engine::Slerp(camera.Rotation(), facing, 3.0f * dt));
        co_await engine::NextFrame();
    }
    // Reached only when the rise is done. Unlike Win, this ending leaves the time scale alone.
    if (AdsManager* ads = AdsManager::Instance()) ads->OnGameFail();
    if (uiController && uiController->missionFailed) uiController->missionFailed->gameObject()->SetActive(true);
}

}  // namespace Vendrel
