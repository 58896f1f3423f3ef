#pragma once
#include "engine/core/Component.h"

// Tilts the player camera up and down from the look drag. Only its place in the
// shared input record exists so far.
class camerarotate : public engine::Component {};
