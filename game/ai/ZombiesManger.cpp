#include "game/ai/ZombiesManger.h"

#include "game/missions/ShadowEnemy.h"

namespace Vendrel::AI {

void ZombiesManger::Reflect(engine::Reflector& r) {
    r.Field("zombieType", zombieType);
    r.Field("zombieStart", zombieStart);
    r.Field("IsAlert", IsAlert);
    r.Field("health", health);
}

void ZombiesManger::SetZombieData(const ShadowEnemyZombies& temp) {
    zombieType = temp.type;
    zombieStart = temp.start;
    startDelay = temp.delay;
    syncIndex = temp.SyncIndex;
    health = float(temp.health);
    forwardLenght = temp.jumpLenght;
}

}  // namespace Vendrel::AI
