#pragma once
// Hands a damage record to the enemy hit point on a struck collider's object:
// shots, melee blows and blasts all reach enemies this way.
#include "engine/core/GameObject.h"
#include "game/ai/Damage.h"

namespace Vendrel::AI {

// The first of the zombie, boss and basic hit points on `object` takes the
// record; false when the object carries none (the damage is lost).
bool ApplyToHitPoint(engine::GameObject& object, const Damage& damage);

}  // namespace Vendrel::AI
