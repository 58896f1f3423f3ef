/*
 * Each time an entry is enabled it works out its own lock from the highest unlocked mission
 * number, and a click hands the entry itself to the mission screen, which fills the panel from it
 * and decides about selection.
 */
#include "game/menu/MissionDetail.h"

#include "engine/ui/Button.h"
#include "game/data/Generic.h"
#include "game/menu/MissionSelection.h"

void MissionDetail::Reflect(engine::Reflector& r) {
    r.Field("mission", mission);
    r.Field("filler", filler);
    r.Field("fillSpeed", fillSpeed);
    r.Method("OnClick", &MissionDetail::OnClick);
}

void MissionDetail::OnEnable() {
    // Without Generic the unlocked number counts as 1, so mission 1 stays open and mission 2 is
    // locked.
    mission.IsUnLocked = (Generic::Instance() ? Generic::Instance()->GetUnlockMission() : 1) >= mission.No;
    ShowLock();
}

void MissionDetail::ShowLock() {
    if (transform()->ChildCount() < 2) return;
    if (engine::Transform* lock = transform()->GetChild(1)) lock->gameObject()->SetActive(!mission.IsUnLocked);
    if (auto* button = GetComponent<engine::Button>()) button->Interactable(mission.IsUnLocked);
}

void MissionDetail::OnClick() {
    if (auto* screen = Vendrel::MissionSelection::Instance()) screen->ShowDetail(*this);
}
