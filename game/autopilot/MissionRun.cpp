/*
 * Sets up one mission, lets a PlayerBrain play it frame by frame and turns the ending into a
 * RunResult. Prepare has to come first, because it applies the loadout and selects the mission
 * before the gameplay scene loads. Drive then runs before every frame: it creates the brain once a
 * GameController exists, keeps the round count up to date and looks for a result screen or the
 * time limit. Whichever it finds goes through Finish, which fills the result and sets done_, so
 * later calls to Drive return false at once.
 */
#include "game/autopilot/MissionRun.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/scenario/ScenarioRunner.h"
#include "game/GameTypes.h"
#include "game/autopilot/Loadouts.h"
#include "game/inventory/InventoryDetail.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionHandler.h"
#include "game/player/playercontroller.h"
#include "game/player/weaponselector.h"

namespace Vendrel::Autopilot {

namespace {

const char* NameOf(RunResult::Outcome o) {
    switch (o) {
        case RunResult::Outcome::Win:
            return "win";
        case RunResult::Outcome::Loss:
            return "loss";
        case RunResult::Outcome::Timeout:
            return "timeout";
    }
    return "timeout";
}

bool Shown(const char* path) {
    const engine::GameObject* o = engine::ScenarioRunner::FindByPath(path);
    return o && o->ActiveInHierarchy();
}

}  // namespace

std::string RunResult::Line() const {
    return fmt::format("outcome={} cleared={} time={:.1f} kills={}/{} headshots={} health={:.0f} rounds={}",
                       NameOf(outcome), cleared ? "yes" : "no", seconds, kills, enemies, headShots, health, rounds);
}

MissionRun::MissionRun(int mission, Skill skill, std::uint64_t seed, float timeLimitSeconds, std::FILE* trace)
    : mission_(mission), skill_(skill), seed_(seed), timeLimit_(timeLimitSeconds), trace_(trace) {}

bool MissionRun::Prepare(engine::Runtime& runtime, std::string& error) {
    auto& content = runtime.GetContent();
    auto* loadouts = content.AssetAs<Loadouts>("assets/Loadouts.json", &error);
    auto* inventory = content.AssetAs<Inventory::InventoryDetail>("assets/InventoryDetail.json", &error);
    if (!loadouts || !inventory) return false;
    const Loadouts::Mission* loadout = loadouts->Find(mission_);
    if (!loadout) {
        error = fmt::format("the career has no mission {}", mission_);
        return false;
    }
    Loadouts::Apply(*loadout, *inventory, runtime.Prefs());
    SelectMission(runtime, mission_);
    return true;
}

bool MissionRun::Drive(engine::Runtime& runtime) {
    if (done_) return false;
    GameController* gc = GameController::Instance();
    if (!gc) return true;
    if (!brain_) brain_ = std::make_unique<PlayerBrain>(runtime, LimitsOf(skill_), seed_ * 7919u + 17u, trace_);
    Count(runtime);
    // Keeps the first moment the controller reports the end. The result screen may come up later,
    // and that wait must not add to the reported time.
    if (gc->IsEnd && endedAt_ < 0.0f) endedAt_ = runtime.GetTime().Seconds();
    if (Shown("Canvas/Mission Completed")) {
        Finish(RunResult::Outcome::Win, runtime);
        return false;
    }
    if (Shown("Canvas/Mission Failed")) {
        Finish(RunResult::Outcome::Loss, runtime);
        return false;
    }
    // Tested after both screens, so a mission that ends just as time runs out keeps its real
    // outcome.
    if (runtime.GetTime().Seconds() - gc->gameStartTime > timeLimit_) {
        Finish(RunResult::Outcome::Timeout, runtime);
        return false;
    }
    brain_->Think();
    return true;
}

// Counts rounds as drops of the clip between two calls with the same weapon: 30 to 27 adds 3. A
// reload raises the clip and a switch changes the index, so both only set a new base for the next
// call.
void MissionRun::Count(engine::Runtime& /*runtime*/) {
    GameController* gc = GameController::Instance();
    weaponselector* selector = gc && gc->playerSettings ? gc->playerSettings->weaponSelector.Get() : nullptr;
    if (!selector || selector->WeaponStore.empty()) return;
    const int weapon = selector->CurrentWeapon().Index;
    const int clip = selector->currentammo;
    if (weapon == lastWeapon_ && clip < lastClip_) result_.rounds += lastClip_ - clip;
    lastWeapon_ = weapon;
    lastClip_ = clip;
}

void MissionRun::Finish(RunResult::Outcome outcome, engine::Runtime& runtime) {
    done_ = true;
    result_.outcome = outcome;
    GameController* gc = GameController::Instance();
    const float end = endedAt_ >= 0.0f ? endedAt_ : runtime.GetTime().Seconds();
    result_.seconds = gc ? end - gc->gameStartTime : 0.0f;
    if (Missions::MissionHandler* handler = GameController::CurrentMission()) {
        result_.kills = handler->KillCount();
        result_.enemies = handler->totalEnemies;
        result_.headShots = handler->headShot;
    }
    if (gc && gc->playerController) result_.health = std::max(0.0f, gc->playerController->getHealth());
    // Without a mission handler enemies stays 0, and the test for more than 0 keeps 0 of 0 kills
    // from counting as cleared.
    result_.cleared = outcome == RunResult::Outcome::Win && result_.enemies > 0 && result_.kills >= result_.enemies;
}

}  // namespace Vendrel::Autopilot
