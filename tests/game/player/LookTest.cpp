/*
 * Checks how drags, the mouse and the right stick turn the player's body and camera. TouchHandler
 * receives the input, and the frame after it hands pixels divided by ten to playerrotate as xValue
 * and to camerarotate as yValue. These are multiplied by the normal or aiming sensitivity and
 * added to rotationX for yaw and rotationY for pitch. The fixture's controller must exist before
 * the two rotations, which register in its settings, and a drag has to begin before its frames
 * count as a swipe.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "game/missions/GameController.h"
#include "game/missions/SoundController.h"
#include "game/missions/TouchHandler.h"
#include "game/player/camerarotate.h"
#include "game/player/playerrotate.h"
#include "support/GameRuntime.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Degrees between a transform's forward and the world forward.
float TurnFromForward(const engine::Transform& t) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
    // hence the clamp. The result has no sign, so a turn to the left and one to the right read the
    // same.
    return glm::degrees(std::acos(std::clamp(glm::dot(t.Forward(), engine::kForward), -1.0f, 1.0f)));
}

struct Look : ::testing::Test {
    testing_support::GameRuntime t;
    Vendrel::GameController::PlayerSettings* settings = nullptr;
    playerrotate* body = nullptr;
    camerarotate* camera = nullptr;
    Vendrel::TouchHandler* area = nullptr;
    engine::PointerEventData finger;

    void SetUp() override {
        // The controller's statics outlive a single test, so they are cleared before a new
        // controller is made.
        Vendrel::GameController::ResetStatics();
        engine::Runtime& rt = t.runtime;
        settings = rt.CreateObject("Game")->AddComponent<Vendrel::GameController>()->playerSettings.get();
        engine::GameObject* player = rt.CreateObject("Player");
        body = player->AddComponent<playerrotate>();
        // As a child of the player the camera inherits the yaw, so its world forward combines both
        // rotations.
        camera = rt.CreateObject("Camera", player->transform())->AddComponent<camerarotate>();
        area = rt.CreateObject("LookArea")->AddComponent<Vendrel::TouchHandler>();
        // One frame lets the components start, which is when the rotations and the settings find
        // each other.
        t.Frames(1);
    }

    // One frame of a drag that moved by `delta` pixels.
    void DragFrame(Vec2 delta) {
        // The event carries the movement of one frame, so a zero delta means a finger that is down
        // but still.
        finger.delta = delta;
        area->OnDrag(finger);
        t.Frames(1);
    }
    void BeginDrag() {
        // The event object is reused, and clearing it keeps the previous drag's movement out of
        // the new one.
        finger.delta = Vec2(0.0f);
        area->OnBeginDrag(finger);
    }
};

TEST_F(Look, RotationsRegisterAndTakeTheSettingsSensitivities) {
    EXPECT_EQ(settings->playerRotate.Get(), body);
    EXPECT_EQ(settings->cameraRotate.Get(), camera);
    EXPECT_FLOAT_EQ(body->normalSens, 2.0f);
    EXPECT_FLOAT_EQ(body->aimSens, 1.0f);
    EXPECT_FLOAT_EQ(camera->normalSens, 2.0f);
    EXPECT_FLOAT_EQ(camera->aimSens, 1.0f);
}

// For 30 pixels without aiming, 30 / 10 gives an xValue of 3, and 3 * 2 gives 6 degrees of yaw.
// For -20 pixels while aiming, yValue is -2 and the sensitivity of 1 leaves a pitch of -2.
TEST_F(Look, DragPixelsTurnByTheSensitivityPerTenPixels) {
    struct Case {
        Vec2 delta;
        bool aim;
        float xValue, yValue, yaw, pitch;
    } cases[] = {
        {{10, 0}, false, 1, 0, 2, 0},
        {{10, 0}, true, 1, 0, 1, 0},
        {{30, 0}, false, 3, 0, 6, 0},
        {{0, 20}, false, 0, 2, 0, 4},
        {{0, -20}, true, 0, -2, 0, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delta.x << "," << c.delta.y << " aim " << c.aim);
        // Both angles accumulate over drags, so each case starts again from zero.
        body->rotationX = camera->rotationY = 0.0f;
        settings->aim = c.aim;
        BeginDrag();
        DragFrame(c.delta);
        EXPECT_FLOAT_EQ(body->xValue, c.xValue);
        EXPECT_FLOAT_EQ(camera->yValue, c.yValue);
        EXPECT_FLOAT_EQ(body->rotationX, c.yaw);
        EXPECT_NEAR(camera->rotationY, c.pitch, 0.011f);  // plus at most one frame's sway
        area->OnEndDrag(finger);
        t.Frames(1);
    }
}

// The expected factors follow 2^(2 * setting - 1): 0 halves the turn, 0.5 leaves it alone and 1
// doubles it. For 0.75 the factor is about 1.414, so the plain 2 degrees of yaw become 2.828 and
// the plain 4 of pitch become 5.657.
TEST_F(Look, TheStoredLookSpeedScalesBothRotations) {
    auto* sounds = t.runtime.CreateObject("Sounds")->AddComponent<Vendrel::SoundController>();
    struct Case {
        float setting, yaw, pitch;  // a drag of (10, 20) pixels, not aiming
    } cases[] = {{0.5f, 2, 4}, {1.0f, 4, 8}, {0.0f, 1, 2}, {0.75f, 2.828427f, 5.656854f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        sounds->SetSensitivity(c.setting);
        body->rotationX = camera->rotationY = 0.0f;
        BeginDrag();
        DragFrame({10, 20});
        EXPECT_FLOAT_EQ(body->rotationX, c.yaw);
        EXPECT_NEAR(camera->rotationY, c.pitch, 0.011f);
        area->OnEndDrag(finger);
        t.Frames(1);
    }
    // The last case set 0.75, so that is the value the preferences must hold.
    EXPECT_FLOAT_EQ(t.runtime.Prefs().GetFloat("Sensitivity", -1.0f), 0.75f) << "kept for the next launch";
}

TEST_F(Look, BodyEasesToTheTargetYaw) {
    BeginDrag();
    DragFrame({450, 0});  // 90 degrees
    // After one frame the body has left its old facing without reaching the new one, so the target
    // is not applied at once.
    EXPECT_GT(TurnFromForward(*body->transform()), 0.5f);
    EXPECT_LT(TurnFromForward(*body->transform()), 89.0f);
    // Still drag frames keep the swipe alive; lifting the finger would freeze the body before it
    // arrived.
    for (int i = 0; i < 120; ++i) DragFrame({0, 0});
    EXPECT_NEAR(TurnFromForward(*body->transform()), 90.0f, 0.1f);
}

TEST_F(Look, PitchStopsAtSeventyDegreesBothWays) {
    for (float direction : {1.0f, -1.0f}) {
        SCOPED_TRACE(direction);
        BeginDrag();
        for (int i = 0; i < 200; ++i) {
            // 100 pixels ask for 20 degrees a frame, so the limit is met by the fourth frame and
            // the rest push against it.
            DragFrame({0, direction * 100.0f});
            ASSERT_LE(std::abs(camera->rotationY), 70.0f + 0.011f);
        }
        EXPECT_NEAR(std::abs(camera->rotationY), 70.0f, 0.011f);
        // This works as a measure of pitch because the drags have no sideways part and the body
        // keeps facing forward.
        EXPECT_NEAR(TurnFromForward(*camera->transform()), 70.0f, 0.1f);
        area->OnEndDrag(finger);
    }
}

TEST_F(Look, LiftingTheFingerStopsBothRotationsInTheSameFrame) {
    BeginDrag();
    DragFrame({200, 100});
    area->OnEndDrag(finger);
    finger.delta = Vec2(0.0f);
    t.Frames(1);
    EXPECT_FALSE(body->isSwipe);
    EXPECT_FALSE(camera->isSwipe);
    // The rotations are taken after the lift has been processed and compared exactly below, so
    // even a small leftover easing would fail.
    const engine::Quat bodyAt = body->transform()->LocalRotation();
    const engine::Quat cameraAt = camera->transform()->LocalRotation();
    EXPECT_GT(TurnFromForward(*body->transform()), 0.5f);  // stopped mid-turn
    t.Frames(30);
    EXPECT_EQ(body->transform()->LocalRotation(), bodyAt);
    EXPECT_EQ(camera->transform()->LocalRotation(), cameraAt);
}

TEST_F(Look, HidingTheLookAreaStopsBothRotations) {
    BeginDrag();
    DragFrame({50, 50});
    ASSERT_TRUE(body->isSwipe);
    // No end of drag is sent and no frame runs, so hiding the area has to clear the swipe flags by
    // itself.
    area->gameObject()->SetActive(false);
    EXPECT_FALSE(area->canMouseLook);
    EXPECT_FALSE(body->isSwipe);
    EXPECT_FALSE(camera->isSwipe);
}

TEST_F(Look, StillFingerSwaysThePitchUnlessAiming) {
    BeginDrag();
    DragFrame({0, 0});
    const float start = camera->rotationY;
    for (int i = 0; i < 60; ++i) DragFrame({0, 0});
    // Sixty frames could add up to about 0.6 degrees, so 0.1 leaves room for the sine being below
    // 1.
    EXPECT_GT(std::abs(camera->rotationY - start), 0.1f);  // 0.01 degrees a frame, with sin(t) near 1

    settings->aim = true;
    // One frame passes under the new setting before the reference pitch is read.
    DragFrame({0, 0});
    const float aimed = camera->rotationY;
    for (int i = 0; i < 60; ++i) DragFrame({0, 0});
    EXPECT_FLOAT_EQ(camera->rotationY, aimed);
}

TEST_F(Look, OnALadderTheBodyFacesTheLadderWhateverTheDrag) {
    body->climbing = true;
    body->ladderforward = engine::kRight;
    BeginDrag();
    for (int i = 0; i < 120; ++i) DragFrame({300, 0});
    // The drag is dropped rather than stored, so the body has no pent-up yaw to spin through when
    // climbing ends.
    EXPECT_FLOAT_EQ(body->rotationX, 0.0f);
    EXPECT_NEAR(glm::dot(body->transform()->Forward(), engine::kRight), 1.0f, 1e-4f);
}

TEST_F(Look, ResetValueMakesTheCurrentFacingTheReference) {
    BeginDrag();
    // The first frame asks for 450 / 10 * 2 = 90 degrees and the other 119 give the body time to
    // get there.
    for (int i = 0; i < 120; ++i) DragFrame(i == 0 ? Vec2(450, 0) : Vec2(0, 0));
    body->ResetValue();
    EXPECT_FLOAT_EQ(body->rotationX, 0.0f);
    // With rotationX back at 0 the body must still face 90 degrees; had the reference stayed the
    // old one, these frames would ease it back.
    for (int i = 0; i < 10; ++i) DragFrame({0, 0});
    EXPECT_NEAR(TurnFromForward(*body->transform()), 90.0f, 0.1f);
}

// An angle past a full turn is brought back by 360 before the limits apply, so -370 becomes -10.
// An angle of 100 is within a turn and is simply cut to 70.
TEST_F(Look, ClampAngleWrapsOnlyPastAFullTurn) {
    EXPECT_FLOAT_EQ(playerrotate::ClampAngle(-370.0f, -360.0f, 360.0f), -10.0f);
    EXPECT_FLOAT_EQ(playerrotate::ClampAngle(370.0f, -360.0f, 360.0f), 10.0f);
    EXPECT_FLOAT_EQ(playerrotate::ClampAngle(-300.0f, -360.0f, 360.0f), -300.0f);
    EXPECT_FLOAT_EQ(camerarotate::ClampAngle(100.0f, -70.0f, 70.0f), 70.0f);
}

TEST_F(Look, MouseWithTheRightButtonHeldLooksLikeADrag) {
    engine::InputSystem& input = t.runtime.Get<engine::InputSystem>();
    // The pointer gets a known place before the button goes down, so the later move has a defined
    // start.
    input.PointerMove(engine::InputSystem::kMousePointer, {100, 100});
    input.Key(engine::KeyCode::Mouse1, true);
    t.Frames(1);
    EXPECT_FALSE(body->isSwipe);  // the press frame has no movement yet
    // The move is 50 pixels right and 20 up, which gives 5 and 2 after the division by ten; the
    // yaw is then 5 * 2 = 10 degrees.
    input.PointerMove(engine::InputSystem::kMousePointer, {150, 80});  // window y points down
    t.Frames(1);
    EXPECT_TRUE(body->isSwipe);
    EXPECT_FLOAT_EQ(body->xValue, 5.0f);
    EXPECT_FLOAT_EQ(camera->yValue, 2.0f);
    EXPECT_FLOAT_EQ(body->rotationX, 10.0f);
    input.Key(engine::KeyCode::Mouse1, false);
    t.Frames(1);
    EXPECT_FALSE(body->isSwipe);
    EXPECT_FALSE(camera->isSwipe);
}

TEST_F(Look, RightStickTurnsAtAFixedRate) {
    engine::InputSystem& input = t.runtime.Get<engine::InputSystem>();
    input.GamepadAxis(engine::GamepadAxis::RightX, 1.0f);
    t.Frames(1);
    EXPECT_TRUE(body->isSwipe);
    // The rate is per second, so one frame gets a sixtieth of it, divided by ten like drag pixels.
    EXPECT_NEAR(body->xValue, Vendrel::TouchHandler::kStickPixelsPerSecond / 60.0f / 10.0f, 1e-4f);
    input.GamepadAxis(engine::GamepadAxis::RightX, 0.0f);
    t.Frames(1);
    EXPECT_FALSE(body->isSwipe);
}

}  // namespace
