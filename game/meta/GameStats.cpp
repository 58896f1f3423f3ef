/*
 * Builds the statistics screen once, a row for each record of the game data, and refreshes those
 * rows whenever the screen opens. Rows and records are tied by position alone.
 */
#include "game/meta/GameStats.h"

#include "engine/core/Api.h"
#include "game/data/Generic.h"
#include "game/menu/MainMenuController.h"
#include "game/meta/ItemStats.h"

namespace Vendrel::Statistics {

void GameStats::Reflect(engine::Reflector& r) {
    r.Field("itemTemplate", itemTemplate);
    r.Field("uiGroup", uiGroup);
    r.Method("OnBackButtonClick", &GameStats::OnBackButtonClick);
}

void GameStats::Start() {
    if (Generic* generic = Generic::Instance()) gameData = generic->gameData;
    CreateItem();
}

// The totals grow while the menu lives (a run ends in another scene, but the
// screen may be opened again): rows reread them every time it opens.
void GameStats::OnEnable() {
    // Nothing happens until Start has found the game data; the first fill is then done by
    // CreateItem.
    if (!uiGroup || !gameData) return;
    // Child i shows record i, so the rows must keep their creation order: another child placed
    // ahead of them would shift the totals. Surplus children are skipped.
    for (int i = 0; i < uiGroup->ChildCount(); ++i)
        if (auto* row = uiGroup->GetChild(i)->gameObject()->GetComponent<ItemStats>();
            row && std::size_t(i) < gameData->gameStats.size()) {
            gameData->gameStats[std::size_t(i)].SetValue();
            row->SetData(gameData->gameStats[std::size_t(i)]);
        }
}

void GameStats::CreateItem() {
    if (!gameData || !itemTemplate || !uiGroup) return;
    for (StatsData& stat : gameData->gameStats) {
        engine::GameObject* row = engine::Instantiate(*itemTemplate, uiGroup.Get());
        row->Name(stat.Title);
        // Refreshed before the row reads it, and through a reference, so the record itself is
        // updated.
        stat.SetValue();
        if (auto* item = row->GetComponent<ItemStats>()) item->SetData(stat);
        row->transform()->LocalScale(engine::Vec3(1.0f));
        row->SetActive(true);
    }
}

void GameStats::OnBackButtonClick() {
    if (MainMenuController* menu = MainMenuController::Instance()) menu->OnExitButtonClicked();
}

}  // namespace Vendrel::Statistics
