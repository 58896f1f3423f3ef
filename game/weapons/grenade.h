#pragma once
// A thrown grenade: `waitTime` seconds after it is created it leaves a copy of
// `explosion` where it lies and is gone. "Damage" messages wear down its
// `hitpoints`, which nothing reads.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class grenade : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    void Damage(float amount);

    engine::Ref<engine::GameObject> explosion;  // template with the blast
    float waitTime = 2.0f;                      // seconds from creation to the blast
    float hitpoints = 50.0f;

private:
    void Explode();
};
