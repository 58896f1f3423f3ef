#pragma once
// A grenade lying in the level: the player walking into it carries one more.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class weaponselector;

class grenadepickup : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::GameObject> player;

private:
    engine::Ref<weaponselector> selector_;
};
