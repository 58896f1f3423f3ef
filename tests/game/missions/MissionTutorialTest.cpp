/*
 * Runs the in-mission tutorial against a small scene and checks which hint is up, whether the
 * first wave stands still and what is stored at the end. Build comes first, since it fills the
 * step list, the hints and the controls to hide before the mission begins; Start alerts the wave,
 * and BeginSteps also waits out the delay before the first step. A test then plays the player's
 * part with a kill report, a weapon change, a click or a direct call, and reads the outcome
 * through Shown, Frozen, ControlsShown and Key.
 */
#include "MissionScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/PrefStore.h"
#include "game/missions/MissionTutorial.h"
#include "game/player/weaponselector.h"

namespace missions_test {
namespace {

using Vendrel::MissionTutorial;
using Step = MissionTutorial::StepType;

// A layer index, not a mask: the target gets 14 itself, while the tutorial's mask gets 1 << 14 =
// 16384.
constexpr int kEnemyLayer = 14;

// The mission scene with a first wave of two zombies, a weapon selector on
// the player, a camera on it, and the tutorial with one hint per
// step and two controls it hides while it runs.
class Tutorial : public MissionScene {
public:
    MissionTutorial* tutorial = nullptr;
    weaponselector* selector = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* skip = nullptr;
    // Both keep creation order, so hints[i] belongs to step i and Shown can return a step index.
    std::vector<engine::GameObject*> hints, hidden;

