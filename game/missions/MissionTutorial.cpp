#include "game/missions/MissionTutorial.h"

#include "game/missions/GameController.h"

namespace Vendrel {

void MissionTutorial::CompleteStep(StepType /*type*/) {}

void MissionTutorial::FireCompleted() {
    CompleteStep(StepType::Fire);
    if (GameController* gc = GameController::Instance()) gc->playerSettings->fire1 = false;
}

}  // namespace Vendrel
