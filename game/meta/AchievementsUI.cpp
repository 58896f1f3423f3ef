/*
 * Builds the rows once from the manager's list and afterwards only draws the counters it is given.
 * Start clones the template for each achievement and ties the row to its index. The manager sends
 * the numbers for ShowCollected and ShowCompleted when ShowStartDetail attaches the screen and
 * again when a counter changes.
 */
#include "game/meta/AchievementsUI.h"

#include <fmt/format.h>

#include "engine/core/Api.h"
#include "game/menu/MainMenuController.h"
#include "game/meta/AchievementItem.h"
#include "game/meta/AchievementsManager.h"

namespace Vendrel::Achievements {

void AchievementsUI::Reflect(engine::Reflector& r) {
    r.Field("itemTemplate", itemTemplate);
    r.Field("uiGroup", uiGroup);
    r.Field("filler", filler);
    r.Field("ratioText", ratioText);
    r.Field("completedCounter", completedCounter);
    r.Field("counterText", counterText);
    r.Method("OnBackButtonClick", &AchievementsUI::OnBackButtonClick);
}

void AchievementsUI::Start() {
    AchievementsManager* manager = AchievementsManager::Instance();
    if (!manager || !manager->data || !itemTemplate || !uiGroup) return;
    auto& list = manager->data->gameAchievements;
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::GameObject* row = engine::Instantiate(*itemTemplate, uiGroup.Get());
        row->Name(list[i].Title);
        row->transform()->LocalScale(engine::Vec3(1.0f));
        // The index is set before the row is activated, so a row enabled by the next step already
        // draws its own achievement.
        if (auto* item = row->GetComponent<AchievementItem>()) item->SetData(i);
        row->SetActive(true);
    }
}

void AchievementsUI::ShowCollected(int no, int max) {
    // 3 of 12 gives 0.25; an empty list gives an empty bar instead of a division by zero.
    if (filler) filler->FillAmount(max > 0 ? float(no) / float(max) : 0.0f);
    if (ratioText) ratioText->Value(fmt::format("{:02} / {:02}", no, max));
}

void AchievementsUI::ShowCompleted(int no) {
    // Looked up on first need and kept, unless counterText was configured.
    if (!counterText && completedCounter) counterText = completedCounter->GetComponentInChildren<engine::Text>(true);
    if (counterText) counterText->Value(fmt::format("{:02}", no));
    // The badge disappears when no reward is waiting.
    if (completedCounter) completedCounter->SetActive(no > 0);
}

void AchievementsUI::OnBackButtonClick() {
    if (MainMenuController* menu = MainMenuController::Instance()) menu->OnExitButtonClicked();
}

}  // namespace Vendrel::Achievements
