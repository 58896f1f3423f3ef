/*
 * Leads the player through a list of shop steps and remembers in the preferences once it is
 * finished. Start publishes the instance and opens the first step if the unlock mission matches;
 * each fitting StepComplete call then moves on by one. stepIndex counts the steps opened so far,
 * so the current one sits at stepIndex - 1.
 */
#include "game/missions/WeaponPurchaseTutorial.h"

#include "engine/core/Api.h"
#include "game/data/Generic.h"
#include "game/meta/InventoryStore.h"
#include "game/meta/ItemGroupHandler.h"

namespace Vendrel {

namespace {

constexpr const char* kKey = "WeaponTutorial";

}  // namespace

void WeaponPurchaseTutorial::PurchaseStep::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("type", type);
    r.Field("active", active);
    r.Field("hide", hide);
}

void WeaponPurchaseTutorial::TutorialUI::Reflect(engine::Reflector& r) {
    r.Field("ivStore", ivStore);
    r.Field("groupHandlerIndex", groupHandlerIndex);
    r.Field("ItemIndex", ItemIndex);
    r.Field("mission", mission);
    r.Field("purchaseSteps", purchaseSteps);
    r.Field("Masks", Masks);
}

void WeaponPurchaseTutorial::Reflect(engine::Reflector& r) { r.Field("tutorialUI", tutorialUI); }

// A key that was never stored reads as 0, which means not finished.
int WeaponPurchaseTutorial::IsTutorial() { return engine::Prefs().GetInt(kKey, 0); }
void WeaponPurchaseTutorial::IsTutorial(int value) { engine::Prefs().SetInt(kKey, value); }

void WeaponPurchaseTutorial::Start() {
    IsCompleted = IsTutorial() != 0;
    if (IsCompleted) return;
    instance_ = this;
    StartTutorial();
}

void WeaponPurchaseTutorial::OnDestroy() {
    // Only the published object clears the pointer, so destroying another copy leaves it intact.
    if (instance_.Get() == this) instance_ = nullptr;
}

void WeaponPurchaseTutorial::StartTutorial() {
    const Generic* generic = Generic::Instance();
    if (!generic || generic->GetUnlockMission() != tutorialUI.mission) return;
    if (Store::InventoryStore* store = tutorialUI.ivStore.Get()) {
        const int tab = tutorialUI.groupHandlerIndex;
        if (tab >= 0 && tab < int(store->itemGroupHandlers.size()) && store->itemGroupHandlers[std::size_t(tab)]) {
            store->SelectIndex = tab;
            store->itemGroupHandlers[std::size_t(tab)]->itemIndex = tutorialUI.ItemIndex;
        } else {
            // A wrong tab is logged but does not stop the tutorial; the steps below still run.
            engine::Log().Error("WeaponPurchaseTutorial: the store has no tab {}", tab);
        }
    }
    // NextStep indexes the list without a check, so an empty one must stop here.
    if (tutorialUI.purchaseSteps.empty()) return;
    NextStep();
    ShowMasks(true);
}

void WeaponPurchaseTutorial::NextStep() {
    const PurchaseStep& step = tutorialUI.purchaseSteps[std::size_t(stepIndex)];
    ++stepIndex;
    // Hiding comes first, so an object named in both fields ends up visible.
    engine::SetActive(step.hide, false);
    engine::SetActive(step.active, true);
}

const WeaponPurchaseTutorial::PurchaseStep* WeaponPurchaseTutorial::CurrentStep() const {
    // With three steps, valid values are 1 to 3; 0 means no step has been opened.
    if (stepIndex < 1 || stepIndex > int(tutorialUI.purchaseSteps.size())) return nullptr;
    return &tutorialUI.purchaseSteps[std::size_t(stepIndex - 1)];
}

void WeaponPurchaseTutorial::StepComplete(StepType typ) {
    const PurchaseStep* step = CurrentStep();
    // Reports for a step other than the current one are ignored, so actions done out of order do
    // not advance it.
    if (IsCompleted || !step || step->type != typ) return;
    engine::SetActive(step->active, false);
    if (stepIndex < int(tutorialUI.purchaseSteps.size())) {
        NextStep();
        return;
    }
    ShowMasks(false);
    // Stored only after the last step, so a tutorial left midway starts again from the first.
    IsTutorial(1);
    IsCompleted = true;
    instance_ = nullptr;
}

void WeaponPurchaseTutorial::ShowMasks(bool shown) {
    for (const auto& mask : tutorialUI.Masks) engine::SetActive(mask, shown);
}

}  // namespace Vendrel
