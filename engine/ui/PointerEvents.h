#pragma once
// Pointer notifications of the UI. A component receives one by deriving from
// its handler interface; the event system walks up from the element under the
// pointer to the first object with an active receiver and calls every receiver
// on that object. Each interface is looked up on its own, so a button inside a
// scroll view takes the clicks while the scroll view takes the drags.
#include "engine/math/Math.h"

namespace engine {

// One record per pointer, kept by the event system for as long as the runtime
// lives and reused for the pointer's next press. Positions are in UI space:
// pixels, origin at the bottom left, y up.
struct PointerEventData {
    int pointerId = 0;  // InputSystem::kMousePointer or a touch id
    Vec2 position{0.0f};
    Vec2 delta{0.0f};          // movement during the current frame; 0 when still
    Vec2 pressPosition{0.0f};  // where the current or last press began
    Vec2 scrollDelta{0.0f};    // wheel steps, for scroll receivers
    bool dragging = false;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Goes to the object that took the press, wherever the pointer is released.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Press and release on the same receiver, unless a drag of another object
// took the pointer in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

// At most one call per pointer and frame, with the frame's movement as delta.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
    // False starts the drag on the first movement instead of after the
    // event system's threshold (sliders, joysticks).
    [[nodiscard]] virtual bool UsesDragThreshold() const { return true; }
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// Mouse wheel over the element.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};

}  // namespace engine
