#pragma once
// What the two look components share: their start-up from the scene's player
// settings, and their easing towards the target rotation.
#include <memory>

#include "game/missions/GameController.h"

// Copies the look sensitivities and keeps the aim flag of the scene's player
// settings; returns the settings to register with, or null without a controller.
Vendrel::GameController::PlayerSettings* TakeLookSettings(float& aimSens, float& normalSens,
                                                          std::shared_ptr<const bool>& aim);

// The player's look-speed setting (0 ... 1, 0.5 as shipped) as a factor of the
// sensitivities: half as fast at 0, twice as fast at 1.
[[nodiscard]] float LookScale();

// This frame's share of the way to the target rotation (at most all of it).
[[nodiscard]] float LookEase(float smoothFactor);
