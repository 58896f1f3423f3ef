/*
 * Runs the experience display from a gain to a possible level-up. UpdateXps stores the gain at
 * once and starts GainAnimation, which flies the label to its place, refreshes the number and
 * finally calls UpdateLevel. Amount uses the same "GameXP" key as Generic::Xp, so both work on one
 * total.
 */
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
    // The object's place in the scene is the target of the flight, so it is read before the first
    // animation moves it.
    if (updateAnimObj) tempEnd = updateAnimObj->transform()->Position();
    (void)NO();
    ShowAmount();
    // A gain of 0 adds nothing but runs the whole sequence, which ends by filling the bar.
    UpdateXps(0);
}

// Reading the level also refreshes its label.
int XPs::NO() {
    _number = engine::Prefs().GetInt("GameLevel", 0);
    if (noText) noText->Value(std::to_string(_number));
    return _number;
}

void XPs::NO(int add) {
    engine::PrefStore::Transaction change(engine::Prefs());
    engine::Prefs().SetInt("GameLevel", engine::SaturatingAdd(NO(), add));
    (void)change.Commit();
    (void)NO();
}

int XPs::Amount() {
    tempCount = engine::Prefs().GetInt("GameXP", 5);
    return tempCount;
}

void XPs::Amount(int add) {
    engine::PrefStore::Transaction change(engine::Prefs());
    engine::Prefs().SetInt("GameXP", engine::SaturatingAdd(Amount(), add));
    (void)change.Commit();
    (void)Amount();
}

void XPs::ShowAmount() {
    if (count) count->Value(fmt::format("{:02}", Amount()));
}

void XPs::UpdateXps(int value) {
    // The landing hides the label; every gain shows it again.
    if (countUpdate) {
        countUpdate->Value(fmt::format("+ {:02}", value));
        countUpdate->gameObject()->SetActive(true);
    }
    // Where the player touched, as a point in the world at the camera.
    if (engine::Camera* camera = engine::Camera::Main()) {
        const engine::Vec2 ui = engine::Rt().Get<engine::InputSystem>().MousePosition();
        const float height = float(engine::Rt().GetScreen().height);
        // The y axis is flipped for the camera: on a screen 1080 high, a touch at y 200 becomes
        // 880.
        tempStart = camera->ScreenToWorldPoint({ui.x, height - ui.y, 0.0f});
    }
    // Stored before the animation, so stopping the routine cannot lose a gain.
    Amount(value);
    // A second gain cuts off the first routine before its UpdateLevel; the new routine's call
    // covers both amounts.
    StopRoutine(gain_);
    gain_ = StartRoutine(GainAnimation());
}

engine::Routine XPs::GainAnimation() {
    if (updateAnimObj) {
        updateAnimObj->SetActive(true);
        updateAnimObj->transform()->Position(tempStart);
        engine::Tween::Move(*updateAnimObj->transform(), tempEnd, speed);
    }
    // Here speed is a time in seconds: the wait lasts as long as the flight.
    co_await engine::WaitForSeconds(speed);
    if (countUpdate) countUpdate->gameObject()->SetActive(false);
    ShowAmount();
    if (countParticle) countParticle->SetActive(true);
    co_await engine::WaitForSeconds(1.0f);
    if (countParticle) countParticle->SetActive(false);
    UpdateLevel();
}

void XPs::UpdateLevel() {
    // Level 2 needs 2 * 124 + 100 = 348. With 400 the player reaches level 3 at 0 experience; the
    // extra 52 is not carried over. Level 0 needs 0, so it is left at the first check.
    if (Amount() >= getXP(NO())) {
        // Reset and NO open transactions of their own inside this one, which joins them into a
        // single level-up.
        engine::PrefStore::Transaction levelUp(engine::Prefs());
        Reset();
        NO(1);
        (void)levelUp.Commit();
        ShowAmount();  // what the store holds, also when it refused the level-up
    }
    // Worked out again because the level may just have changed: at level 3, 118 of 472 fills a
    // quarter. The check for 0 avoids dividing by level 0's threshold.
    const int threshold = getXP(NO());
    if (progressFiller)
        progressFiller->FillAmount(threshold > 0 ? engine::Clamp01(float(Amount()) / float(threshold)) : 0.0f);
}

void XPs::Reset() {
    // Amount adds, so the total is cleared by adding its negative.
    Amount(-Amount());
    ShowAmount();
}

}  // namespace Vendrel
