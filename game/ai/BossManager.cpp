#include "game/ai/BossManager.h"

#include "game/missions/ShadowEnemy.h"

namespace Vendrel::AI {

void BossManager::Reflect(engine::Reflector& r) {
    r.Field("bossType", bossType);
    r.Field("IsAlert", IsAlert);
    r.Field("health", health);
}

void BossManager::SetBossData(const ShadowEnemyBoss& temp) {
    bossType = temp.type;
    IsJump = temp.IsJump;
    forwardLenght = temp.jumpLenght;
    jumpDelay = temp.jumpDelay;
    health = float(temp.health);
}

}  // namespace Vendrel::AI
