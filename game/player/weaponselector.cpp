#include "game/player/weaponselector.h"

#include "game/missions/GameController.h"

void weaponselector::Start() {
    if (Vendrel::GameController* gc = Vendrel::GameController::Instance()) gc->playerSettings->weaponSelector = this;
}

engine::Routine weaponselector::SwitchWeapn(int /*id*/) { co_return; }

void weaponselector::NextWeapon() {}

void weaponselector::OnBatButtonClick() {}
