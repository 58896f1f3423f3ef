/*
 * Decides whether the free spin is available by comparing the clock with a stored start time, and
 * moves to the next spin day when the spin is used. Day number, claim marks and start time live in
 * the preferences; the fields are the copy the spin screen reads. Awake has to run before that
 * copy means anything.
 */
#include "game/meta/DailySpinManager.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Api.h"
#include "engine/math/Math.h"

namespace Vendrel {

namespace {
std::string ClaimKey(int day) { return "DailyLoginDay" + std::to_string(day) + "isClaimed"; }

std::string Stamp(engine::DateTime time) { return std::to_string(time.Ticks()); }

// Accepts only text that is a number to its last character and a date in range; "12x" or an empty
// string gives nothing.
std::optional<engine::DateTime> ReadStamp(const std::string& text) {
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    try {
        return engine::DateTime(ticks);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}
}  // namespace

void DailySpinManager::Awake() {
    engine::PrefStore& prefs = engine::Prefs();
    currentDate = engine::Rt().GetClock().Now();
    currentDay = prefs.GetInt("DailyLoginDay", 1);
    isClaimed = prefs.GetInt(ClaimKey(currentDay), 0) != 0;
    if (prefs.GetInt("DailyLoginStarted", 0) == 0) {
        // The start time and the flag land together, so the flag never stands without a time to
        // measure from.
        engine::PrefStore::Transaction start(prefs);
        prefs.SetString("DailyLoginTime", Stamp(currentDate));
        prefs.SetInt("DailyLoginStarted", 1);
        isSpinAvailable = true;
        return;
    }
    // A time that cannot be read would hold the spin back for good: count a day as passed.
    const std::optional<engine::DateTime> stored = ReadStamp(prefs.GetString("DailyLoginTime"));
    oldDate = stored.value_or(currentDate - engine::TimeSpan::FromDays(1));
    difference = currentDate - oldDate;
    // A spin used at 10:00 is refused at 09:00 the next day (23 hours) and available from 10:00
    // on, as exactly one day no longer counts as less.
    if (difference < engine::TimeSpan::FromDays(1)) {
        // Within the day (or the clock went back): only the first day's spin,
        // if still unused, waits for the player.
        isSpinAvailable = currentDay == 1 && !isClaimed;
    } else if (isClaimed) {
        isSpinAvailable = false;
        UpdateNextDay();
    } else {
        isSpinAvailable = true;
    }
}

void DailySpinManager::consumeTodaysBonus() {
    engine::Prefs().SetInt(ClaimKey(currentDay), 1);
    isClaimed = true;
    isSpinAvailable = false;
}

void DailySpinManager::UpdateNextDay() {
    engine::PrefStore& prefs = engine::Prefs();
    engine::PrefStore::Transaction day(prefs);
    // Must come before the day moves on, since the claim key is built from currentDay: on day 3 it
    // marks day 3, then 4 is stored.
    consumeTodaysBonus();
    currentDay = engine::SaturatingAdd(currentDay, 1);
    prefs.SetInt("DailyLoginDay", currentDay);
    prefs.SetString("DailyLoginTime", Stamp(engine::Rt().GetClock().Now()));
}

}  // namespace Vendrel
