#pragma once
// The daily spin's day: one free spin a day, available again one full day
// after the last free spin was used. Decided once, when the menu scene is
// made; paid spins do not touch it.
#include "engine/core/Component.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

namespace Vendrel {

class DailySpinManager : public engine::Component {
public:
    void Awake() override;

    // The day's free spin is used and the next spin day starts now. Call it
    // inside the transaction that pays the spin's prize.
    void UpdateNextDay();
    void consumeTodaysBonus();

    int currentDay = 1;
    bool isClaimed = false;
    bool isSpinAvailable = false;
    engine::DateTime currentDate;
    engine::DateTime oldDate;
    engine::TimeSpan difference;
};

}  // namespace Vendrel
