/*
 * Fills the sliders from the sound settings and stops time when the screen is enabled, then writes
 * the sliders back when a button is pressed. Resume, Home and Replay all go through Leave first
 * and only then hide the screen or load a level. The settings themselves live in SoundController;
 * this class keeps no copy of them.
 */
#include "game/missions/Paused.h"

#include "engine/core/Api.h"
#include "game/ads/AdsManager.h"
#include "game/missions/GameController.h"
#include "game/missions/SoundController.h"
#include "game/missions/UIController.h"

namespace Vendrel {

namespace {
UIController* Display() {
    GameController* gc = GameController::Instance();
    return gc ? gc->uiController.Get() : nullptr;
}
}  // namespace

void Paused::Reflect(engine::Reflector& r) {
    r.Field("musicSlider", musicSlider);
    r.Field("soundSlider", soundSlider);
    r.Field("sensitivitySlider", sensitivitySlider);
    r.Method("SetSliderValue", &Paused::SetSliderValue);
    r.Method("OnResumeButtonClick", &Paused::OnResumeButtonClick);
    r.Method("OnHomeButtonClick", &Paused::OnHomeButtonClick);
    r.Method("OnReplayButtonClick", &Paused::OnReplayButtonClick);
}

// Filling without notification matters because SetSliderValue reads all three sliders: a change
// listener running after the first would write back the old positions of the other two.
void Paused::OnEnable() {
    if (const SoundController* sounds = SoundController::Instance()) {
        if (musicSlider) musicSlider->SetValueWithoutNotify(sounds->musicVolume);
        if (soundSlider) soundSlider->SetValueWithoutNotify(sounds->soundVolume);
        if (sensitivitySlider) sensitivitySlider->SetValueWithoutNotify(SoundController::getSensitivity());
    }
    engine::GetTime().TimeScale(0.0f);
}

void Paused::SetSliderValue() {
    SoundController* sounds = SoundController::Instance();
    if (!sounds) return;
    if (soundSlider) sounds->SetSoundVolume(soundSlider->Value());
    if (musicSlider) sounds->SetMusicVolume(musicSlider->Value());
    if (sensitivitySlider) sounds->SetSensitivity(sensitivitySlider->Value());
}

// Nothing else in this class sets the time scale back to 1, so a new way out of the screen has to
// call this too. The sliders are applied before the click, which is therefore played after the new
// effects volume is set.
void Paused::Leave() {
    engine::GetTime().TimeScale(1.0f);
    SetSliderValue();
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(SoundController::SoundType::Click);
}

void Paused::OnResumeButtonClick() {
    Leave();
    if (UIController* ui = Display()) ui->SetScreen(UIController::MenuScreen::Type::Pause, false);
}

void Paused::OnHomeButtonClick() {
    Leave();
    if (AdsManager* ads = AdsManager::Instance()) ads->OnHomeButton();
    if (UIController* ui = Display()) ui->LoadLevel(0);
}

void Paused::OnReplayButtonClick() {
    Leave();
    if (AdsManager* ads = AdsManager::Instance()) ads->OnReplayButton();
    if (UIController* ui = Display()) ui->LoadLevel("GamePlay");
}

}  // namespace Vendrel
