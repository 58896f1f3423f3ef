#pragma once
// The seven-day login bonus: a calendar day is offered when the menu starts
// more than 24 hours after the last collection (and on the very first run);
// the menu opens the daily-bonus screen a second after it starts and the day
// lights up a second later. The cycle rolls: the next day comes 24 hours
// after the last collection, not at midnight, and after the seventh day it
// starts again at the first.
//
// A collection is one preference commit: the item, the cycle position,
// "HasLogin" and the collection time land together or not at all. A clock
// set back never pays: the next day is due only 24 hours after the time of
// the last collection, whatever the clock did in between.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/meta/DailyBonusReward.h"

namespace Vendrel {

class DailyBonusUiController;

class CheckDailyBonuns : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    // Run once per menu start (the menu calls it in its start sequence):
    // when a day is due, schedules the screen after 1 s and the highlight after 2 s.
    void CheckBonus();
    void ShowDailyBonusPopUp();
    void ShowRewardButton();
    [[nodiscard]] int CurrentGiftStatus() const;
    // Pays the day that is on offer; false (and nothing paid) when none is.
    bool RewardCollected(DailyBonusReward::RewardType reward);
    void ResetTime();

    // A day has been highlighted in this menu run and is not collected yet.
    [[nodiscard]] bool Offered() const { return offered_; }

    engine::Ref<engine::GameObject> DailyBonus;
    engine::Ref<DailyBonusUiController> refDailyBonusUIController;

private:
    [[nodiscard]] bool Due();
    bool due_ = false;      // the start check found a day due
    bool offered_ = false;  // ... and its highlight has come up
};

}  // namespace Vendrel
