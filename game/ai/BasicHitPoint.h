#pragma once
// A hit collider of a basic enemy.
#include "game/ai/EnemyHitPoint.h"

namespace Vendrel::AI {

class BasicAI;

extern template class EnemyHitPoint<BasicAI, 2.0f>;

class BasicHitPoint final : public EnemyHitPoint<BasicAI, 2.0f> {};

}  // namespace Vendrel::AI
