/*
 * Gives mission tests a fixture that assembles the objects a run needs instead of loading the
 * GamePlay scene. SetUp builds them under a switched-off root, a test then adds missions and
 * adjusts components, and Begin wakes it all. Helpers reach the handler, screens and texts through
 * the controller and the display, so they follow whatever those point to at the time. The handler
 * can be reached only once the root is active, because the fixture leaves that choice to the
 * controller.
 */
#pragma once
// A gameplay scene built in code, inactive until Begin(): the wallet on the
// game's data asset, a player, the game controller with one mission handler per
// AddMission call, the display with its screens, the fader and the end-of-run
// rig. Missions take wave sizes; their enemies are ShadowEnemy placeholders of
// one zombie template.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Api.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ai/ZombiesManger.h"
#include "game/data/Generic.h"
#include "game/menu/Loading.h"
#include "game/missions/GameController.h"
#include "game/missions/GameFailed.h"
#include "game/missions/MissionCompleted.h"
#include "game/missions/MissionHandler.h"
#include "game/missions/Paused.h"
#include "game/missions/ScreenFader.h"
#include "game/missions/ShadowEnemy.h"
#include "game/missions/UIController.h"
#include "game/player/playercontroller.h"
#include "support/GameRuntime.h"

namespace missions_test {

using Vendrel::GameController;
using Vendrel::UIController;
using Vendrel::Missions::MissionHandler;
using WaveType = MissionHandler::WaveType;
using Screen = UIController::MenuScreen::Type;

// Records the scaled time of every raise of the fader's midpoint event.
struct MidpointProbe {
    // One entry for each raise, in order, so the size tells how often the event came and an empty
    // list means not at all.
    std::vector<float> times;
    void Hit() { times.push_back(engine::GetTime().Seconds()); }
};

// Short form for tests: `{3}` is a simple wave of three, `{1, WaveType::Boss}` a boss wave of one.
// AddMission turns it into the handler's own Wave.
struct Wave {
    int size;
    WaveType type = WaveType::Simple;
};

class MissionScene : public ::testing::Test {
public:
    // Declared before the runtime because members are destroyed in reverse order: the animator
    // keeps a pointer to this graph until the runtime is gone.
    engine::AnimatorController rigGraph;  // "GameWin" and "GameLose"; outlives the runtime
    testing_support::GameRuntime t;
    // This pointer and those below are borrowed: the runtime owns the objects, and they are null
    // until SetUp has run.
    Vendrel::GameData* data = nullptr;
    Generic* generic = nullptr;
    engine::GameObject* zombieTemplate = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* playerObject = nullptr;
    playercontroller* player = nullptr;
    GameController* gc = nullptr;
    UIController* ui = nullptr;
    Vendrel::ScreenFader* fader = nullptr;
    Vendrel::Paused* paused = nullptr;
    std::vector<MissionHandler*> handlers;
    MidpointProbe midpoint;

    void SetUp() override {
        data = t.runtime.GetContent().AssetAs<Vendrel::GameData>("assets/GameData.json");
        ASSERT_NE(data, nullptr);
        // Created outside the gameplay root, so switching the root off and on does not touch it.
        generic =
            engine::Instantiate(*t.runtime.GetContent().Template("templates/Generic.json"))->GetComponent<Generic>();
        BuildRigGraph();

        auto* templates = t.runtime.CreateObject("Templates");
        // The holder is switched off before the zombie is added, so the template's own component
        // does not run and only its copies do.
        templates->SetActive(false);
        zombieTemplate = t.runtime.CreateObject("Zombie", templates->transform());
        zombieTemplate->AddComponent<Vendrel::AI::ZombiesManger>();

        root = t.runtime.CreateObject("GamePlay");
        // Switched off before it has children, so components added below it wait for Begin and
        // their fields can be filled in first.
        root->SetActive(false);
        playerObject = Child(root, "Player");
        player = playerObject->AddComponent<playercontroller>();
        gc = Child(root, "GameController")->AddComponent<GameController>();
        gc->mainPlayer = playerObject;
        BuildRig();
        BuildDisplay();
        auto* faderObject = Child(root, "Fader");
        faderObject->AddComponent<engine::Image>();
        fader = faderObject->AddComponent<Vendrel::ScreenFader>();
        // The event belongs to the class and not to this fader, so the probe hears a raise from
        // whichever fader makes it.
        Vendrel::ScreenFader::Switch.Add(&midpoint, &MidpointProbe::Hit);
    }

