#pragma once
// The bosses. So far only what the mission run hands them: the data of their
// placeholder.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"

namespace Vendrel {
struct ShadowEnemyBoss;
}

namespace Vendrel::AI {

class BossManager : public engine::Component {
public:
    enum class BossType : int { AxeKing = 0, SuicideAttack = 1, Shooter = 2 };

    void Reflect(engine::Reflector& r) override;

    // Takes the placeholder's data (ShadowEnemy::Boss).
    void SetBossData(const ShadowEnemyBoss& temp);

    BossType bossType = BossType::AxeKing;
    bool IsAlert = false;  // hunts when set
    float health = 100.0f;

private:
    bool IsJump = false;         // enters with a leap
    float forwardLenght = 1.0f;  // leap length
    float jumpDelay = 2.0f;      // seconds before the leap
};

}  // namespace Vendrel::AI

template <>
struct engine::EnumNames<Vendrel::AI::BossManager::BossType> {
    using E = Vendrel::AI::BossManager::BossType;
    static constexpr EnumName<E> names[] = {
        {"AxeKing", E::AxeKing}, {"SuicideAttack", E::SuicideAttack}, {"Shooter", E::Shooter}};
};
