// Keys, buttons, axes, touches and text as the game reads them.
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/input/InputSystem.h"
#include "support/TestRuntime.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::KeyCode;
using engine::Vec2;

// Samples the input during Update, as game code does.
class Sampler : public engine::Component {
public:
    // Adds one entry per frame to each list, so an index is a frame number counted from zero.
    void Update() override {
        auto& input = engine::Rt().Get<engine::InputSystem>();
        downs.push_back(input.GetButtonDown("Melee"));
        held.push_back(input.GetButton("Melee"));
        ups.push_back(input.GetButtonUp("Melee"));
    }
    std::vector<bool> downs, held, ups;
};

class InputTest : public ::testing::Test {
public:
    void Frames(int n) { t.Frames(n); }
    testing_support::TestRuntime t;
    // Must stay below the runtime, since members are initialised in order of declaration and this
    // one is fetched from it.
    engine::InputSystem& input = t.runtime.Get<engine::InputSystem>();
};

TEST_F(InputTest, DownAndUpLastExactlyOneFrame) {
    auto* sampler = t.runtime.CreateObject()->AddComponent<Sampler>();
    Frames(1);
    input.Key(KeyCode::F, true);
    Frames(3);
    input.Key(KeyCode::F, false);
    Frames(2);
    input.GamepadButton(GamepadButton::West, true);  // the same named button on the pad
    Frames(1);
    input.GamepadButton(GamepadButton::West, false);
    Frames(1);
    // F goes down before the second frame and up before the fifth, and the pad button is held for
    // the seventh only. That puts the downs at indices 1 and 6 and the ups at 4 and 7.
    EXPECT_EQ(sampler->downs, (std::vector<bool>{false, true, false, false, false, false, true, false}));
    EXPECT_EQ(sampler->held, (std::vector<bool>{false, true, true, true, false, false, true, false}));
    EXPECT_EQ(sampler->ups, (std::vector<bool>{false, false, false, false, true, false, false, true}));

    EXPECT_FALSE(input.GetKeyDown(KeyCode::F));
    input.Key(KeyCode::Space, true);
    input.Key(KeyCode::Space, false);  // a tap between two frames still shows
    Frames(1);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
}

TEST_F(InputTest, BlockedInputReadsUntouchedButStillLetsGo) {
    auto* sampler = t.runtime.CreateObject()->AddComponent<Sampler>();
    input.Key(KeyCode::F, true);
    input.Key(KeyCode::D, true);
    Frames(1);
    // Blocking makes F read as not held at once, but without an up. The up comes in the third
    // frame, when the key is really released, although the block is still on. D is held
    // throughout, so its axis is back at 1 once the block ends.
    input.GameInputBlocked(true);  // an overlay comes up while both are held
    Frames(1);
    EXPECT_FALSE(input.GetKey(KeyCode::F));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
    input.Key(KeyCode::F, false);
    Frames(1);
    input.GameInputBlocked(false);
    Frames(1);
    EXPECT_EQ(sampler->held, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(sampler->ups, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
}

TEST_F(InputTest, KeysAndTheLeftStickFeedTheSameAxes) {
    const engine::AxisId horizontal = input.AxisIdOf("Horizontal");
    input.Key(KeyCode::D, true);
    Frames(10);  // keys ramp at 3 per second
    // Ten frames of 1/60 s at 3 per second make 0.5, while the raw value jumps straight to 1.
    EXPECT_NEAR(input.GetAxis(horizontal), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(input.GetAxisRaw(horizontal), 1.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(input.GetAxis(horizontal), 1.0f);
    input.Key(KeyCode::D, false);
    input.Key(KeyCode::LeftArrow, true);  // reversing snaps through zero
    Frames(1);
    // One frame moves the value by 3/60 = 0.05. Counting from zero gives -0.05, where a plain ramp
    // down from 1 would still be at 0.95.
    EXPECT_NEAR(input.GetAxis(horizontal), -0.05f, 1e-4f);
    input.Key(KeyCode::LeftArrow, false);
    Frames(30);
    EXPECT_FLOAT_EQ(input.GetAxis(horizontal), 0.0f);

    input.GamepadAxis(GamepadAxis::LeftX, 0.6f);
    input.GamepadAxis(GamepadAxis::LeftY, -1.0f);  // pushed up
    Frames(1);
    // The range from 0.2 to 1 is stretched to 0 to 1: (0.6 - 0.2) / 0.8 = 0.5. The sign of the
    // stick's vertical axis is flipped, so -1 reads as 1.
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.5f);  // past the 0.2 dead zone, rescaled
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1.0f);
    input.GamepadAxis(GamepadAxis::LeftX, 0.15f);
    input.GamepadAxis(GamepadAxis::LeftY, -0.6f);
    input.Key(KeyCode::S, true);
    Frames(60);
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.0f);
    // The stick alone would give +0.5 here, but the key's -1 has the larger magnitude and wins.
    // Once the key is let go, the 0.5 is what remains.
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), -1.0f);  // the key is further out than the stick
    input.Key(KeyCode::S, false);
    Frames(60);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 0.5f);

    input.SetVirtualAxis(horizontal, -0.3f);  // an on-screen stick
    // Read back without a frame in between and without the dead zone's rescaling, which would have
    // turned 0.3 into 0.125.
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), -0.3f);
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesInUiSpace) {
    // Pointer events count y from the top, so the height is needed to flip it: 1000 - 900 = 100.
    t.runtime.GetScreen().height = 1000;
    input.PointerDown(4, {100.0f, 900.0f});
    Frames(1);
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, engine::TouchPhase::Began);
    EXPECT_EQ(input.Touches()[0].position, Vec2(100.0f, 100.0f));  // origin bottom left
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Mouse0));

    input.PointerMove(4, {130.0f, 880.0f});
    input.PointerMove(4, {140.0f, 870.0f});
    Frames(1);
    EXPECT_EQ(input.Touches()[0].phase, engine::TouchPhase::Moved);
    // Both moves fall in one frame and are summed: from (100,100) to (140,130) is (40,30).
    EXPECT_EQ(input.Touches()[0].delta, Vec2(40.0f, 30.0f));
    Frames(1);
    EXPECT_EQ(input.Touches()[0].phase, engine::TouchPhase::Stationary);
    EXPECT_EQ(input.Touches()[0].delta, Vec2(0.0f));

    // An ended touch stays listed for one frame, so that game code can see the phase, and is gone
    // in the next.
    input.PointerUp(4, {140.0f, 870.0f});
    Frames(1);
    EXPECT_EQ(input.Touches()[0].phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Mouse0));
    EXPECT_EQ(input.MousePosition(), Vec2(140.0f, 130.0f));
    Frames(1);
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputTest, TypedTextAndWheelBelongToOneFrame) {
    // Events arriving before the same frame are joined, the text in order and the wheel steps by
    // adding. The next frame starts empty.
    input.TextInput("ab");
    input.TextInput("c");
    input.MouseWheel(1.0f);
    input.MouseWheel(0.5f);
    Frames(1);
    EXPECT_EQ(input.TypedText(), "abc");
    EXPECT_FLOAT_EQ(input.MouseScrollDelta(), 1.5f);
    Frames(1);
    EXPECT_EQ(input.TypedText(), "");
    EXPECT_FLOAT_EQ(input.MouseScrollDelta(), 0.0f);
}

}  // namespace
