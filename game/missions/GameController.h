#pragma once
// The gameplay scene's one controller. It picks the mission that is played,
// puts the player on its first position, lets the mission handler build and
// release the waves, owns the input record that the display and the player
// share, and ends the run: a victory shot then the mission-completed screen, or
// a death shot then the mission-failed screen.
//
// Run start relies on the scene being built before anything starts: at
// creation the mission is chosen and its enemies are built inactive; at start
// the first wave is released.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "game/missions/SoundController.h"

class playercontroller;
class weaponselector;
class playerrotate;
class camerarotate;

namespace Vendrel {

class UIController;
class MissionTutorial;
namespace Missions {
class MissionHandler;
}

class GameController : public engine::Component {
public:
    // What the display's buttons ask of the player and the weapons. One per
    // scene: whoever takes it from the controller holds the same record.
    struct PlayerSettings {
        bool isInput = true;
        float aimSensitivity = 1.0f;
        float normalSenstivity = 2.0f;
        engine::Ref<playerrotate> playerRotate;
        engine::Ref<camerarotate> cameraRotate;
        engine::Ref<weaponselector> weaponSelector;
        bool throwGrenade = false;
        bool aim = false;
        bool fire1 = false;
        bool fire2 = false;
        bool jump = false;
        bool crouch = false;
        bool reload = false;
        bool weapons = false;

        void Reflect(engine::Reflector& r);
    };

    static GameController* Instance();
    static void ResetStatics();
    // The running mission's handler and the display, or null outside a run.
    static Missions::MissionHandler* CurrentMission();
    static UIController* Display();

    void Awake() override;
    void Start() override;
    void Reflect(engine::Reflector& r) override;

    void SwitchWeapon(int weaponIndex);
    void NextWeapon();
    // Sends the player along the configured route, one point per call.
    void TaregtMove();
    void GameWin();
    // A loss while a boss wave is out ends the run as a win.
    void GameLose();
    // Midpoint handlers of the fade; each removes itself.
    void ScreenFader_Switch();
    void ScreenFader_SwitchLose();
    engine::Routine Win();
    engine::Routine Lose();

    std::shared_ptr<PlayerSettings> playerSettings = std::make_shared<PlayerSettings>();
    engine::Ref<UIController> uiController;          // the display stores itself here
    engine::Ref<playercontroller> playerController;  // the player stores itself here
    engine::Ref<engine::Component> minMap;           // held for the minimap only
    float gameStartTime = 0.0f;                      // scaled seconds
    std::vector<engine::Ref<engine::Transform>> targetPosition;
    int targetIndex = 0;
    engine::Ref<engine::GameObject> mainPlayer;
    // Element k serves mission k + 1; all inactive until one is chosen.
    std::vector<engine::Ref<Missions::MissionHandler>> missions;
    bool testGame = false;
    int missionNo = 1;
    engine::Ref<Missions::MissionHandler> missionHandler;
    engine::Ref<MissionTutorial> missionTutorial;
    static inline bool hasTutorial = false;     // the tutorial runs in this run
    engine::Ref<engine::GameObject> tpsMain;    // the end-of-run rig
    engine::Ref<engine::GameObject> tpsPlayer;  // its animator has "GameWin" and "GameLose"
    engine::Ref<engine::GameObject> tpsCamera;
    engine::Ref<engine::GameObject> zombies;  // shown around the player on a loss
    bool IsEnd = false;                       // the end sequence has begun

private:
    void RecordSurvivalTime() const;
    // Hangs `midpoint` on the fader's midpoint event and fades, holding the
    // opaque screen `hold` seconds.
    void FadeThen(void (GameController::*midpoint)(), float hold);
    // Swaps the first-person player for the third-person rig.
    void ShowEndShot(std::string_view animatorFlag, SoundController::SoundType sound);

    static inline engine::Ref<GameController> _instance;
};

}  // namespace Vendrel
