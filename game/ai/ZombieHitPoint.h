#pragma once
// A hit collider of a zombie.
#include "game/ai/EnemyHitPoint.h"

namespace Vendrel::AI {

class ZombiesManger;

extern template class EnemyHitPoint<ZombiesManger, 3>;

class ZombieHitPoint final : public EnemyHitPoint<ZombiesManger, 3> {};

}  // namespace Vendrel::AI
