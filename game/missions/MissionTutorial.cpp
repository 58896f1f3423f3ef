/*
 * Walks a new player through a list of steps, once, with the outcome kept in the preferences.
 * Start schedules StartTutorial, and NextStep shows each step and, for some types, starts a
 * routine that watches for the player's action. Other steps wait for an outside call such as
 * FireCompleted. Both ways end in CompleteStep, which checks the type against the current step
 * before moving on. Running out of steps and skipping both lead to Finish, which releases the
 * enemies and stores that the tutorial is done.
 */
#include "game/missions/MissionTutorial.h"

#include "engine/core/Api.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routines/Waits.h"
#include "game/meta/AchievementsManager.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionHandler.h"
#include "game/player/weaponselector.h"

namespace Vendrel {

namespace {

constexpr float kStartDelay = 2.0f;  // scaled seconds from the run's start to the first step
constexpr float kAimRange = 80.0f;
constexpr const char* kKey = "MissionTutorial";

}  // namespace

void MissionTutorial::Step::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("type", type);
    r.Field("Object", Object);
    r.Field("hintObject", hintObject);
    r.Field("isHide", isHide);
}

void MissionTutorial::Reflect(engine::Reflector& r) {
    r.Field("steps", steps);
    r.Field("startList", startList);
    r.Field("tutorialGroup", tutorialGroup);
    r.Field("skipButton", skipButton);
    r.Field("mycamera", mycamera);
    r.Field("enemyMask", enemyMask);
    r.Method("StartTutorial", &MissionTutorial::StartTutorial);
    r.Method("NextStep", &MissionTutorial::NextStep);
    r.Method("SkipeTutorial", &MissionTutorial::SkipeTutorial);
    r.Method("FireCompleted", &MissionTutorial::FireCompleted);
    r.Method("AutoFireCompleted", &MissionTutorial::AutoFireCompleted);
    r.Method("Zoom", &MissionTutorial::Zoom);
}

// 0, also the default when nothing is stored, means that the tutorial has not been finished;
// Finish stores 1.
int MissionTutorial::IsTutorial() { return engine::Prefs().GetInt(kKey, 0); }
void MissionTutorial::IsTutorial(int value) { engine::Prefs().SetInt(kKey, value); }

weaponselector* MissionTutorial::Selector() {
    GameController* gc = GameController::Instance();
    return gc && gc->playerSettings ? gc->playerSettings->weaponSelector.Get() : nullptr;
}

void MissionTutorial::Start() {
    GameController* gc = GameController::Instance();
    // Registered even when the tutorial will not run; hasTutorial is what tells the two cases
    // apart.
    if (gc) gc->missionTutorial = this;
    GameController::hasTutorial = IsTutorial() == 0;
    if (!GameController::hasTutorial) return;
    Invoke(&MissionTutorial::StartTutorial, kStartDelay);
    if (skipButton) {
        skipButton->gameObject()->SetActive(true);
        // Drops listeners added earlier at run time, so a click does not call SkipeTutorial twice.
        skipButton->OnClick().RemoveAllListeners();
        skipButton->OnClick().AddListener(this, &MissionTutorial::SkipeTutorial);
    }
}

void MissionTutorial::StartTutorial() {
    ShowStartList(false);
    // NextStep increments before it reads, so -1 makes the first step index 0.
    stepCount = -1;
    maxSteps = int(steps.size());
    NextStep();
}

void MissionTutorial::NextStep() {
    ++stepCount;
    if (stepCount >= maxSteps) {
        Finish();
        return;
    }
    // Hides the previous hint before showing the new one, so a hint object shared by both steps
    // ends up visible. On step 0 the index stays 0 instead of becoming -1.
    engine::SetActive(steps[std::size_t(stepCount > 0 ? stepCount - 1 : 0)].hintObject, false);
    const Step& step = steps[std::size_t(stepCount)];
    engine::SetActive(step.Object, true);
    engine::SetActive(step.hintObject, true);
    // Set before a routine starts, because the routine's CompleteStep call is checked against it.
    currentType = step.type;
    switch (currentType) {
        case StepType::Switch:
            StartRoutine(WeaponWait(kSwitchWeapon));
            break;
        case StepType::Aim:
            StartRoutine(AimRoutine());
            // The freeze outlasts the Aim step: it holds through whatever follows until a Reload
            // step or Finish lifts it.
            Freeze(true);
            break;
        case StepType::Reload:
            Freeze(false);
            StartRoutine(ReloadRoutine());
            break;
        case StepType::Bat:
            StartRoutine(WeaponWait(kBatWeapon));
            break;
        default:  // ended by a call from outside
            break;
    }
}

