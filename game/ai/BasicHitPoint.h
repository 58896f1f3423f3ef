#pragma once
// A hit collider of a basic enemy.
#include "game/ai/EnemyHitPoint.h"

namespace Vendrel::AI {

class BasicAI;

extern template class EnemyHitPoint<BasicAI, 2>;

class BasicHitPoint final : public EnemyHitPoint<BasicAI, 2> {};

}  // namespace Vendrel::AI
