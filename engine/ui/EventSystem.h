#pragma once
// Turns the frame's pointer input into UI events, before any Update sees the
// frame. Every pointer (the mouse, each touch) is tracked on its own, so a
// joystick, a look drag and a held fire button work at the same time.
//
// For each pointer: the element hit is the top-most raycast target under it.
// Enter/exit go to the first object up from the hit with an enter receiver;
// down goes to the first object with a down receiver, and the object that
// took the press (or, without one, the first click receiver) gets up when the
// pointer is released, wherever that is, and click when the release hits the
// same click receiver. The drag receivers are found at the press; the drag
// begins once the pointer has moved DragThreshold() pixels (at once for
// receivers that ask for it), and a drag taken by another object than the
// pressed one ends the press (up, no click). Order at release: up, click,
// end drag. Moves are folded into one per pointer and frame.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Runtime;
class GameObject;
class InputField;
class InputSystem;
class UiSystem;

class EventSystem final : public Subsystem {
public:
    static constexpr int kOrder = -900;  // after InputSystem, before physics and Update
    static constexpr int kMaxPointers = 11;

    explicit EventSystem(Runtime& runtime);
    [[nodiscard]] int Order() const override { return kOrder; }
    void BeforeUpdate(const Time& time) override;

    // True when the pointer is over a raycast target, so world input can
    // ignore it; a touch keeps its answer through the frame it is released in.
    [[nodiscard]] bool IsPointerOverUI(int pointerId) const;
    // True when the element under the pointer takes presses or clicks (a
    // button, a held control), not when it only takes drags (a look area).
    // In the frame of a press it answers for that press, even when the
    // control closed itself on a click quicker than the frame (RESUME).
    [[nodiscard]] bool IsPointerOverControl(int pointerId) const;
    [[nodiscard]] float DragThreshold() const { return dragThreshold_; }
    void DragThreshold(float pixels) { dragThreshold_ = pixels; }

    // The text field receiving typed text; focusing another (or null) ends
    // the edit of the previous one.
    [[nodiscard]] InputField* Focused() const;
    void Focus(InputField* field);

private:
    struct Pointer {
        bool used = false;
        bool pressed = false;
        bool moved = false;  // position changed since it was last handled
        bool dragging = false;
        bool eligibleForClick = false;
        bool useThreshold = true;
        std::int64_t releasedFrame = -1;
        std::int64_t pressedFrame = -1;
        bool pressedControl = false;  // that press went to a button or held control
        Vec2 handled{0.0f};                // position as of the last handling
        ObjectId hit, hover, press, drag;  // objects
        PointerEventData data;
    };

    Pointer* Find(int id);
    [[nodiscard]] const Pointer* Find(int id) const;
    Pointer* Acquire(int id, Vec2 position);
    [[nodiscard]] GameObject* HitAt(Vec2 position);
    [[nodiscard]] GameObject* Resolve(ObjectId id) const;
    void Handle(Pointer& p);
    void Hover(Pointer& p, GameObject* target);
    void Press(Pointer& p);
    void Release(Pointer& p);
    void Scroll(float steps);
    void DeliverTyping();

    Runtime& runtime_;
    InputSystem& input_;
    UiSystem& ui_;
    std::array<Pointer, kMaxPointers> pointers_{};
    bool stale_ = true;  // the hit areas need a refresh before the next hit test
    float dragThreshold_ = 10.0f;
    ObjectId focused_;
};

}  // namespace engine
