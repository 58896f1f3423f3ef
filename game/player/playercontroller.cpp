#include "game/player/playercontroller.h"

#include "game/missions/GameController.h"

void playercontroller::Awake() {
    if (Vendrel::GameController* gc = Vendrel::GameController::Instance()) gc->playerController = this;
}

void playercontroller::Reflect(engine::Reflector& r) {
    r.Field("damageType", damageType);
    r.Field("hitpoints", hitpoints);
}

void playercontroller::MoveAgent(engine::Transform* target) { targetTransform = target; }
