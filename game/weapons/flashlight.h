#pragma once
// The flashlight: swung like the bat; its light is the object's configuration.
#include "game/weapons/baseballbat.h"

class flashlight : public baseballbat {};
