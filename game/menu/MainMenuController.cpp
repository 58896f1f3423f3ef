#include "game/menu/MainMenuController.h"

#include "engine/core/Api.h"
#include "game/data/XPs.h"

namespace Vendrel {

MainMenuController* MainMenuController::Instance() {
    if (!instance_) instance_ = engine::FindObjectOfType<MainMenuController>();
    return instance_.Get();
}

}  // namespace Vendrel
