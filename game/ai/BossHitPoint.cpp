/*
 * Instantiates the hit collider template for BossManager, matching the header's extern
 * declaration.
 */
#include "game/ai/BossHitPoint.h"

#include "game/ai/BossManager.h"
#include "game/ai/EnemyHitPointImpl.h"

namespace Vendrel::AI {

template class EnemyHitPoint<BossManager, 3>;

}  // namespace Vendrel::AI
