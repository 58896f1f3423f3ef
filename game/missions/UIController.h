#pragma once
// The heads-up display of the gameplay scene. Turns the on-screen buttons into
// the flags of the game controller's input record; shows the kill counter, the
// text banner, the weapon icon, the auto-fire toggle and the shield countdown;
// switches its screens (gameplay display, pause); runs the revive offer after
// the first death; loads scenes through its loading screen; and holds the two
// result screens for the game controller.
//
// Index: lifecycle, button handlers, display operations, revive offer, fields.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/Enums.h"
#include "game/missions/GameController.h"

class playercontroller;

namespace Vendrel {

class GameFailed;
class MissionCompleted;
class Loading;

class UIController : public engine::Component {
public:
    struct MenuScreen {
        enum class Type : int { FPSHUD = 0, Pause = 1, None = 10 };
        std::string screenName;  // a label only
        engine::Ref<engine::GameObject> screen;
        Type screenType = Type::FPSHUD;
        void Reflect(engine::Reflector& r);
    };

    // Creation: joins the game controller and takes its input record.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void Reflect(engine::Reflector& r) override;

    // Button handlers; `isClick` is true while pressed, false on release.
    void OnGrenadeButton(bool isClick);
    void OnCrouchButton();
    void OnAimButton();
    void OnFire1Button(bool isClick);
    void OnFire2Button(bool isClick);
    void OnJumpButton(bool isClick);
    void OnReloadButton(bool isClick);
    void OnWeaponsButton();
    void SwitchWeapon(int weaponIndex);
    void NextWeapon();
    void OnBatButtonClick();
    void OnInventoryButtonClick() {}
    void OnPausedButtonClick();
    void OnAutoFireClick();

    // Display operations.
    void SetScreen(MenuScreen::Type type, bool isActive);
    void SetFPsHud() { SetScreen(MenuScreen::Type::FPSHUD, true); }
    void SetSkyDiverHud() { SetScreen(MenuScreen::Type::FPSHUD, false); }
    // Shows "killed / max"; the counter group hides once they are equal.
    void ShowKillCount(int killed, int max);
    // Shows `value` for 2 s; every call runs its own timer.
    void OnHeadShot(const std::string& value);
    void ChangeIcon(int index);
    // Flies the icon from `start` to `target` in 0.5 s, showing icon `index` meanwhile.
    void IconAnimation(const engine::Vec3& start, const engine::Vec3& target, int index);
    void ShowWeaponIndicator();
    void HideWeaponIndicator();
    // Makes the player immune for `time` seconds, or lengthens a running shield.
    void ActivePlayerShield(float time);
    void CrossHairColor(int currentMission);
    void LoadLevel(int index);
    void LoadLevel(const std::string& name);
    [[nodiscard]] int GetTotalCash() const;
    void SetTotalCash(int cash);
    [[nodiscard]] int GetTotalGold() const;
    void SetTotalGold(int gold);

    // Revive offer, shown by the player on the first death with time frozen.
    void WatchVideo();
    void NO();
    void Instance_OnRewardedVideoCallBack1(RewardVideoResults result, RewardType type, int value);

    // The game controller's record, or a record of its own without a controller.
    std::shared_ptr<GameController::PlayerSettings> playerSettings = std::make_shared<GameController::PlayerSettings>();
    engine::Ref<playercontroller> playerController;
    engine::Ref<engine::GameObject> watchVideoPanel;
    std::vector<MenuScreen> menuScreens;
    engine::Ref<Loading> loading;
    std::vector<engine::Ref<engine::Sprite>> iconSprites;
    engine::Ref<engine::Image> iconImage;
    float IconSpeed = 2.0f;
    int currentIconIndex = 0;
    engine::Vec3 startPos{0.0f};
    engine::Vec3 endPos{0.0f};
    float animTempTime = 0.0f;
    int tempIconIndex = 0;
    engine::Vec3 tempPosition{0.0f};  // the icon's home, taken at start
    engine::Ref<engine::GameObject> weaponIndicator;
    engine::Ref<GameFailed> missionFailed;
    engine::Ref<MissionCompleted> missionCompleted;
    engine::Ref<engine::Text> shieldTime;  // its parent is the countdown group
    float maxShieldTime = 0.0f;            // seconds
    float currentTime = 0.0f;              // seconds
    bool isShieldON = false;
    engine::Ref<engine::Image> crossHairImage;
    // Child 0 holds the label; children 1 and 2 mark auto fire on and off.
    engine::Ref<engine::Button> buttonAutoFire;
    engine::Ref<engine::GameObject> headShot;  // the banner; a text inside shows the message
    engine::Ref<engine::Text> killCountText;   // its parent is the counter group

private:
    engine::Routine ShowBanner();
    engine::Routine IconFly();
    engine::Routine ShieldCountdown();
    void SetShieldGroup(bool active);
    // Sets or clears a held flag of the input record. A release in the frame
    // of its press (a click shorter than a frame) waits until the next frame,
    // so the press is read at least once.
    void Hold(bool& flag, bool isClick);

    struct HeldFlag {
        bool* flag = nullptr;
        std::int64_t pressedFrame = -1;
        bool releaseDue = false;
    };
    std::array<HeldFlag, 5> held_{};  // one per held control: fire, run, jump, reload, grenade
    engine::RoutineHandle iconFly_;
    engine::RoutineHandle shieldCountdown_;
};

}  // namespace Vendrel

template <>
struct engine::EnumNames<Vendrel::UIController::MenuScreen::Type> {
    using E = Vendrel::UIController::MenuScreen::Type;
    static constexpr EnumName<E> names[] = {{"FPSHUD", E::FPSHUD}, {"Pause", E::Pause}, {"None", E::None}};
};
