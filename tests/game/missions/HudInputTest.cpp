#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/input/InputSystem.h"
#include "game/data/Generic.h"
#include "game/inventory/InventoryDetail.h"
#include "game/inventory/InventorySystem.h"
#include "game/missions/GameController.h"
#include "game/player/weaponselector.h"
#include "support/GameRuntime.h"

namespace {

using engine::GamepadButton;
using engine::KeyCode;

struct HudKeys : ::testing::Test {
    testing_support::GameRuntime t;
    engine::InputSystem* input = nullptr;
    Vendrel::GameController::PlayerSettings* settings = nullptr;

    void SetUp() override {
        ASSERT_TRUE(t.runtime.Scenes().LoadScene("GamePlay")) << t.runtime.Scenes().LastError();
        t.Frames(1);
        input = &t.runtime.Get<engine::InputSystem>();
        settings = Vendrel::GameController::Instance()->playerSettings.get();
        ASSERT_NE(settings, nullptr);
    }
};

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

TEST_F(HudKeys, EscapeOpensThePauseScreenAndFreezesTime) {
    input->Key(KeyCode::Escape, true);
    t.Frames(2);
    EXPECT_TRUE(engine::GameObject::Find("Pause") != nullptr);
    EXPECT_FLOAT_EQ(t.runtime.GetTime().TimeScale(), 0.0f);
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
    Generic::Instance()->ivDetail->getCurrentDetail(Vendrel::Enum::InventoryType::SMG)->Purchased();
    Vendrel::Inventory::InventorySystem::OnInventoryPurchase(Vendrel::Enum::InventoryType::SMG, 0.0f);
    items->SetQuickInventory(Vendrel::Enum::InventoryType::SMG, true);
    const int pistol = selector->weaponIndex;
    t.Frames(60);
    input->Key(KeyCode::Alpha1, true);
    t.Frames(1);
    input->Key(KeyCode::Alpha1, false);
    t.Frames(60);
    ASSERT_GE(items->quickCanvasTransform->ChildCount(), 2) << "quick slots";
    EXPECT_EQ(items->quickCanvasTransform->GetChild(0)->gameObject()->Name(), "SMG");
    EXPECT_EQ(selector->WeaponStore[std::size_t(selector->weaponIndex)].type, Vendrel::Enum::InventoryType::SMG);
    input->MouseWheel(-1.0f);
    t.Frames(70);  // next weapon at most once a second
    EXPECT_EQ(selector->weaponIndex, pistol);
    input->GamepadButton(GamepadButton::North, true);
    t.Frames(1);
    input->GamepadButton(GamepadButton::North, false);
    t.Frames(60);
    EXPECT_EQ(selector->WeaponStore[std::size_t(selector->weaponIndex)].type, Vendrel::Enum::InventoryType::SMG);
}

}  // namespace