    // A mission of waves of zombie placeholders, each wave at its own place.
    MissionHandler* AddMission(const std::vector<Wave>& waves) {
        // The number is taken before the handler is added to the list, so the first mission is
        // called "Mission 1".
        auto* object = Child(root, "Mission " + std::to_string(handlers.size() + 1));
        object->SetActive(false);
        auto* handler = object->AddComponent<MissionHandler>();
        for (std::size_t w = 0; w < waves.size(); ++w) {
            MissionHandler::Wave wave;
            wave.currentType = waves[w].type;
            auto* place = Child(object, "Wave " + std::to_string(w));
            // Each wave gets a position and heading of its own, so a test can tell them apart. In
            // the first mission the second wave stands at (20, 0, 0) turned by 60 degrees; later
            // missions are shifted along z.
            place->transform()->Position({10.0f * float(w + 1), 0.0f, float(handlers.size())});
            place->transform()->LocalEulerAngles({0.0f, 30.0f * float(w + 1), 0.0f});
            wave.wavePosition = place->transform();
            for (int e = 0; e < waves[w].size; ++e) {
                auto* placeholder = Child(object, "Placeholder");
                auto* shadow = placeholder->AddComponent<Vendrel::ShadowEnemy>();
                shadow->enemy = zombieTemplate;
                // Health differs within a wave: three enemies get 40, 41 and 42, which shows
                // whether each one took the values of its own placeholder.
                shadow->zombies.health = 40 + e;
                wave.ShowEnemies.emplace_back(placeholder);
            }
            handler->waves.push_back(std::move(wave));
        }
        // The controller and the fixture list the missions in the same order, so one index fits
        // both.
        gc->missions.emplace_back(handler);
        handlers.push_back(handler);
        return handler;
    }

    // Activates the scene (creation) and runs its first frame (start).
    void Begin() {
        // Missions and component changes belong before this call, as activation is when the
        // controller and its handler are set up.
        root->SetActive(true);
        t.Frames(1);
    }
    // Rounds to the nearest frame: 0.33 seconds is 19.8 frames and runs 20.
    void Seconds(double s) { t.Frames(int(std::lround(s * 60.0))); }
    // Runs frames until `done` holds (at most `limit` seconds); the scaled seconds it took.
    template <class Done>
    float RunUntil(Done done, double limit = 10.0) {
        // Only the result is in scaled time. The limit counts frames, 600 for the default of ten
        // seconds, so the loop also ends while the time scale is zero, and the result is then 0.
        const float from = engine::GetTime().Seconds();
        // The condition is tested before each frame, so one that already holds costs no frame. It
        // is called again after the loop and should have no side effects.
        for (int i = 0; i < int(limit * 60.0) && !done(); ++i) t.Frames(1);
        EXPECT_TRUE(done());
        return engine::GetTime().Seconds() - from;
    }

    // Valid only after the root has been activated; the fixture itself does not set this
    // reference.
    MissionHandler& Handler() { return *gc->missionHandler; }
    // The index counts from zero, unlike `currentWave`: the wave released second is `Enemies(1)`.
    // All waves can be read once the handler has created its enemies, even before they are
    // released.
    std::vector<engine::Ref<engine::Transform>>& Enemies(int wave) { return Handler().waves[wave].waveEnemies; }
    engine::GameObject* Completed() { return ui->missionCompleted->gameObject(); }
    engine::GameObject* Failed() { return ui->missionFailed->gameObject(); }
    engine::GameObject* ScreenObject(Screen type) {
        // Returns the first entry of that type, or null for a type that BuildDisplay did not
        // register; it registers only FPSHUD and Pause.
        for (const auto& s : ui->menuScreens)
            if (s.screenType == type) return s.screen.Get();
        return nullptr;
    }
    engine::Text* TextIn(engine::GameObject* o) { return o->GetComponentInChildren<engine::Text>(true); }
    engine::Animator* RigAnimator() { return gc->tpsPlayer->GetComponent<engine::Animator>(); }
    float Time() { return engine::GetTime().Seconds(); }
    float TimeScale() { return engine::GetTime().TimeScale(); }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        return t.runtime.CreateObject(name, parent->transform());
    }

private:
    // The graph has the two flags and a single idle state with no transitions, so a flag can be
    // set and read back without any animation playing.
    void BuildRigGraph() {
        for (const char* name : {"GameWin", "GameLose"}) {
            engine::AnimatorController::Parameter p;
            p.name = name;
            p.type = engine::AnimatorParameterType::Bool;
            rigGraph.parameters.push_back(p);
        }
        engine::AnimatorController::State idle;
        idle.name = "Idle";
        engine::AnimatorController::Layer layer;
        layer.name = "Base";
        layer.states.push_back(idle);
        rigGraph.layers.push_back(layer);
        // Compile returns an error if there is one, so an empty result means success. It runs
        // after the parameters and layers are filled in.
        ASSERT_FALSE(rigGraph.Compile().has_value());
        t.runtime.Objects().Add(rigGraph);
    }

