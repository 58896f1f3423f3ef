// The on-screen stick feeding the movement axes.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Joystick.h"

namespace ui_test {
namespace {

class JoystickTest : public UiTest {
public:
    JoystickTest() {
        background =
            MakeImage(MakeCanvas(), "Stick", {200.0f, 200.0f}, {-700.0f, -300.0f});  // centre at window (260, 840)
        // The handle is a child of the stick's object and lies over its middle, so presses near
        // the centre land on the handle and still have to reach the stick.
        handle = MakeImage(background, "Handle", {80.0f, 80.0f})->Rect();
        stick = background->gameObject()->AddComponent<engine::Joystick>();
        stick->Handle(handle);
        // The radius sets the scale of the axes: an offset of 50 pixels is full deflection.
        stick->Radius(50.0f);
        Frames(1);
    }
    float Horizontal() const { return input.GetAxis("Horizontal"); }
    float Vertical() const { return input.GetAxis("Vertical"); }

    engine::Image* background;
    engine::RectTransform* handle;
    engine::Joystick* stick;
    // Repeats the position given in the constructor, in window pixels; the two must change
    // together.
    const Vec2 centre{260.0f, 840.0f};
};

TEST_F(JoystickTest, FeedsTheAxesWhileHeldAndRecentresOnRelease) {
    // 25 of 50 pixels gives 0.5 on the axis.
    input.PointerDown(0, centre + Vec2(25.0f, 0.0f));
    Frames(1);
    EXPECT_FLOAT_EQ(Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(Vertical(), 0.0f);
    EXPECT_EQ(handle->AnchoredPosition(), Vec2(25.0f, 0.0f));

    // Up the window is up the stick; beyond the radius the handle stops.
    input.PointerMove(0, centre + Vec2(0.0f, -400.0f));
    Frames(1);
    EXPECT_FLOAT_EQ(Horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(Vertical(), 1.0f);
    EXPECT_EQ(handle->AnchoredPosition(), Vec2(0.0f, 50.0f));

    // -30 / 50 is -0.6 on each axis; down the window is negative. The offset is about 42 long,
    // inside the radius, so it is not shortened.
    input.PointerMove(0, centre + Vec2(-30.0f, 30.0f));
    Frames(1);
    EXPECT_FLOAT_EQ(Horizontal(), -0.6f);
    EXPECT_FLOAT_EQ(Vertical(), -0.6f);

    input.PointerUp(0, centre + Vec2(-30.0f, 30.0f));
    Frames(1);
    EXPECT_FLOAT_EQ(Horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(Vertical(), 0.0f);
    EXPECT_EQ(handle->AnchoredPosition(), Vec2(0.0f));
}

TEST_F(JoystickTest, SecondFingerAndHidingDoNotLeaveItStuck) {
    input.PointerDown(0, centre + Vec2(50.0f, 0.0f));
    Frames(1);
    input.PointerDown(1, centre + Vec2(-50.0f, 0.0f));  // a second finger on the stick is ignored
    Frames(1);
    EXPECT_FLOAT_EQ(Horizontal(), 1.0f);
    // Lifting the ignored finger must not release the stick that the first one holds.
    input.PointerUp(1, centre);
    Frames(1);
    EXPECT_FLOAT_EQ(Horizontal(), 1.0f);

    // No frame runs between hiding and the checks, so the axes have to be cleared by the
    // deactivation itself.
    background->gameObject()->SetActive(false);  // the HUD is hidden mid-press
    EXPECT_FLOAT_EQ(Horizontal(), 0.0f);
    EXPECT_FALSE(stick->IsHeld());
}

}  // namespace
}  // namespace ui_test
