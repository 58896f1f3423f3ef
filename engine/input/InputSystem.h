#pragma once
// Input of one runtime: fed by the window layer, read by game code and the UI.
//
// Feed (window layer, between frames): positions in window pixels with the
// origin at the top left, as the platform reports them; what is fed shows in
// the next frame. Game side: positions in UI space (pixels, origin at the
// bottom left, y up, so an upward drag has a positive y delta); "Down" and "Up"
// queries are true during exactly one frame.
//
// Named axes (-1 ... 1): "Horizontal" (A/D, left/right arrows, left stick x,
// on-screen joystick), "Vertical" (S/W, down/up arrows, left stick y,
// joystick). Named buttons: "Melee" (F, gamepad West). Bind() adds more.
// Lookups by name scan the few bindings; per-frame callers keep an AxisId or
// ButtonId.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/input/InputCodes.h"
#include "engine/math/Math.h"

namespace engine {

class Runtime;

struct AxisId {
    int index = -1;
    [[nodiscard]] bool Valid() const { return index >= 0; }
};

struct ButtonId {
    int index = -1;
    [[nodiscard]] bool Valid() const { return index >= 0; }
};

struct AxisBinding {
    std::string name;
    std::array<KeyCode, 2> negative{KeyCode::None, KeyCode::None};
    std::array<KeyCode, 2> positive{KeyCode::None, KeyCode::None};
    std::optional<GamepadAxis> stick;
    bool invertStick = false;  // for stick y, which controllers report downwards
};

struct ButtonBinding {
    std::string name;
    std::array<KeyCode, 2> keys{KeyCode::None, KeyCode::None};
    std::optional<GamepadButton> pad;
};

// One pointer event as fed, in UI space, stamped with the frame that sees it.
struct PointerEvent {
    enum class Kind : std::uint8_t { Down, Move, Up };
    Kind kind = Kind::Move;
    int id = 0;
    Vec2 position{0.0f};
    std::int64_t frame = 0;
};

class InputSystem final : public Subsystem {
public:
    static constexpr int kMousePointer = -1;  // touches use ids >= 0
    static constexpr int kOrder = -1000;      // before the UI's event system
    // Keyboard axes ramp at this rate (units per second, real time); sticks
    // inside the dead zone read 0.
    static constexpr float kKeyAxisRate = 3.0f;
    static constexpr float kStickDeadZone = 0.2f;

    explicit InputSystem(Runtime& runtime);
    [[nodiscard]] int Order() const override { return kOrder; }
    void BeforeUpdate(const Time& time) override;

    // --- feed, from the window layer ------------------------------------
    // The mouse's left button is pointer kMousePointer: PointerMove without a
    // press moves the cursor (hover), PointerDown/PointerUp press and release.
    void PointerDown(int id, Vec2 windowPos);
    void PointerMove(int id, Vec2 windowPos);
    void PointerUp(int id, Vec2 windowPos);
    // Every key but Mouse0 (which follows the pointers).
    void Key(KeyCode key, bool down);
    void GamepadAxis(engine::GamepadAxis axis, float value);
    void GamepadButton(engine::GamepadButton button, bool down);
    void TextInput(std::string_view utf8);
    // Wheel steps; positive scrolls up (away from the user).
    void MouseWheel(float steps);
    // True while a text field has focus: show the on-screen keyboard and send
    // text events.
    [[nodiscard]] bool WantsTextInput() const { return wantsText_; }

