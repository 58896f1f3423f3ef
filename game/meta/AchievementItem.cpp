/*
 * Fills one row from an entry of the manager's achievement list, which it addresses by index and
 * looks up anew on every use. SetData stores the index and Set draws the row. A collect click goes
 * to the manager first, and only if that succeeds is the row redrawn and the experience passed to
 * the menu.
 */
#include "game/meta/AchievementItem.h"

#include <fmt/format.h>

#include "game/data/XPs.h"
#include "game/menu/MainMenuController.h"
#include "game/meta/AchievementsManager.h"

namespace Vendrel::Achievements {

void AchievementItem::Reflect(engine::Reflector& r) {
    r.Field("title", title);
    r.Field("description", description);
    r.Field("count", count);
    r.Field("reward", reward);
    r.Field("filler", filler);
    r.Field("icon", icon);
    r.Field("rewardButton", rewardButton);
    r.Field("collectedObject", collectedObject);
    r.Field("progressObject", progressObject);
    r.Method("OnRewardCollectButton", &AchievementItem::OnRewardCollectButton);
}

ItemData* AchievementItem::Data() const {
    AchievementsManager* manager = AchievementsManager::Instance();
    // index_ is -1 until SetData has run, so a row enabled before that draws nothing.
    if (index_ < 0 || !manager || !manager->data) return nullptr;
    auto& list = manager->data->gameAchievements;
    return std::size_t(index_) < list.size() ? &list[std::size_t(index_)] : nullptr;
}

void AchievementItem::SetData(std::size_t index) {
    index_ = std::ptrdiff_t(index);
    Set();
}

void AchievementItem::Set() {
    const ItemData* d = Data();
    if (!d) return;
    const ItemValue& v = d->values;
    if (title) title->Value(d->Title);
    if (description) description->Value(d->description);
    if (count) count->Value(fmt::format("{:02} / {:02}", v.current, d->max));
    // 3 of 12 fills a quarter; a max of 0 shows a full bar instead of dividing by zero.
    if (filler) filler->FillAmount(d->max > 0 ? float(v.current) / float(d->max) : 1.0f);
    if (reward) reward->Value(fmt::format("{:02}", d->valueOfReward));
    if (icon) icon->Sprite(d->icon.Get());
    const bool completed = v.isCompleted;
    // At most one of the three shows: progress until completed, then the button, then the
    // collected mark.
    if (rewardButton) rewardButton->SetActive(completed && !v.isRewadCollect);
    if (collectedObject) collectedObject->SetActive(completed && v.isRewadCollect);
    if (progressObject) progressObject->SetActive(!completed);
}

void AchievementItem::OnRewardCollectButton() {
    AchievementsManager* manager = AchievementsManager::Instance();
    const ItemData* d = Data();
    // Collect refuses a reward already taken, so a second click adds no experience.
    if (!d || !manager || !manager->Collect(std::size_t(index_))) return;
    Set();
    if (MainMenuController* menu = MainMenuController::Instance(); menu && menu->xps)
        menu->xps->UpdateXps(d->valueOfReward);
}

}  // namespace Vendrel::Achievements
