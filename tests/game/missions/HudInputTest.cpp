/*
 * Feeds raw pointer, key, wheel and gamepad events into the loaded GamePlay scene and checks what
 * the game makes of them: player setting flags, ammunition, visible panels, time scale and the
 * selected weapon. The fixture loads the scene and caches the input system and the settings, and
 * the tests then work through those two. An event changes nothing a test can see until a frame has
 * run, so the order is event, frames, assertion. Where a press and its release come with no frame
 * between them, that gap is itself what is being tested.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/core/Api.h"
#include "engine/input/InputSystem.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/data/Generic.h"
#include "game/inventory/InventoryDetail.h"
#include "game/inventory/InventorySystem.h"
#include "game/missions/GameController.h"
#include "game/missions/UIController.h"
#include "game/player/playercontroller.h"
#include "game/player/weaponselector.h"
#include "support/GameRuntime.h"

namespace {

using engine::GamepadButton;
using engine::KeyCode;

// The two pointers are borrowed from objects that live in the runtime, so they must not be used
// beyond the life of `t`. Each test gets a fresh fixture, and so a fresh runtime and a newly
// loaded scene.
struct HudKeys : ::testing::Test {
    testing_support::GameRuntime t;
    engine::InputSystem* input = nullptr;
    Vendrel::GameController::PlayerSettings* settings = nullptr;

    void SetUp() override {
        // No ad ready: the pause placement shows no page over the keys under test.
        t.runtime.Ads(std::make_unique<engine::ScriptedAdNetwork>());
        // A fatal assertion in SetUp makes gtest skip the test body, so no test runs on a scene
        // that failed to load.
        ASSERT_TRUE(t.runtime.Scenes().LoadScene("GamePlay")) << t.runtime.Scenes().LastError();
        t.Frames(1);
        input = &t.runtime.Get<engine::InputSystem>();
        settings = Vendrel::GameController::Instance()->playerSettings.get();
        ASSERT_NE(settings, nullptr);
    }

    // Window pixels: the middle of the screen is the crosshair, on the look area.
    engine::Vec2 Centre() {
        // The size is read on each call, so the result follows the current screen instead of a
        // fixed resolution.
        const engine::Screen& s = t.runtime.GetScreen();
        return {s.width * 0.5f, s.height * 0.5f};
    }
    // Needs a live GameController whose player carries a weaponselector, because each step is
    // dereferenced directly.
    weaponselector& Selector() { return *Vendrel::GameController::Instance()->playerController->GetComponent<weaponselector>(); }
    // Counts 60 frames to the second and drops any fraction: 0.4 gives 24 frames, 0.5 gives 30.
    void Seconds(double s) { t.Frames(int(s * 60.0)); }
    // False covers both a path that is not found and an object that is inactive, itself or through
    // a parent. An EXPECT_FALSE alone therefore does not show that the object exists.
    bool Active(const char* path) {
        engine::GameObject* o = engine::ScenarioRunner::FindByPath(path);
        return o && o->ActiveInHierarchy();
    }
};

TEST_F(HudKeys, ALeftClickOnTheLookAreaFiresAndALeftDragThereLooks) {
    Seconds(1.0);  // the pistol is up
    // The pointer is brought to the centre a frame before the press, so the press itself involves
    // no travel that could count as a drag.
    input->PointerMove(engine::InputSystem::kMousePointer, Centre());
    t.Frames(1);
    input->PointerDown(engine::InputSystem::kMousePointer, Centre());
    t.Frames(1);
    EXPECT_TRUE(settings->fire1);
    input->PointerUp(engine::InputSystem::kMousePointer, Centre());
    t.Frames(2);
    EXPECT_FALSE(settings->fire1);

    engine::Transform* body = Vendrel::GameController::Instance()->playerController->transform();
    const float yaw = body->EulerAngles().y;
    // The drag starts 200 pixels left of the centre and makes 20 steps of 15, so it covers 300
    // pixels and ends 100 to the right. One frame runs per step, which makes the look code see a
    // steady movement and not a single jump.
    engine::Vec2 at = Centre() + engine::Vec2(-200.0f, 0.0f);
    input->PointerDown(engine::InputSystem::kMousePointer, at);
    for (int i = 0; i < 20; ++i) {
        at.x += 15.0f;
        input->PointerMove(engine::InputSystem::kMousePointer, at);
        t.Frames(1);
    }
    input->PointerUp(engine::InputSystem::kMousePointer, at);
    t.Frames(10);
    // Only the size of the turn counts, more than 5 degrees, so the check holds whichever way a
    // drag to the right turns the body.
    EXPECT_GT(std::abs(engine::WrapAngle(body->EulerAngles().y - yaw)), 5.0f);
}

TEST_F(HudKeys, AClickOnAControlIsTheControlsNotAShot) {
    Seconds(1.0);
    engine::GameObject* pause = engine::ScenarioRunner::FindByPath("Canvas/HUD/Pause");
    ASSERT_NE(pause, nullptr);
    // The layout is refreshed before the rectangle is read, so the click aims at where the button
    // is now.
    t.runtime.Get<engine::UiSystem>().Refresh(false);
    const engine::UiRect r = pause->GetComponent<engine::RectTransform>()->ScreenRect();
    // The middle of the rectangle goes to the pointer unchanged: screen rectangles and pointer
    // positions share one coordinate system, with no flip of y.
    const engine::Vec2 window(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    input->PointerDown(engine::InputSystem::kMousePointer, window);
    t.Frames(1);
    // Checked while the button is still held, since a shot would show in the flag at this point.
    // The pause screen is looked for only after the release.
    EXPECT_FALSE(settings->fire1);
    input->PointerUp(engine::InputSystem::kMousePointer, window);
    t.Frames(1);
    EXPECT_TRUE(Active("Canvas/Pause"));
}

// The click that closes the pause screen is the screen's, even when it is
// quicker than a frame and the screen is gone by the time the game reads it.
TEST_F(HudKeys, TheClickOnResumeFiresNoShot) {
    Seconds(1.0);
    // Taken once before both passes, so a shot fired in the first pass would make the ammunition
    // check fail in the second as well.
    const int before = Selector().currentammo;
    // The first pass presses and releases with no frame between, the second holds for one frame.
    // The second pass opens the pause screen again, so it relies on the first having closed it.
    for (bool withinOneFrame : {true, false}) {
        Vendrel::GameController::Display()->OnPausedButtonClick();
        t.Frames(1);
        engine::GameObject* resume = engine::ScenarioRunner::FindByPath("Canvas/Pause/Resume");
        ASSERT_NE(resume, nullptr);
        t.runtime.Get<engine::UiSystem>().Refresh(false);
        const engine::UiRect r = resume->GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Vec2 at(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
        input->PointerDown(engine::InputSystem::kMousePointer, at);
        if (!withinOneFrame) t.Frames(1);
        input->PointerUp(engine::InputSystem::kMousePointer, at);
        // Thirty frames leave time for a click that was held back to turn into a late shot before
        // the ammunition is compared.
        Seconds(0.5);
        EXPECT_FALSE(Active("Canvas/Pause")) << withinOneFrame;
        EXPECT_FLOAT_EQ(t.runtime.GetTime().TimeScale(), 1.0f);
        EXPECT_EQ(Selector().currentammo, before) << withinOneFrame;
        EXPECT_FALSE(settings->fire1);
    }
}

// A press and release between two frames still fires once: clicks and key taps
// are latched until the frame that reads them.
TEST_F(HudKeys, ClicksAndTapsShorterThanAFrameEachFireAShot) {
    Seconds(1.0);
    weaponselector& selector = Selector();
    const int before = selector.currentammo;
    // Each round is one click and one tap of left Ctrl, both with no frame between press and
    // release, so three rounds must use 3 x 2 = 6 bullets.
    for (int i = 0; i < 3; ++i) {
        input->PointerDown(engine::InputSystem::kMousePointer, Centre());
        input->PointerUp(engine::InputSystem::kMousePointer, Centre());
        // The 24 frames keep the inputs apart, so each one is read by itself and the weapon has
        // time to fire again.
        Seconds(0.4);
        input->Key(KeyCode::LeftControl, true);
        input->Key(KeyCode::LeftControl, false);
        Seconds(0.4);
    }
    EXPECT_EQ(before - selector.currentammo, 6);
    EXPECT_FALSE(settings->fire1);
}

TEST_F(HudKeys, KeysAndGamepadDriveTheSameFlagsAsTheControls) {
    input->Key(KeyCode::Space, true);
    t.Frames(1);
    EXPECT_TRUE(settings->jump);
    input->Key(KeyCode::Space, false);
    t.Frames(1);
    EXPECT_FALSE(settings->jump);

    input->GamepadButton(GamepadButton::RightShoulder, true);
    t.Frames(1);
    EXPECT_TRUE(settings->fire1);
    input->GamepadButton(GamepadButton::RightShoulder, false);
    t.Frames(1);
    EXPECT_FALSE(settings->fire1);

    // Checks both flags, because Shift must set fire2 and leave crouch alone; crouch has its own
    // key, tested below.
    input->Key(KeyCode::LeftShift, true);  // the second fire button runs
    t.Frames(1);
    EXPECT_TRUE(settings->fire2);
    EXPECT_FALSE(settings->crouch);
    input->Key(KeyCode::LeftShift, false);
    t.Frames(1);
    EXPECT_FALSE(settings->fire2);

    input->Key(KeyCode::C, true);
    t.Frames(1);
    EXPECT_TRUE(settings->crouch);
}

// Each slider's knob stays within its own row of the pause screen.
TEST_F(HudKeys, ThePauseSlidersShowOneKnobEach) {
    // Opens the screen through the controller, so this test depends on neither the pause button
    // nor Escape.
    Vendrel::GameController::Instance()->uiController->SetScreen(Vendrel::UIController::MenuScreen::Type::Pause, true);
    t.Frames(1);
    t.runtime.Get<engine::UiSystem>().Refresh(false);
    // Starts below zero so that even a knob at y = 0 passes the first comparison. Screen y grows
    // downwards: a knob at y 100 with height 20 sets this to 120, and the next one must start
    // beyond that.
    float lastBottom = -1.0f;
    for (const char* name : {"Music", "Sound", "Sensitivity"}) {
        SCOPED_TRACE(name);
        engine::GameObject* slider = engine::ScenarioRunner::FindByPath(std::string("Canvas/Pause/") + name);
        engine::GameObject* handle = engine::ScenarioRunner::FindByPath(std::string("Canvas/Pause/") + name + "/Handle");
        ASSERT_NE(slider, nullptr);
        ASSERT_NE(handle, nullptr);
        const engine::UiRect row = slider->GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::UiRect knob = handle->GetComponent<engine::RectTransform>()->ScreenRect();
        // The knob may stand out of its row, but only a little: for a row 30 high it must stay
        // under 48.
        EXPECT_LT(knob.height, row.height * 1.6f);
        EXPECT_NEAR(knob.width, knob.height, 1.0f);  // round, not a bar
        EXPECT_GT(knob.y, lastBottom);               // below the knob above it
        lastBottom = knob.y + knob.height;
    }
}

TEST_F(HudKeys, EscapeTogglesThePauseScreenAndDoesNothingOverAResultScreen) {
    // A frame after the press and another after the release make two taps in a row count as two
    // separate presses.
    auto tapEscape = [&] {
        input->Key(KeyCode::Escape, true);
        t.Frames(1);
        input->Key(KeyCode::Escape, false);
        t.Frames(1);
    };
    tapEscape();
    EXPECT_TRUE(Active("Canvas/Pause"));
    EXPECT_FLOAT_EQ(t.runtime.GetTime().TimeScale(), 0.0f);
    // Rules out blocked input as a reason for the next tap to fail. Frames go on reading input
    // although the time scale is zero.
    ASSERT_FALSE(t.runtime.Get<engine::InputSystem>().GameInputBlocked());
    tapEscape();
    EXPECT_FALSE(Active("Canvas/Pause"));
    EXPECT_FLOAT_EQ(t.runtime.GetTime().TimeScale(), 1.0f);

    Vendrel::GameController::Instance()->GameLose();
    Seconds(6.0);
    // The result screen has to be up before the tap, or the checks below would say nothing about
    // Escape over it.
    ASSERT_TRUE(Active("Canvas/Mission Failed"));
    tapEscape();
    EXPECT_FALSE(Active("Canvas/Pause"));
    EXPECT_TRUE(Active("Canvas/Mission Failed"));
}

TEST_F(HudKeys, TheInventoryKeyOpensAndClosesThePanelAndNumberKeysAndTheWheelSwitchWeapons) {
    auto* items = Vendrel::Inventory::InventorySystem::Instance();
    ASSERT_NE(items, nullptr);
    input->Key(KeyCode::I, true);
    t.Frames(1);
    input->Key(KeyCode::I, false);
    t.Frames(1);
    EXPECT_TRUE(items->IsOpen());
    EXPECT_FLOAT_EQ(t.runtime.GetTime().TimeScale(), 0.0f);
    input->Key(KeyCode::Tab, true);
    t.Frames(1);
    input->Key(KeyCode::Tab, false);
    t.Frames(1);
    EXPECT_FALSE(items->IsOpen());
    EXPECT_FLOAT_EQ(t.runtime.GetTime().TimeScale(), 1.0f);

    // A second firearm in the last-used slot: key 1 takes it, the wheel goes on to the next.
    weaponselector* selector = settings->weaponSelector.Get();
    ASSERT_NE(selector, nullptr);
    // The SMG is first marked as purchased, then announced to the inventory, and only then put
    // into a quick slot.
    Generic::Instance()->ivDetail->getCurrentDetail(Vendrel::Enum::InventoryType::SMG)->Purchased();
    Vendrel::Inventory::InventorySystem::OnInventoryPurchase(Vendrel::Enum::InventoryType::SMG, 0.0f);
    items->SetQuickInventory(Vendrel::Enum::InventoryType::SMG, true);
    // Remembers the index held before the switch; the wheel step further down must come back to
    // it.
    const int pistol = selector->weaponIndex;
    t.Frames(60);
    input->Key(KeyCode::Alpha1, true);
    t.Frames(1);
    input->Key(KeyCode::Alpha1, false);
    t.Frames(60);
    // Fatal, because the next line reads the first child and would have nothing to read in an
    // empty bar.
    ASSERT_GE(items->quickCanvasTransform->ChildCount(), 2) << "quick slots";
    EXPECT_EQ(items->quickCanvasTransform->GetChild(0)->gameObject()->Name(), "SMG");
    EXPECT_EQ(selector->WeaponStore[std::size_t(selector->weaponIndex)].type, Vendrel::Enum::InventoryType::SMG);
    input->MouseWheel(-1.0f);
    t.Frames(70);  // next weapon at most once a second
    EXPECT_EQ(selector->weaponIndex, pistol);
    // North also steps to the next weapon. The wheel left the pistol selected, so this step must
    // land on the SMG again.
    input->GamepadButton(GamepadButton::North, true);
    t.Frames(1);
    input->GamepadButton(GamepadButton::North, false);
    t.Frames(60);
    EXPECT_EQ(selector->WeaponStore[std::size_t(selector->weaponIndex)].type, Vendrel::Enum::InventoryType::SMG);
}

}  // namespace
