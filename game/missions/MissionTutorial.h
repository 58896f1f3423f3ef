#pragma once
// The in-mission tutorial: a list of steps, each showing a control and a hint
// and ending on a player action (aim at an enemy, fire, reload, zoom, switch
// weapon, swing the bat, turn on auto fire). It runs until the player has
// finished or skipped it once ("MissionTutorial" = 1).
//
// At start it registers with the game controller and, when it is due, shows
// the skip button at once and the first step 2 s later. While an Aim step
// runs the wave released last stands still (its zombies lose IsAlert); the
// Reload step, the skip and the end of the tutorial let it go again.
//
// Who reports actions: the mission handler (first and third kill) and the
// player controller (arrival at a wave) call FireCompleted; the display calls
// CompleteStep(AutoFire) when auto fire goes on and Zoom() when the scope
// goes on; the other steps watch the weapon selector or the aim themselves.
#include <string>
#include <vector>

#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"

class weaponselector;

namespace Vendrel {

class MissionTutorial : public engine::Component {
public:
    enum class StepType : int { None = 0, Switch = 1, Zoom = 2, Aim = 3, Fire = 4, Reload = 5, Bat = 6, AutoFire = 7 };

    struct Step {
        std::string name;  // a label only
        StepType type = StepType::None;
        engine::Ref<engine::GameObject> Object;      // shown for the step, typically the control it teaches
        engine::Ref<engine::GameObject> hintObject;  // shown for the step
        bool isHide = false;                         // Object goes again when the step ends
        void Reflect(engine::Reflector& r);
    };

    // The weapon positions the Switch and Bat steps wait for.
    static constexpr int kSwitchWeapon = 8;
    static constexpr int kBatWeapon = 1;

    void Reflect(engine::Reflector& r) override;
    void Start() override;

    void StartTutorial();
    void NextStep();
    // Ends the current step when it is of `type`; ignored otherwise, after a
    // skip and once every step is done.
    void CompleteStep(StepType type);
    void SkipeTutorial();
    // Completes a Fire step and lets go of the fire button, step or not.
    void FireCompleted();
    void AutoFireCompleted() { CompleteStep(StepType::AutoFire); }
    void Zoom() { CompleteStep(StepType::Zoom); }
    // Both rays beside the camera's line of sight meet an enemy within 80 units.
    [[nodiscard]] bool IsAimed();

    // "MissionTutorial": 0 until the tutorial was finished or skipped, then 1.
    [[nodiscard]] static int IsTutorial();
    static void IsTutorial(int value);

    int stepCount = -1;
    int maxSteps = 1;
    std::vector<Step> steps;
    std::vector<engine::Ref<engine::GameObject>> startList;  // controls hidden while it runs
    engine::Ref<engine::GameObject> tutorialGroup;           // the tutorial's root
    engine::Ref<engine::Button> skipButton;
    StepType currentType = StepType::None;
    engine::Ref<engine::GameObject> mycamera;
    int enemyMask = 0;
    engine::RaycastHit hit;
    bool Skiped = false;

private:
    engine::Routine AimRoutine();
    engine::Routine ReloadRoutine();
    engine::Routine WeaponWait(int index);
    [[nodiscard]] static weaponselector* Selector();
    void ShowStartList(bool shown);
    // The end of the tutorial, finished or skipped: the wave moves again, the
    // controls come back, the achievement and the key are written.
    void Finish();
    void Freeze(bool frozen);

    bool frozen_ = false;    // this tutorial stopped the wave
    bool finished_ = false;  // every step done, or skipped
};

}  // namespace Vendrel

template <>
struct engine::EnumNames<Vendrel::MissionTutorial::StepType> {
    using E = Vendrel::MissionTutorial::StepType;
    static constexpr EnumName<E> names[] = {{"None", E::None}, {"Switch", E::Switch},    {"Zoom", E::Zoom},
                                            {"Aim", E::Aim},   {"Fire", E::Fire},        {"Reload", E::Reload},
                                            {"Bat", E::Bat},   {"AutoFire", E::AutoFire}};
};
