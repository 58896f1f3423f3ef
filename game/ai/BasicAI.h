#pragma once
// The hostile dogs' brain. So far only what the mission run hands it: the data
// of its placeholder.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"

namespace Vendrel {
struct ShadowEnemyDog;
}

namespace Vendrel::AI {

class BasicAI : public engine::Component {
public:
    // Movement style.
    enum class AIType : int { Smiple = 0, Hide = 1, Injured = 2, Run = 3, RunFast = 4, Jump = 5 };

    void Reflect(engine::Reflector& r) override;

    // Takes the placeholder's data (ShadowEnemy::Dog).
    void SetBossData(const ShadowEnemyDog& dog);

    AIType Type = AIType::Smiple;
    bool IsAlert = false;  // hunts when set
    float health = 100.0f;
    float Damage = 20.0f;  // of one bite

private:
    float startDelay = 0.0f;  // seconds between becoming alert and the chase
};

}  // namespace Vendrel::AI

template <>
struct engine::EnumNames<Vendrel::AI::BasicAI::AIType> {
    using E = Vendrel::AI::BasicAI::AIType;
    static constexpr EnumName<E> names[] = {{"Smiple", E::Smiple}, {"Hide", E::Hide},       {"Injured", E::Injured},
                                            {"Run", E::Run},       {"RunFast", E::RunFast}, {"Jump", E::Jump}};
};
