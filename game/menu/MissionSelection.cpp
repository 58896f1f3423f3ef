/*
 * Keeps two positions in one mission list: missionIndex is the entry in the panel, currentIndex
 * the last unlocked entry shown. Start sets the locks and picks the first entry; after that list
 * clicks, Next and Back all pass through ShowDetail, which moves missionIndex every time and
 * currentIndex only for an unlocked mission. LoadGamePlay goes on to the menu controller only
 * while both agree, so the mission started is the one the player sees.
 */
#include "game/menu/MissionSelection.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Api.h"
#include "engine/tween/Tween.h"
#include "game/data/Generic.h"
#include "game/menu/MainMenuController.h"

namespace Vendrel {

namespace {
int Unlocked() {
    const Generic* generic = Generic::Instance();
    return generic ? generic->GetUnlockMission() : 1;
}
GameData* Data() {
    Generic* generic = Generic::Instance();
    return generic ? generic->gameData.Get() : nullptr;
}
void Scale(MissionDetail& entry, engine::Vec2 s) { entry.transform()->LocalScale({s.x, s.y, 0.0f}); }
}  // namespace

MissionSelection* MissionSelection::Instance() {
    // The search runs only while no instance is known, so callers may ask before Awake has
    // registered this one.
    if (!instance_) instance_ = engine::FindObjectOfType<MissionSelection>(true);
    return instance_.Get();
}

void MissionSelection::Reflect(engine::Reflector& r) {
    r.Field("scale", scale);
    r.Field("originalScale", originalScale);
    r.Field("missions", missions);
    r.Field("next", next);
    r.Field("back", back);
    r.Field("tweenPosition", tweenPosition);
    r.Field("tweenOffset", tweenOffset);
    r.Field("titleText", titleText);
    r.Field("noText", noText);
    r.Field("detailText", detailText);
    r.Field("cashText", cashText);
    r.Field("xpText", xpText);
    r.Field("enemyText", enemyText);
    r.Field("gunText", gunText);
    r.Field("timeText", timeText);
    r.Field("playButton", playButton);
    r.Field("lockButton", lockButton);
    r.Field("largeIcon", largeIcon);
    r.Method("OnNextButtonClick", &MissionSelection::OnNextButtonClick);
    r.Method("OnBackButtonClick", &MissionSelection::OnBackButtonClick);
    r.Method("OnMissionClick", &MissionSelection::OnMissionClick);
    r.Method("LoadGamePlay", &MissionSelection::LoadGamePlay);
}

void MissionSelection::Awake() {
    instance_ = this;
    if (next) next->OnClick().AddListener(this, &MissionSelection::OnNextButtonClick);
    if (back) back->OnClick().AddListener(this, &MissionSelection::OnBackButtonClick);
}

void MissionSelection::OnDestroy() {
    // A newer screen may have taken the slot in its Awake; the old one must not clear it.
    if (instance_.Get() == this) instance_ = nullptr;
}

void MissionSelection::Start() {
    // Empty slots go first, because the loops below and Next and Back dereference entries without
    // a check.
    std::erase_if(missions, [](const engine::Ref<MissionDetail>& m) { return !m; });
    if (missions.empty()) return;
    const int count = int(missions.size());
    // Kept within 1 and the list size, so unlocked - 1 is a valid index: with 10 missions, a
    // stored 0 becomes 1 and a stored 12 becomes 10.
    const int unlocked = std::clamp(Unlocked(), 1, count);
    for (const auto& entry : missions) {
        entry->mission.IsUnLocked = unlocked >= entry->mission.No;
        entry->ShowLock();
    }
    // A stored position beyond the list or the unlocked missions falls back
    // to the newest one that can be played.
    currentIndex = std::clamp(engine::Prefs().GetInt("current Level", 0), 0, unlocked - 1);
    previousIndex = currentIndex;
    // All entries shrink to the normal size before ShowDetail enlarges the selected one.
    for (const auto& entry : missions) Scale(*entry, originalScale);
    ShowDetail(*missions[std::size_t(currentIndex)]);
}

std::string MissionSelection::TimeText(double seconds) {
    // Fractions are dropped and negative times count as 0. 300.0 gives "05:00"; 3725 gives 3725 /
    // 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so "01:02:05".
    const long total = std::max(0L, long(seconds));
    if (total >= 3600) return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
    return fmt::format("{:02}:{:02}", total / 60, total % 60);
}

void MissionSelection::ShowDetail(MissionDetail& detail) {
    const MissionDetail::Mission& m = detail.mission;
    const int count = int(missions.size());
    // The position comes from the mission number, not from a search: No 3 is index 2. The list
    // therefore has to be ordered by No without gaps, or Next and Back would step from the wrong
    // place. Numbers outside the list are clamped to its ends.
    const int index = std::clamp(m.No - 1, 0, std::max(0, count - 1));
    missionIndex = index;
    engine::SetText(titleText, m.Title);
    engine::SetText(noText, fmt::format("{:02}", m.No));
    engine::SetText(detailText, m.Detail);
    engine::SetText(cashText, std::to_string(m.Cash));
    engine::SetText(xpText, std::to_string(m.Xp));
    engine::SetText(enemyText, std::to_string(m.Enemy));
    engine::SetText(gunText, engine::EnumToString(m.Gun));
    engine::SetText(timeText, TimeText(m.Time));
    if (playButton) playButton->gameObject()->SetActive(m.IsUnLocked);
    if (lockButton) lockButton->gameObject()->SetActive(!m.IsUnLocked);
    if (largeIcon && m.Icon) largeIcon->Sprite(m.Icon.Get());
    // A locked mission ends here: the panel shows it, while currentIndex, the enlarged entry and
    // the mission in GameData stay with the last unlocked one.
    if (!m.IsUnLocked) return;
    previousIndex = currentIndex;
    currentIndex = index;
    // The old entry is reset before the new one is marked. When the same mission is shown again
    // both are one entry, and the reverse order would leave it small and unselected.
    if (previousIndex < count && missions[std::size_t(previousIndex)]) {
        missions[std::size_t(previousIndex)]->isSelected = false;
        Scale(*missions[std::size_t(previousIndex)], originalScale);
    }
    detail.isSelected = true;
    Scale(detail, scale);
    if (GameData* data = Data()) data->SelectedMission(m);
}

bool MissionSelection::CanPlay() const {
    // With mission 3 selected and locked mission 4 in the panel, missionIndex is 3 and
    // currentIndex is 2, so the answer is no. The range check also covers an empty list.
    if (missionIndex < 0 || missionIndex >= int(missions.size())) return false;
    const auto& shown = missions[std::size_t(missionIndex)];
    return shown && shown->mission.IsUnLocked && missionIndex == currentIndex;
}

void MissionSelection::Slide(float sign) {
    if (!largeIcon) return;
    engine::Transform& icon = *largeIcon->transform();
    // The icon starts beside its resting place, to the right for Next and to the left for Back,
    // and glides home. The start is computed from tweenPosition, not from where the icon is now,
    // so quick clicks do not add up offsets.
    icon.LocalPosition(tweenPosition + sign * tweenOffset * engine::kRight);
    engine::Tween::MoveLocal(icon, tweenPosition, 0.3f).SetEase(engine::Ease::Linear);
}

void MissionSelection::OnNextButtonClick() {
    // Browsing stops at the last entry instead of wrapping round; an empty list returns here too,
    // as 0 + 1 >= 0.
    if (missionIndex + 1 >= int(missions.size())) return;
    Slide(1.0f);
    ShowDetail(*missions[std::size_t(missionIndex + 1)]);
}

void MissionSelection::OnBackButtonClick() {
    if (missionIndex <= 0 || missions.empty()) return;
    Slide(-1.0f);
    ShowDetail(*missions[std::size_t(missionIndex - 1)]);
}

void MissionSelection::OnMissionClick() { LoadGamePlay(); }

void MissionSelection::LoadGamePlay() {
    // Checked here as well as by hiding the play button, since OnMissionClick and reflected calls
    // reach this method without that button.
    if (!CanPlay()) return;
    if (MainMenuController* menu = MainMenuController::Instance()) menu->OnLoadingButtonClick();
}

}  // namespace Vendrel
