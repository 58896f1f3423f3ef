#include "game/data/XPs.h"

#include <fmt/format.h>

#include "engine/core/Api.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tween.h"
#include "game/menu/MainMenuController.h"

namespace Vendrel {

void XPs::Reflect(engine::Reflector& r) {
    r.Field("count", count);
    r.Field("countUpdate", countUpdate);
    r.Field("countParticle", countParticle);
    r.Field("updateAnimObj", updateAnimObj);
    r.Field("speed", speed);
    r.Field("noText", noText);
    r.Field("progressFiller", progressFiller);
    r.Field("xpFactor", xpFactor);
    r.Method("UpdateXps", &XPs::UpdateXps);
}

void XPs::Start() {
    if (MainMenuController* menu = MainMenuController::Instance()) menu->xps = this;
    if (updateAnimObj) tempEnd = updateAnimObj->transform()->Position();
    (void)NO();
    ShowAmount();
    UpdateXps(0);
}

int XPs::NO() {
    if (_number == 0) _number = engine::Prefs().GetInt("GameLevel", 0);
    if (noText) noText->Value(std::to_string(_number));
    return _number;
}

void XPs::NO(int add) {
    _number += add;
    if (noText) noText->Value(std::to_string(_number));
    engine::Prefs().SetInt("GameLevel", _number);
}

int XPs::Amount() {
    if (tempCount == 0) tempCount = engine::Prefs().GetInt("GameXP", 5);
    return tempCount;
}

void XPs::Amount(int add) {
    tempCount = Amount() + add;
    engine::Prefs().SetInt("GameXP", tempCount);
}

void XPs::ShowAmount() {
    if (count) count->Value(fmt::format("{:02}", Amount()));
}

void XPs::UpdateXps(int value) {
    if (countUpdate) countUpdate->Value(fmt::format("+ {:02}", value));
    // Where the player touched, as a point in the world at the camera.
    if (engine::Camera* camera = engine::Camera::Main()) {
        const engine::Vec2 ui = engine::Rt().Get<engine::InputSystem>().MousePosition();
        const float height = float(engine::Rt().GetScreen().height);
        tempStart = camera->ScreenToWorldPoint({ui.x, height - ui.y, 0.0f});
    }
    Amount(value);
    StopRoutine(gain_);
    gain_ = StartRoutine(GainAnimation());
}

engine::Routine XPs::GainAnimation() {
    if (updateAnimObj) {
        updateAnimObj->SetActive(true);
        updateAnimObj->transform()->Position(tempStart);
        engine::Tween::Move(*updateAnimObj->transform(), tempEnd, speed);
    }
    co_await engine::WaitForSeconds(speed);
    if (countUpdate) countUpdate->gameObject()->SetActive(false);
    ShowAmount();
    if (countParticle) countParticle->SetActive(true);
    co_await engine::WaitForSeconds(1.0f);
    if (countParticle) countParticle->SetActive(false);
    UpdateLevel();
}

void XPs::UpdateLevel() {
    const int threshold = getXP(NO());
    if (Amount() < threshold) {
        if (progressFiller) progressFiller->FillAmount(float(Amount()) / float(threshold));
        return;
    }
    Reset();
    if (progressFiller) progressFiller->FillAmount(0.0f);
    NO(1);
}

void XPs::Reset() {
    Amount(-Amount());
    ShowAmount();
}

}  // namespace Vendrel