    void Build(const std::vector<Step>& types) {
        // Two waves, three zombies in all: the fire steps need a third kill, which falls in the
        // second wave.
        AddMission({{2}, {1}});
        selector = playerObject->AddComponent<weaponselector>();
        camera = Child(playerObject, "Camera");
        camera->transform()->LocalPosition({0.0f, 1.6f, 0.0f});
        auto* group = Child(root, "Tutorial");
        tutorial = group->AddComponent<MissionTutorial>();
        tutorial->mycamera = camera;
        tutorial->enemyMask = 1 << kEnemyLayer;
        skip = Child(group, "Skip");
        skip->SetActive(false);
        tutorial->skipButton = skip->AddComponent<engine::Button>();
        for (const char* name : {"Jump", "Grenade"}) {
            hidden.push_back(Child(root, name));
            tutorial->startList.emplace_back(hidden.back());
        }
        for (Step type : types) {
            MissionTutorial::Step step;
            step.type = type;
            auto* hint = Child(group, "Hint");
            hint->SetActive(false);
            step.hintObject = hint;
            hints.push_back(hint);
            tutorial->steps.push_back(step);
        }
    }
    // Starts the run with the first wave hunting.
    void Start() {
        // The wave is looked up after Begin. Its alert flags are set by hand because Frozen reads
        // them: left false, they would look like a wave the tutorial had stopped.
        Begin();
        for (auto& enemy : Enemies(0)) enemy->GetComponent<Vendrel::AI::ZombiesManger>()->IsAlert = true;
    }
    // Runs to the first step, two seconds after the start.
    void BeginSteps() {
        Start();
        Seconds(2.0);
    }
    // Something on the enemy layer 10 units ahead of the camera, wide enough for both aim rays.
    void PutEnemyInSight() {
        auto* target = Child(root, "Target");
        target->Layer(kEnemyLayer);
        const engine::Transform& eye = *camera->transform();
        target->transform()->Position(eye.Position() + 10.0f * eye.Forward());
        target->transform()->Rotation(eye.Rotation());
        target->AddComponent<engine::BoxCollider>()->Size({1.0f, 1.0f, 1.0f});
    }
    bool Frozen() {
        return !Enemies(0)[0]->GetComponent<Vendrel::AI::ZombiesManger>()->IsAlert &&
               !Enemies(0)[1]->GetComponent<Vendrel::AI::ZombiesManger>()->IsAlert;
    }
    // The default of -1 tells a key that was never written from a stored number such as the 1 of a
    // finished tutorial.
    int Key() { return engine::Prefs().GetInt("MissionTutorial", -1); }
    int Shown() {
        for (std::size_t i = 0; i < hints.size(); ++i)
            if (hints[i]->ActiveSelf()) return int(i);
        return -1;
    }
    bool ControlsShown() { return hidden[0]->ActiveSelf() && hidden[1]->ActiveSelf(); }
    // Plays a reload as the tutorial sees it: switching is barred, then allowed again. The frames
    // after each change let an update notice both edges.
    void Reload() {
        selector->canswitch = false;
        t.Frames(2);
        selector->canswitch = true;
        t.Frames(2);
    }
};

TEST_F(Tutorial, TheSkipButtonShowsAtOnceAndTheFirstStepTwoSecondsLater) {
    Build({Step::Zoom});
    Begin();
    EXPECT_TRUE(GameController::hasTutorial);
    EXPECT_EQ(gc->missionTutorial.Get(), tutorial);
    EXPECT_TRUE(skip->ActiveSelf());
    Seconds(1.95);
    EXPECT_EQ(Shown(), -1);
    EXPECT_TRUE(ControlsShown());
    Seconds(0.05);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(ControlsShown());
}

TEST_F(Tutorial, AFinishedTutorialDoesNotRunAgain) {
    Build({Step::Zoom});
    engine::Prefs().SetInt("MissionTutorial", 1);
    Begin();
    Seconds(3.0);
    EXPECT_FALSE(GameController::hasTutorial);
    EXPECT_FALSE(skip->ActiveSelf());
    EXPECT_EQ(Shown(), -1);
    EXPECT_TRUE(ControlsShown());
}

TEST_F(Tutorial, TheAimStepHoldsTheWaveUntilTheReloadStep) {
    Build({Step::Aim, Step::Fire, Step::Reload, Step::Zoom});
    BeginSteps();
    EXPECT_TRUE(Frozen());
    Seconds(1.0);
    EXPECT_EQ(Shown(), 0) << "nothing in sight yet";
    PutEnemyInSight();
    // Sight is found by rays in the frame updates, so the new collider needs a few frames to be
    // noticed; the kill report below needs none.
    t.Frames(3);
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(Frozen()) << "still during the fire step";
    Handler().EnemyKilled(false);
    EXPECT_EQ(Shown(), 2);
    EXPECT_FALSE(Frozen()) << "the reload step lets them go";
    Reload();
    EXPECT_EQ(Shown(), 3);
}

TEST_F(Tutorial, AFireStepCompletesOnTheFirstAndTheThirdKillNotTheSecond) {
    Build({Step::Fire, Step::Fire, Step::Zoom});
    BeginSteps();
    Handler().EnemyKilled(false);
    EXPECT_EQ(Shown(), 1);
    // The second kill empties the first wave and leaves the step open; the third, from the next
    // wave, closes it.
    Handler().EnemyKilled(false);
    EXPECT_EQ(Shown(), 1);
    Seconds(1.0);  // the second wave comes
    Handler().EnemyKilled(false);
    EXPECT_EQ(Shown(), 2);
}

// The Bat step waits for the first gun to come back after the swing; the
// Switch step for the weapon at position 8.
TEST_F(Tutorial, WeaponStepsWaitForAChangeToTheirWeapon) {
    Build({Step::Bat, Step::Switch, Step::Zoom});
    BeginSteps();
    // The step watches for a change, not a value: kBatWeapon set here does nothing, 0 does
    // nothing, and the return from 0 to kBatWeapon completes it.
    selector->weaponIndex = MissionTutorial::kBatWeapon;
    t.Frames(3);
    EXPECT_EQ(Shown(), 0) << "the gun in hand is no swing";
    selector->weaponIndex = 0;
    t.Frames(3);
    EXPECT_EQ(Shown(), 0);
    selector->weaponIndex = MissionTutorial::kBatWeapon;
    t.Frames(3);
    EXPECT_EQ(Shown(), 1);
    selector->weaponIndex = 3;
    t.Frames(3);
    EXPECT_EQ(Shown(), 1);
    selector->weaponIndex = MissionTutorial::kSwitchWeapon;
    t.Frames(3);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(Tutorial, AfterTheLastStepTheControlsComeBackAndTheKeyIsWritten) {
    Build({Step::AutoFire, Step::Zoom});
    BeginSteps();
    tutorial->CompleteStep(Step::Zoom);  // not the current step
    EXPECT_EQ(Shown(), 0);
    tutorial->AutoFireCompleted();
    EXPECT_EQ(Key(), -1);
    tutorial->Zoom();
    EXPECT_EQ(Shown(), -1);
    EXPECT_EQ(Key(), 1);
    EXPECT_TRUE(ControlsShown());
    EXPECT_FALSE(skip->ActiveSelf());
    // The step index is already at the end; a further trigger must leave it there, or it would
    // point past the step list.
    tutorial->Zoom();  // the last step's trigger again
    EXPECT_EQ(tutorial->stepCount, tutorial->maxSteps);
    EXPECT_EQ(Shown(), -1);
}

TEST_F(Tutorial, SkippingDuringTheDelayShowsNoStepEver) {
    Build({Step::Aim, Step::Reload});
    Start();
    Seconds(1.0);
    tutorial->skipButton->Click();
    EXPECT_EQ(Key(), 1);
    EXPECT_FALSE(skip->ActiveSelf());
    // 1 s + 3 s is well past the two-second mark, so a start still pending would have shown a hint
    // by now.
    Seconds(3.0);
    EXPECT_EQ(Shown(), -1);
    EXPECT_TRUE(ControlsShown());
    EXPECT_FALSE(Frozen());
}

TEST_F(Tutorial, SkippingDuringTheAimStepLetsTheWaveGo) {
    Build({Step::Aim, Step::Reload});
    BeginSteps();
    // Without this the later check for a moving wave would pass even if the aim step had never
    // stopped it.
    ASSERT_TRUE(Frozen());
    tutorial->skipButton->Click();
    EXPECT_FALSE(Frozen());
    EXPECT_EQ(Shown(), -1);
    EXPECT_TRUE(ControlsShown());
    EXPECT_EQ(Key(), 1);
    // nothing of the tutorial reacts afterwards
    PutEnemyInSight();
    Reload();
    EXPECT_EQ(Shown(), -1);
    EXPECT_FALSE(Frozen());
}

TEST_F(Tutorial, FireCompletedLetsGoOfTheFireButtonStepOrNot) {
    Build({Step::Zoom});
    BeginSteps();
    gc->playerSettings->fire1 = true;
    // Zoom is the current step, so the call has no step to complete; it still clears the fire
    // button.
    tutorial->FireCompleted();
    EXPECT_FALSE(gc->playerSettings->fire1);
    EXPECT_EQ(Shown(), 0);
}

}  // namespace
}  // namespace missions_test
