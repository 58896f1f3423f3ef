#pragma once
// A hit collider of a boss.
#include "game/ai/EnemyHitPoint.h"

namespace Vendrel::AI {

class BossManager;

extern template class EnemyHitPoint<BossManager, 3>;

class BossHitPoint final : public EnemyHitPoint<BossManager, 3> {};

}  // namespace Vendrel::AI
