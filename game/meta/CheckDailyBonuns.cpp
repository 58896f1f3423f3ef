/*
 * Decides at menu start whether a login day is due, and pays it at most once. CheckBonus sets due_
 * and schedules the popup and the highlight; ShowRewardButton then sets offered_, without which
 * RewardCollected pays nothing. The two flags describe the current menu run, while the collection
 * time and the position in the cycle live in the preferences.
 */
#include "game/meta/CheckDailyBonuns.h"

#include "engine/core/Api.h"
#include "game/menu/MainMenuController.h"
#include "game/meta/DailyBonusUiController.h"
#include "game/meta/RewardGrant.h"

namespace Vendrel {

namespace {
constexpr int kDays = 7;

void Grant(DailyBonusReward::RewardType reward) {
    using R = DailyBonusReward::RewardType;
    using I = Enum::InventoryType;
    // Grenades and health add an amount, weapons are marked as purchased. Reward and inventory
    // names differ in places: Pistol gives Pistol2 and Rifle gives SMG.
    switch (reward) {
        case R::Grenade: Rewards::AddAmount(I::Grenade, 3); break;
        case R::Pistol: Rewards::MarkPurchased(I::Pistol2); break;
        case R::Health: Rewards::AddAmount(I::Health, 100); break;
        case R::Shotgun: Rewards::MarkPurchased(I::Shotgun); break;
        case R::Rifle: Rewards::MarkPurchased(I::SMG); break;
        case R::Sniper: Rewards::MarkPurchased(I::Sniper); break;
    }
}
}  // namespace

void CheckDailyBonuns::Reflect(engine::Reflector& r) {
    r.Field("DailyBonus", DailyBonus);
    r.Field("refDailyBonusUIController", refDailyBonusUIController);
    r.Method("ShowDailyBonusPopUp", &CheckDailyBonuns::ShowDailyBonusPopUp);
    r.Method("ShowRewardButton", &CheckDailyBonuns::ShowRewardButton);
    r.Method("ResetTime", &CheckDailyBonuns::ResetTime);
}

void CheckDailyBonuns::Awake() {
    if (refDailyBonusUIController) refDailyBonusUIController->refCheckDailyBonus = this;
}

// More than a query: on a first run or an unreadable time it also stores the current time.
bool CheckDailyBonuns::Due() {
    engine::PrefStore& prefs = engine::Prefs();
    const engine::DateTime now = engine::Rt().GetClock().Now();
    if (!prefs.HasKey("HasLogin")) {
        // Nothing collected yet: due at every start, from now.
        ResetTime();
        return true;
    }
    const auto last = engine::DateTime::Parse(prefs.GetString("LoginDayTime"));
    if (!last) {
        // An unreadable time would never come due again: offer the day and
        // start the count afresh.
        engine::Log().Warning("LoginDayTime unreadable; the daily bonus is offered");
        ResetTime();
        return true;
    }
    // Negative when the clock was set back: not due.
    return now - *last > engine::TimeSpan::FromHours(24);
}

void CheckDailyBonuns::CheckBonus() {
    due_ = Due();
    offered_ = false;
    if (!due_) return;
    // The popup comes first because ShowRewardButton lights the day only if the screen is already
    // open.
    Invoke(&CheckDailyBonuns::ShowDailyBonusPopUp, 1.0f);
    Invoke(&CheckDailyBonuns::ShowRewardButton, 2.0f);
}

void CheckDailyBonuns::ShowDailyBonusPopUp() {
    MainMenuController* menu = MainMenuController::Instance();
    // A mission already loading keeps its loading screen.
    if (!menu || menu->CurrentIndex() == menu->screenIndex.loading) return;
    menu->OnDailyBonusButtonClick();
}

void CheckDailyBonuns::ShowRewardButton() {
    if (!due_) return;
    offered_ = true;
    // Not open (the player went elsewhere): it lights up when opened.
    if (refDailyBonusUIController && DailyBonus && DailyBonus->ActiveInHierarchy())
        refDailyBonusUIController->ActiveRewardImage();
}

// Days collected in the current cycle; RewardCollected wraps it, so it stores 0 to 6.
int CheckDailyBonuns::CurrentGiftStatus() const { return engine::Prefs().GetInt("CurrentGiftCollected", 0); }

bool CheckDailyBonuns::RewardCollected(DailyBonusReward::RewardType reward) {
    if (!offered_) return false;
    // Both flags drop before anything is paid, so a second call in this run returns false.
    offered_ = false;
    due_ = false;
    engine::PrefStore& prefs = engine::Prefs();
    // Lives until the function returns, so the preference writes below, including the one in
    // ResetTime, fall within it.
    engine::PrefStore::Transaction collection(prefs);
    // Due only asks whether this key exists, so the value 0 does not matter.
    prefs.SetInt("HasLogin", 0);
    const int collected = CurrentGiftStatus();
    // After the sixth day 5 becomes 6; after the seventh 6 + 1 reaches kDays and the cycle returns
    // to 0.
    prefs.SetInt("CurrentGiftCollected", collected + 1 >= kDays ? 0 : collected + 1);
    Grant(reward);
    // The next 24 hours count from this collection, not from when the day came due.
    ResetTime();
    return true;
}

void CheckDailyBonuns::ResetTime() {
    engine::Prefs().SetString("LoginDayTime", engine::Rt().GetClock().Now().ToString());
}

}  // namespace Vendrel
