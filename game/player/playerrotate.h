#pragma once
#include "engine/core/Component.h"

// Turns the player's body left and right from the look drag. Only its place in
// the shared input record exists so far.
class playerrotate : public engine::Component {};
