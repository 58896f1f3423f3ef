/*
 * Instantiates the hit point template for zombies once, right here.
 */
#include "game/ai/ZombieHitPoint.h"

#include "game/ai/ZombiesManger.h"
#include "game/ai/EnemyHitPointImpl.h"

namespace Vendrel::AI {

template class EnemyHitPoint<ZombiesManger, 3>;

}  // namespace Vendrel::AI
