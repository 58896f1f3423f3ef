#include "game/player/LookSettings.h"

#include <algorithm>

#include "engine/core/Api.h"

Vendrel::GameController::PlayerSettings* TakeLookSettings(float& aimSens, float& normalSens,
                                                          std::shared_ptr<const bool>& aim) {
    Vendrel::GameController* controller = Vendrel::GameController::Instance();
    if (!controller) return nullptr;
    const auto& settings = controller->playerSettings;
    aimSens = settings->aimSensitivity;
    normalSens = settings->normalSenstivity;
    aim = std::shared_ptr<const bool>(settings, &settings->aim);
    return settings.get();
}

float LookEase(float smoothFactor) { return std::min(1.0f, engine::GetTime().DeltaTime() * 25.0f / smoothFactor); }
