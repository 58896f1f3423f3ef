#pragma once
// A placeholder in the mission content from which the mission handler creates
// a configured enemy. Only the record that matches enemyType is used.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/ai/BasicAI.h"
#include "game/ai/BossManager.h"
#include "game/ai/ZombiesManger.h"

namespace Vendrel {

// The records live at namespace level so that the enemies, whose enumerations
// they use, can take them with a forward declaration; ShadowEnemy::Zombies,
// ShadowEnemy::Boss and ShadowEnemy::Dog name them.
struct ShadowEnemyZombies {
    AI::ZombiesManger::ZombieType type = AI::ZombiesManger::ZombieType::Normal;
    AI::ZombiesManger::ZombiesStart start = AI::ZombiesManger::ZombiesStart::Idle;
    float delay = 0.0f;
    int SyncIndex = 0;
    int health = 100;
    float jumpLenght = 1.0f;
    void Reflect(engine::Reflector& r);
};

struct ShadowEnemyBoss {
    AI::BossManager::BossType type = AI::BossManager::BossType::AxeKing;
    int health = 1000;
    bool IsJump = false;
    float jumpLenght = 3.0f;
    float jumpDelay = 1.0f;
    void Reflect(engine::Reflector& r);
};

struct ShadowEnemyDog {
    AI::BasicAI::AIType type = AI::BasicAI::AIType::Smiple;
    int health = 500;
    float Damage = 50.0f;
    float startDelay = 0.0f;
    void Reflect(engine::Reflector& r);
};

class ShadowEnemy : public engine::Component {
public:
    enum class EnemyType : int { Zombies = 0, Boss = 1, Dog = 2 };
    using Zombies = ShadowEnemyZombies;
    using Boss = ShadowEnemyBoss;
    using Dog = ShadowEnemyDog;

    void Reflect(engine::Reflector& r) override;

    // A copy of the enemy template at the placeholder's place, under its
    // parent, inactive, carrying the placeholder's record; null (logged)
    // without a template.
    [[nodiscard]] engine::GameObject* SpawnEnemy();

    EnemyType enemyType = EnemyType::Zombies;
    engine::Ref<engine::GameObject> enemy;  // the enemy template
    Zombies zombies;
    Boss boss;
    Dog dog;
};

}  // namespace Vendrel

template <>
struct engine::EnumNames<Vendrel::ShadowEnemy::EnemyType> {
    using E = Vendrel::ShadowEnemy::EnemyType;
    static constexpr EnumName<E> names[] = {{"Zombies", E::Zombies}, {"Boss", E::Boss}, {"Dog", E::Dog}};
};
