#pragma once
// The player's weapons. So far only what the mission run calls; switching,
// cycling and the quick melee action are not built yet and change nothing.
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

class weaponselector : public engine::Component {
public:
    // Registers itself in the game controller's input record.
    void Start() override;

    engine::Routine SwitchWeapn(int id);

    bool hideweapons = false;  // put the weapon away; the player sets it while on a ladder
    void NextWeapon();
    void OnBatButtonClick();
};
