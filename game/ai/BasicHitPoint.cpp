/*
 * Instantiates the hit collider template for BasicAI, matching the header's extern declaration.
 */
#include "game/ai/BasicHitPoint.h"

#include "game/ai/BasicAI.h"
#include "game/ai/EnemyHitPointImpl.h"

namespace Vendrel::AI {

template class EnemyHitPoint<BasicAI, 2>;

}  // namespace Vendrel::AI
