/*
 * Describes an enemy in the content and turns that description into a real one on request. The
 * Reflect methods read one record for each kind, and SpawnEnemy copies the template and passes the
 * record picked by enemyType to the matching AI component. The other two records are then ignored,
 * whatever they contain.
 */
#include "game/missions/ShadowEnemy.h"

#include "engine/core/Api.h"

namespace Vendrel {

void ShadowEnemyZombies::Reflect(engine::Reflector& r) {
    r.Field("type", type);
    r.Field("start", start);
    r.Field("delay", delay);
    r.Field("SyncIndex", SyncIndex);
    r.Field("health", health);
    r.Field("jumpLenght", jumpLenght);
}

void ShadowEnemyBoss::Reflect(engine::Reflector& r) {
    r.Field("type", type);
    r.Field("health", health);
    r.Field("IsJump", IsJump);
    r.Field("jumpLenght", jumpLenght);
    r.Field("jumpDelay", jumpDelay);
}

void ShadowEnemyDog::Reflect(engine::Reflector& r) {
    r.Field("type", type);
    r.Field("health", health);
    r.Field("Damage", Damage);
    r.Field("startDelay", startDelay);
}

void ShadowEnemy::Reflect(engine::Reflector& r) {
    r.Field("enemyType", enemyType);
    r.Field("enemy", enemy);
    r.Field("zombies", zombies);
    r.Field("boss", boss);
    r.Field("dog", dog);
}

engine::GameObject* ShadowEnemy::SpawnEnemy() {
    if (!enemy) {
        engine::Log().Error("ShadowEnemy \"{}\": no enemy template", gameObject()->Name());
        return nullptr;
    }
    const engine::Transform& place = *transform();
    // The copy becomes a sibling of the placeholder, not its child, so switching the placeholder
    // off does not take the enemy with it.
    engine::GameObject* copy = engine::Instantiate(*enemy, place.Position(), place.Rotation(), place.Parent());
    // Switched off before the record is passed on, so the caller activates an enemy that already
    // has its data.
    copy->SetActive(false);
    switch (enemyType) {
        case EnemyType::Zombies:
            // A template whose component does not match enemyType is still returned, only without
            // the record. The same holds for the other two cases.
            if (auto* zombie = copy->GetComponent<AI::ZombiesManger>()) zombie->SetZombieData(zombies);
            break;
        case EnemyType::Boss:
            if (auto* b = copy->GetComponent<AI::BossManager>()) b->SetBossData(boss);
            break;
        case EnemyType::Dog:
            // The dog record goes through SetBossData of BasicAI, not of BossManager as in the
            // case above.
            if (auto* d = copy->GetComponent<AI::BasicAI>()) d->SetBossData(dog);
            break;
    }
    return copy;
}

}  // namespace Vendrel
