/*
 * Switches a calendar day between its three looks and hands a tap on the ready day up to the
 * screen, which decides whether it pays.
 */
#include "game/meta/DailyBonusReward.h"

#include "engine/ui/Button.h"
#include "game/meta/DailyBonusUiController.h"

namespace Vendrel {

void DailyBonusReward::Reflect(engine::Reflector& r) {
    r.Field("rewardType", rewardType);
    r.Field("locked", locked);
    r.Field("unlocked", unlocked);
    r.Field("selected", selected);
    r.Field("rewardIndex", rewardIndex);
    r.Method("OnItemClick", &DailyBonusReward::OnItemClick);
}

void DailyBonusReward::Show(bool isLocked, bool isUnlocked, bool isSelected) {
    if (locked) locked->SetActive(isLocked);
    if (unlocked) unlocked->SetActive(isUnlocked);
    if (selected) selected->SetActive(isSelected);
}

void DailyBonusReward::Locked() { Show(true, false, false); }

void DailyBonusReward::Unlocked() {
    Show(false, true, false);
    if (auto* button = GetComponent<engine::Button>()) button->OnClick().RemoveAllListeners();
}

void DailyBonusReward::Selected() {
    Show(false, false, true);
    if (auto* button = GetComponent<engine::Button>()) {
        // Cleared before adding, so a day lit twice still answers one tap with one call.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(this, &DailyBonusReward::OnItemClick);
    }
}

// The card must sit under the screen's object: the screen is looked up among its parents, and
// without one the tap does nothing.
void DailyBonusReward::OnItemClick() {
    if (auto* screen = gameObject()->GetComponentInParent<DailyBonusUiController>())
        screen->RewardCollected_Day(rewardIndex);
}

}  // namespace Vendrel