    void BuildRig() {
        auto* rig = Child(root, "TPS");
        // The rig and the crowd further down start hidden, so a test can see when the end of a run
        // shows them.
        rig->SetActive(false);
        auto* character = Child(rig, "Character");
        character->AddComponent<engine::Animator>()->Controller(&rigGraph);
        auto* camera = Child(rig, "Camera");
        camera->transform()->LocalPosition({0.0f, 2.0f, -4.0f});
        auto* crowd = Child(root, "Zombies");
        crowd->SetActive(false);
        gc->tpsMain = rig;
        gc->tpsPlayer = character;
        gc->tpsCamera = camera;
        gc->zombies = crowd;
    }

    void BuildDisplay() {
        auto* hud = Child(root, "HUD");
        ui = hud->AddComponent<UIController>();
        auto* fps = Child(hud, "FPSHUD");
        auto* pause = Child(hud, "Pause");
        pause->SetActive(false);
        paused = pause->AddComponent<Vendrel::Paused>();
        paused->musicSlider = Child(pause, "Music")->AddComponent<engine::Slider>();
        paused->soundSlider = Child(pause, "Sound")->AddComponent<engine::Slider>();
        paused->sensitivitySlider = Child(pause, "Sensitivity")->AddComponent<engine::Slider>();
        ui->menuScreens = {{"gameplay", fps, Screen::FPSHUD}, {"pause", pause, Screen::Pause}};

        // The text sits in a group of its own because tests look at the parent to see whether the
        // whole counter is shown.
        ui->killCountText = Child(Child(fps, "KillCounter"), "Count")->AddComponent<engine::Text>();
        auto* banner = Child(fps, "Banner");
        // The message is a child of the banner, so hiding the banner hides its text too.
        Child(banner, "Message")->AddComponent<engine::Text>();
        banner->SetActive(false);
        ui->headShot = banner;
        ui->shieldTime = Child(Child(fps, "Shield"), "Countdown")->AddComponent<engine::Text>();
        ui->crossHairImage = Child(fps, "CrossHair")->AddComponent<engine::Image>();
        auto* toggle = Child(fps, "AutoFire");
        ui->buttonAutoFire = toggle->AddComponent<engine::Button>();
        Child(toggle, "Label")->AddComponent<engine::Text>();
        Child(toggle, "On");
        Child(toggle, "Off");

        auto* completed = Child(hud, "MissionCompleted");
        // Both result screens are switched off before their components are added, so these do not
        // wake with the rest of the scene in Begin.
        completed->SetActive(false);
        auto* screen = completed->AddComponent<Vendrel::MissionCompleted>();
        screen->cashText = Child(completed, "Cash")->AddComponent<engine::Text>();
        screen->killsText = Child(completed, "Kills")->AddComponent<engine::Text>();
        screen->headShotText = Child(completed, "HeadShots")->AddComponent<engine::Text>();
        screen->timeText = Child(completed, "Time")->AddComponent<engine::Text>();
        ui->missionCompleted = screen;
        auto* failed = Child(hud, "MissionFailed");
        failed->SetActive(false);
        ui->missionFailed = failed->AddComponent<Vendrel::GameFailed>();
        auto* loading = Child(hud, "Loading");
        loading->SetActive(false);
        ui->loading = loading->AddComponent<Vendrel::Loading>();
        ui->watchVideoPanel = Child(hud, "Revive");
        ui->watchVideoPanel->SetActive(false);
    }
};

}  // namespace missions_test