void MissionTutorial::CompleteStep(StepType type) {
    // Drops reports that don't fit the moment: a kill during an Aim step sends Fire, which differs
    // from the current type, and a routine woken by a skip arrives with Skiped set. Without this
    // check either could push the tutorial on a step.
    if (type != currentType || Skiped || stepCount < 0 || stepCount >= maxSteps) return;
    const Step& step = steps[std::size_t(stepCount)];
    if (step.isHide) engine::SetActive(step.Object, false);
    engine::SetActive(step.hintObject, false);
    NextStep();
}

void MissionTutorial::SkipeTutorial() {
    if (Skiped || finished_) return;
    // Set before anything else because the waiting routines test it; it lets them run out instead
    // of waiting for an action that may not come.
    Skiped = true;
    // A skip within the start delay would otherwise be followed by the tutorial starting anyway.
    CancelInvoke(&MissionTutorial::StartTutorial);
    if (stepCount >= 0 && stepCount < int(steps.size())) {
        const Step& step = steps[std::size_t(stepCount)];
        if (step.isHide) engine::SetActive(step.Object, false);
        engine::SetActive(step.hintObject, false);
    }
    Finish();
}

void MissionTutorial::Finish() {
    finished_ = true;
    // A skip in the middle of an Aim step must not leave the wave standing.
    Freeze(false);
    ShowStartList(true);
    if (skipButton) skipButton->gameObject()->SetActive(false);
    // The achievement first: a crash between the two runs the tutorial again
    // (its counter is already full), never loses the achievement.
    if (auto* achievements = Achievements::AchievementsManager::Instance())
        achievements->UpdateAchievements(Achievements::Type::Tutorial, 1);
    IsTutorial(1);
}

void MissionTutorial::FireCompleted() {
    CompleteStep(StepType::Fire);
    // Lets go of the trigger on each call, even when no Fire step was showing.
    if (GameController* gc = GameController::Instance()) gc->playerSettings->fire1 = false;
}

bool MissionTutorial::IsAimed() {
    if (!mycamera) return false;
    const engine::Transform& eye = *mycamera->transform();
    const engine::Vec3 p = eye.Position();
    // An eighth of the right vector to each side, so two parallel rays run a quarter of its length
    // apart. Both must hit within kAimRange, so a target touched by only one ray does not count as
    // aimed at.
    const engine::Vec3 r = eye.Right() / 8.0f;
    const engine::Vec3 f = eye.Forward();
    auto& physics = engine::Rt().Get<engine::PhysicsWorld>();
    return physics.Raycast(p + r, f, hit, kAimRange, enemyMask) && physics.Raycast(p - r, f, hit, kAimRange, enemyMask);
}

void MissionTutorial::ShowStartList(bool shown) {
    for (const auto& object : startList) engine::SetActive(object, shown);
}

void MissionTutorial::Freeze(bool frozen) {
    // Keeps Finish from restarting enemies that this tutorial did not stop.
    if (!frozen && !frozen_) return;  // nothing of ours to let go
    frozen_ = frozen;
    if (Missions::MissionHandler* handler = GameController::CurrentMission()) handler->FreezEnemies(frozen);
}

// --- the steps that watch for themselves -----------------------------------------

engine::Routine MissionTutorial::AimRoutine() {
    // A skip also ends the wait; CompleteStep then returns without doing anything.
    auto aimed = [this] { return Skiped || IsAimed(); };
    co_await engine::WaitUntil(aimed);
    CompleteStep(StepType::Aim);
}

engine::Routine MissionTutorial::ReloadRoutine() {
    // A reload clears canswitch while it runs and sets it again at its end.
    auto started = [this] {
        const weaponselector* s = Selector();
        return Skiped || (s && !s->canswitch);
    };
    // Waiting for the start first matters: canswitch is normally set before a reload, so the
    // second wait alone would end at once.
    co_await engine::WaitUntil(started);
    auto ended = [this] {
        const weaponselector* s = Selector();
        return Skiped || (s && s->canswitch);
    };
    co_await engine::WaitUntil(ended);
    CompleteStep(StepType::Reload);
}

engine::Routine MissionTutorial::WeaponWait(int index) {
    // The step asks for a change to the weapon: with it already in hand, the
    // player first leaves it (the bat's swing does) and comes back.
    auto away = [this, index] {
        const weaponselector* s = Selector();
        // A missing selector counts as away here but not in the second wait, which holds until a
        // selector reports the wanted weapon.
        return Skiped || !s || s->weaponIndex != index;
    };
    co_await engine::WaitUntil(away);
    auto there = [this, index] {
        const weaponselector* s = Selector();
        return Skiped || (s && s->weaponIndex == index);
    };
    co_await engine::WaitUntil(there);
    // The type is worked out from the index, and CompleteStep ignores a type that is not current.
    // So kBatWeapon must stay below 2 and kSwitchWeapon at 2 or above, or the step never
    // completes.
    CompleteStep(index < 2 ? StepType::Bat : StepType::Switch);
}

}  // namespace Vendrel
