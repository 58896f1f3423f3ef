#pragma once
// The engine's names for keys, gamepad controls and touch phases. The window
// layer maps the platform's codes onto these; game code never sees the
// platform's.
#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

// clang-format off
enum class KeyCode : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // Mouse0 is the left button (or any touch): it follows PointerDown/PointerUp.
    Mouse0, Mouse1, Mouse2,
    Count
};

// Sticks and triggers as the controller reports them: sticks -1 ... 1 with y
// positive when pushed down, triggers 0 ... 1.
enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// Face buttons by position (South is the bottom one).
enum class GamepadButton : std::uint8_t {
    South, East, West, North,
    Back, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};
// clang-format on

// A touch that went down and up between two frames shows as Ended only.
enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vec2 position{0.0f};  // UI space: pixels, origin bottom left, y up
    Vec2 delta{0.0f};     // movement during this frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