    // --- game side ---------------------------------------------------------
    [[nodiscard]] AxisId AxisIdOf(std::string_view name) const;
    [[nodiscard]] ButtonId ButtonIdOf(std::string_view name) const;
    // Keys ramp smoothly; sticks and on-screen controls read as they are.
    // When several sources move an axis, the one furthest from 0 wins.
    [[nodiscard]] float GetAxis(AxisId axis) const;
    [[nodiscard]] float GetAxis(std::string_view name) const { return GetAxis(AxisIdOf(name)); }
    // Keys read -1, 0 or 1 with no ramp.
    [[nodiscard]] float GetAxisRaw(AxisId axis) const;
    [[nodiscard]] float GetAxisRaw(std::string_view name) const { return GetAxisRaw(AxisIdOf(name)); }
    [[nodiscard]] bool GetButton(ButtonId button) const;
    [[nodiscard]] bool GetButton(std::string_view name) const { return GetButton(ButtonIdOf(name)); }
    [[nodiscard]] bool GetButtonDown(ButtonId button) const;
    [[nodiscard]] bool GetButtonDown(std::string_view name) const { return GetButtonDown(ButtonIdOf(name)); }
    [[nodiscard]] bool GetButtonUp(ButtonId button) const;
    [[nodiscard]] bool GetButtonUp(std::string_view name) const { return GetButtonUp(ButtonIdOf(name)); }
    [[nodiscard]] bool GetKey(KeyCode key) const;
    [[nodiscard]] bool GetKeyDown(KeyCode key) const;
    [[nodiscard]] bool GetKeyUp(KeyCode key) const;
    // Where the last pointer (mouse or touch) was, UI space.
    [[nodiscard]] Vec2 MousePosition() const { return lastPointer_; }
    [[nodiscard]] float MouseScrollDelta() const;
    // The touches of this frame (ids >= 0; the mouse is not a touch).
    [[nodiscard]] std::span<const Touch> Touches() const { return touchView_; }
    // Text typed since the last frame, UTF-8, with each Backspace press (and
    // held repeat) as '\b' in its place.
    [[nodiscard]] std::string_view TypedText() const;
    // While blocked (a full-screen overlay such as an ad page is up), axes,
    // keys and buttons read as untouched; releases still come through so
    // nothing stays held. Pointers still reach the UI, which the overlay covers.
    [[nodiscard]] bool GameInputBlocked() const { return blocked_; }
    void GameInputBlocked(bool blocked) { blocked_ = blocked; }

    // --- engine side ---------------------------------------------------------
    // Adds a binding, or replaces the one of the same name (its id stays).
    AxisId Bind(AxisBinding binding);
    ButtonId Bind(ButtonBinding binding);
    // Value of an on-screen control for an axis, kept until set again.
    void SetVirtualAxis(AxisId axis, float value);
    // This frame's pointer events in the order they were fed.
    [[nodiscard]] std::span<const PointerEvent> PointerEvents() const;
    void WantsTextInput(bool wants) { wantsText_ = wants; }
    [[nodiscard]] Vec2 WindowToUi(Vec2 windowPos) const;

private:
    struct Stamped {
        bool held = false;
        std::int64_t downFrame = -1;
        std::int64_t upFrame = -1;
    };
    struct AxisState {
        AxisBinding binding;
        float smoothed = 0.0f;
        float virtualValue = 0.0f;
    };
    struct TouchState {
        int id = 0;
        Vec2 position{0.0f};
        Vec2 pendingDelta{0.0f};
        std::int64_t began = -1, moved = -1, ended = -1;
    };

    [[nodiscard]] std::int64_t Frame() const;
    [[nodiscard]] std::int64_t NextFrame() const { return Frame() + 1; }
    void SetKey(KeyCode key, bool down);
    static void Press(Stamped& s, bool down, std::int64_t frame);
    void AddPointerEvent(PointerEvent::Kind kind, int id, Vec2 uiPos);
    [[nodiscard]] TouchState* FindTouch(int id);
    void PrimaryPress(bool down);
    [[nodiscard]] float KeyAxis(const AxisBinding& b) const;
    [[nodiscard]] float StickAxis(const AxisBinding& b) const;

    Runtime& runtime_;
    std::array<Stamped, std::size_t(KeyCode::Count)> keys_{};
    std::array<Stamped, std::size_t(engine::GamepadButton::Count)> padButtons_{};
    std::array<float, std::size_t(engine::GamepadAxis::Count)> padAxes_{};
    std::vector<AxisState> axes_;
    std::vector<ButtonBinding> buttons_;
    std::vector<PointerEvent> pointerEvents_;
    std::vector<TouchState> touches_;
    std::vector<Touch> touchView_;
    int pressedPointers_ = 0;
    bool mouseDown_ = false;
    Vec2 lastPointer_{0.0f};
    std::string typed_;
    std::int64_t typedFrame_ = -1;
    float wheel_ = 0.0f;
    std::int64_t wheelFrame_ = -1;
    bool wantsText_ = false;
    bool blocked_ = false;
};

}  // namespace engine
