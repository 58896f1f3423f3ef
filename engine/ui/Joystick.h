#pragma once
// An on-screen stick. The pointer that presses the background drags the
// handle, which stays within `radius` canvas units of the background's
// centre; the offset divided by the radius (length at most 1) feeds the input
// axes (by default "Horizontal" and "Vertical") while held. Releasing, or
// disabling the stick, recentres the handle and zeroes the axes. The handle
// is a child of the background anchored at its centre.
#include <optional>
#include <string>

#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Joystick final : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnDisable() override;

    void Handle(RectTransform* handle) { handle_ = handle; }
    void Radius(float radius) { radius_ = radius; }
    // The stick's position, each axis -1 ... 1.
    [[nodiscard]] Vec2 Value() const { return value_; }
    [[nodiscard]] bool IsHeld() const { return pointer_.has_value(); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    [[nodiscard]] bool UsesDragThreshold() const override { return false; }

private:
    void Track(Vec2 uiPoint);
    void Release();
    void Feed();

    Ref<RectTransform> background_;  // this object's rectangle when unset
    Ref<RectTransform> handle_;
    float radius_ = 0.0f;  // 0: half the background's width
    std::string horizontalAxis_ = "Horizontal";
    std::string verticalAxis_ = "Vertical";
    AxisId horizontal_, vertical_;
    std::optional<int> pointer_;
    Vec2 value_{0.0f};
};

}  // namespace engine
