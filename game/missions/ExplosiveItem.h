#pragma once
// An explosive prop (a barrel) with hit points of its own. Shots, melee hits
// and other blasts lower them; the hit that takes them to 0 sets off one
// blast: the effect, the "explosion" banner, BlastArea over `effectRange`
// (which sets off other props in range, so blasts chain), a kick to the prop
// itself, then the prop is destroyed or left as a wreck.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace Vendrel {

class ExplosiveItem : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;

    // Answers the "Damage" message too; once blasting, later hits change nothing.
    void Damage(float Value);

    int effectMask = -1;
    engine::Ref<engine::GameObject> blastEffect;
    engine::Ref<engine::GameObject> itemEffect;  // the wreck, shown when the prop stays
    float effectRange = 10.0f;
    float damage = 500.0f;
    float effectForce = 10.0f;
    bool IsDestory = false;
    float tempValue = 0.0f;
    float power = 100.0f;

private:
    engine::Routine Blast();
};

}  // namespace Vendrel
