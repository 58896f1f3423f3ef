#pragma once
// Ammunition lying in the level: the player walking into it adds its rounds to
// one carried weapon's reserve.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class weaponselector;

class TriggerClip : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    int weaponNumber = 1;  // position in the selector's weapons
    int ammo = 30;
    engine::Ref<engine::GameObject> player;

private:
    engine::Ref<weaponselector> selector_;
};

// The selector of the player a pickup serves: on `player`, else on the object
// named "playerController".
[[nodiscard]] weaponselector* PickupSelector(const engine::GameObject* player);
