/*
 * Stops the game for as long as the screen is up and gets the player out of it. Enabling sets the
 * time scale to zero, and both buttons go through one helper that first sets it back to 1. The
 * helper hands back the display, which loads the scene; without a controller or a display, a click
 * restarts time but loads nothing.
 */
#include "game/missions/GameFailed.h"

#include "engine/core/Api.h"
#include "game/ads/AdsManager.h"
#include "game/missions/GameController.h"
#include "game/missions/SoundController.h"
#include "game/missions/UIController.h"

namespace Vendrel {

namespace {
// Time runs again, the ads manager hears of the button, the click sounds.
UIController* Leave(void (AdsManager::*placement)()) {
    engine::GetTime().TimeScale(1.0f);
    if (AdsManager* ads = AdsManager::Instance()) (ads->*placement)();
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(SoundController::SoundType::Click);
    GameController* gc = GameController::Instance();
    return gc ? gc->uiController.Get() : nullptr;
}
}  // namespace

void GameFailed::Reflect(engine::Reflector& r) {
    r.Field("msg", msg);
    r.Field("msgText", msgText);
    r.Method("OnHomeButtonClick", &GameFailed::OnHomeButtonClick);
    r.Method("OnReplayButtonClick", &GameFailed::OnReplayButtonClick);
    r.Method("SetText", &GameFailed::SetText);
}

void GameFailed::OnEnable() { engine::GetTime().TimeScale(0.0f); }

void GameFailed::OnHomeButtonClick() {
    if (UIController* ui = Leave(&AdsManager::OnHomeButton)) ui->LoadLevel(0);
}

void GameFailed::OnReplayButtonClick() {
    if (UIController* ui = Leave(&AdsManager::OnReplayButton)) ui->LoadLevel("GamePlay");
}

void GameFailed::SetText(const std::string& _msg) {
    // Kept even when no label is set, so msg holds the last text either way.
    msg = _msg;
    if (msgText) msgText->Value(msg);
}

}  // namespace Vendrel
