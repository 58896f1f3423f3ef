#include "game/menu/LevelBtnController.h"

#include <algorithm>

#include "engine/core/Api.h"
#include "engine/ui/Button.h"

namespace Vendrel {

void LevelBtnController::Reflect(engine::Reflector& r) {
    r.Field("levelNumber", levelNumber);
    r.Field("lockImage", lockImage);
}

void LevelBtnController::OnEnable() {
    // "UnlockedMission" counts unlocked missions (1 on a fresh install); the
    // missions before the newest unlocked one are the cleared ones.
    const int cleared = std::max(0, engine::Prefs().GetInt("UnlockedMission", 1) - 1);
    engine::Log().Info("TOTAL LEVEL CLEARED{}", cleared);
    auto* button = GetComponent<engine::Button>();
    if (cleared + 1 < levelNumber) {
        if (button) button->Interactable(false);
        if (lockImage) lockImage->SetActive(true);
    } else if (levelNumber == cleared + 1) {
        if (lockImage) lockImage->SetActive(false);
        if (button) button->Interactable(true);
        currentLevel = levelNumber;
    }
}

}  // namespace Vendrel
