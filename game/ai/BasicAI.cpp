#include "game/ai/BasicAI.h"

#include "game/missions/ShadowEnemy.h"

namespace Vendrel::AI {

void BasicAI::Reflect(engine::Reflector& r) {
    r.Field("Type", Type);
    r.Field("IsAlert", IsAlert);
    r.Field("health", health);
    r.Field("Damage", Damage);
}

void BasicAI::SetBossData(const ShadowEnemyDog& dog) {
    Type = dog.type;
    health = float(dog.health);
    Damage = dog.Damage;
    startDelay = dog.startDelay;
}

}  // namespace Vendrel::AI
