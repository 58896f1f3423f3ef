/*
 * Runs the store screen as one switchboard: enabling it resets the panels, reopens the last tab
 * and refreshes the balance, and disabling it hides the tabs and preview models. SelectIndex
 * remembers the open tab across both, and IsStart forces that tab to be shown again. The tabs
 * reach back in through UpdateCash and ShowNoCashPanel after a purchase or a refusal. Purchases
 * themselves happen in the tab handlers, which read the inventory reference set up in Awake.
 */
#include "game/meta/InventoryStore.h"

#include <fmt/format.h>

#include "engine/core/Api.h"
#include "game/data/Generic.h"
#include "game/menu/MainMenuController.h"
#include "game/meta/ItemGroupHandler.h"
#include "game/meta/ItemModels.h"
#include "game/missions/WeaponPurchaseTutorial.h"

namespace Vendrel::Store {

// The object is searched for when nothing is cached yet; Awake fills the same cache, and
// ResetStatics empties it so that a later call searches again.
InventoryStore* InventoryStore::Instance() {
    if (!instance_) instance_ = engine::FindObjectOfType<InventoryStore>(true);
    return instance_.Get();
}

void InventoryStore::ResetStatics() { instance_ = nullptr; }

void InventoryStore::Reflect(engine::Reflector& r) {
    r.Field("PlayButton", PlayButton);
    r.Field("totalCash", totalCash);
    r.Field("noCashPanel", noCashPanel);
    r.Field("itemModels", itemModels);
    r.Field("normalColor", normalColor);
    r.Field("selectedColor", selectedColor);
    r.Field("itemGroupHandlers", itemGroupHandlers);
    r.Field("SelectIndex", SelectIndex);
    r.Field("listOfGroupButtons", listOfGroupButtons);
    r.Method("OpenWeaponPanel", &InventoryStore::OpenWeaponPanel);
    r.Method("OnPlayButtonClick", &InventoryStore::OnPlayButtonClick);
    r.Method("Open", &InventoryStore::Open);
    r.Method("Close", &InventoryStore::Close);
}

void InventoryStore::Awake() {
    if (!instance_) instance_ = this;
    // An inventory that is already set is kept. The tab handlers build their cards from it and
    // build nothing while it is null.
    if (!inventory)
        if (Generic* wallet = Generic::Instance()) inventory = wallet->ivDetail;
    if (PlayButton) PlayButton->OnClick().AddListener(this, &InventoryStore::OnPlayButtonClick);
}

void InventoryStore::OnEnable() {
    if (noCashPanel) noCashPanel->SetActive(false);
    engine::PrefStore& prefs = engine::Prefs();
    if (!prefs.HasKey("FirstTime")) prefs.SetInt("FirstTime", 0);
    ShowItemModels(true);
    // OnDisable has hidden the tabs but left SelectIndex alone, so without this flag
    // OpenWeaponPanel would see the same index and return with no tab showing.
    IsStart = true;
    OpenWeaponPanel(SelectIndex);
    UpdateCash();
}

void InventoryStore::OnDisable() {
    for (const auto& tab : itemGroupHandlers)
        if (tab) tab->gameObject()->SetActive(false);
    ShowItemModels(false);
}

void InventoryStore::UpdateCash() {
    if (Generic* wallet = Generic::Instance(); wallet && totalCash) totalCash->Value(fmt::format("{:02}", wallet->Cash()));
}

void InventoryStore::OpenWeaponPanel(int index) {
    if (index == SelectIndex && !IsStart) return;
    // A bad index returns before IsStart or SelectIndex changes, so the open tab stays as it is.
    if (index < 0 || index >= int(itemGroupHandlers.size())) return;
    IsStart = false;
    if (SelectIndex >= 0 && SelectIndex < int(itemGroupHandlers.size()) && itemGroupHandlers[SelectIndex])
        itemGroupHandlers[SelectIndex]->gameObject()->SetActive(false);
    if (itemGroupHandlers[index]) itemGroupHandlers[index]->gameObject()->SetActive(true);
    SelectIndex = index;
    // There may be fewer buttons than tabs; a tab without a button still opens, and the colours
    // stay as they were.
    if (SelectIndex < int(listOfGroupButtons.size())) {
        for (const auto& button : listOfGroupButtons)
            if (button) button->Color(normalColor);
        if (listOfGroupButtons[SelectIndex]) listOfGroupButtons[SelectIndex]->Color(selectedColor);
    }
}

void InventoryStore::OnPlayButtonClick() {
    if (WeaponPurchaseTutorial* tutorial = WeaponPurchaseTutorial::Instance())
        tutorial->StepComplete(WeaponPurchaseTutorial::StepType::Play);
    // The main menu opens the mission flow.
    if (MainMenuController* menu = MainMenuController::Instance()) menu->gameObject()->SendMessage("OnMissionButtonClick");
}

// OnEnable undoes both steps the next time the screen is shown.
void InventoryStore::ShowNoCashPanel() {
    if (noCashPanel) noCashPanel->SetActive(true);
    ShowItemModels(false);
}

void InventoryStore::ShowItemModels(bool shown) {
    if (itemModels) itemModels->gameObject()->SetActive(shown);
}

}  // namespace Vendrel::Store
