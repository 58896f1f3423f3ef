#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/input/InputSystem.h"
#include "game/missions/GameController.h"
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

}  // namespace
