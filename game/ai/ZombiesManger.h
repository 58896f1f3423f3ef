#pragma once
// The common enemy. So far only what the mission run hands it: the data of its
// placeholder and the alert switch that freezes and releases a wave.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"

namespace Vendrel {
struct ShadowEnemyZombies;
}

namespace Vendrel::AI {

class ZombiesManger : public engine::Component {
public:
    enum class ZombieType : int { Normal = 1, Crawl = 2 };
    enum class ZombiesStart : int { Idle = 0, Jump = 1, UnderGround = 2 };

    void Reflect(engine::Reflector& r) override;

    // Takes the placeholder's data (ShadowEnemy::Zombies).
    void SetZombieData(const ShadowEnemyZombies& temp);

    ZombieType zombieType = ZombieType::Normal;
    ZombiesStart zombieStart = ZombiesStart::Idle;
    bool IsAlert = false;  // hunts when set
    float health = 100.0f;

private:
    int syncIndex = 0;
    float startDelay = 0.0f;     // seconds before it enters
    float forwardLenght = 1.0f;  // leap length
};

}  // namespace Vendrel::AI

template <>
struct engine::EnumNames<Vendrel::AI::ZombiesManger::ZombieType> {
    using E = Vendrel::AI::ZombiesManger::ZombieType;
    static constexpr EnumName<E> names[] = {{"Normal", E::Normal}, {"Crawl", E::Crawl}};
};
template <>
struct engine::EnumNames<Vendrel::AI::ZombiesManger::ZombiesStart> {
    using E = Vendrel::AI::ZombiesManger::ZombiesStart;
    static constexpr EnumName<E> names[] = {{"Idle", E::Idle}, {"Jump", E::Jump}, {"UnderGround", E::UnderGround}};
};
