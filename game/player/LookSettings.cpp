/*
 * Hands the scene's look settings to the look components and computes the two factors they apply
 * each frame.
 */
#include "game/player/LookSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Api.h"
#include "game/missions/SoundController.h"

Vendrel::GameController::PlayerSettings* TakeLookSettings(float& aimSens, float& normalSens,
                                                          std::shared_ptr<const bool>& aim) {
    Vendrel::GameController* controller = Vendrel::GameController::Instance();
    if (!controller) return nullptr;
    const auto& settings = controller->playerSettings;
    aimSens = settings->aimSensitivity;
    normalSens = settings->normalSenstivity;
    // This pointer shares ownership of the whole settings object while pointing at its aim flag,
    // so the flag stays readable and live for as long as the component holds it.
    aim = std::shared_ptr<const bool>(settings, &settings->aim);
    return settings.get();
}

// With a 0.02 s frame and a factor of 2 the share is 0.25; at 0.1 s it would be 1.25 and is cut to
// 1, so the view cannot overshoot. smoothFactor must not be zero.
float LookEase(float smoothFactor) { return std::min(1.0f, engine::GetTime().DeltaTime() * 25.0f / smoothFactor); }

float LookScale() {
    // Equal steps of the setting multiply the speed equally: 0.75 gives 2^0.5, about 1.41.
    return std::exp2(2.0f * (std::clamp(Vendrel::SoundController::getSensitivity(), 0.0f, 1.0f) - 0.5f));
}
