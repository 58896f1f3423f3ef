/*
 * Turns the press and drag of a single pointer into a stick position and writes it to two virtual
 * input axes. The pointer that presses first owns the stick until it is released; Track computes
 * the value while it is held, Release zeroes it, and both finish in Feed. Awake has to look up the
 * axis ids first, since Feed skips an axis without a valid id.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Joystick::Reflect(Reflector& r) {
    r.Field("background", background_);
    r.Field("handle", handle_);
    r.Field("radius", radius_);
    r.Field("horizontalAxis", horizontalAxis_);
    r.Field("verticalAxis", verticalAxis_);
}

void Joystick::Awake() {
    if (!background_) background_ = &RectTransform::Of(*gameObject());
    const InputSystem& input = Runtime::Current().Get<InputSystem>();
    horizontal_ = input.AxisIdOf(horizontalAxis_);
    vertical_ = input.AxisIdOf(verticalAxis_);
    if (!horizontal_.Valid() || !vertical_.Valid())
        Runtime::Current().Log().Warning("joystick \"{}\": no input axis \"{}\" or \"{}\"", gameObject()->Name(),
                                         horizontalAxis_, verticalAxis_);
}

void Joystick::OnDisable() { Release(); }

void Joystick::OnPointerDown(const PointerEventData& data) {
    if (pointer_) return;  // another finger already holds it
    pointer_ = data.pointerId;
    Track(data.position);
}

void Joystick::OnDrag(const PointerEventData& data) {
    // An empty pointer_ equals no id, so drags arriving after a release are ignored too.
    if (pointer_ == data.pointerId) Track(data.position);
}

void Joystick::OnPointerUp(const PointerEventData& data) {
    if (pointer_ == data.pointerId) Release();
}

void Joystick::Track(Vec2 uiPoint) {
    const RectTransform* background = background_.Get();
    Vec2 local;
    if (!background || !background->ScreenPointToLocal(uiPoint, local)) return;
    const Vec2 size = background->Size();
    const Vec2 centre = background->RectMin() + size * 0.5f;
    const float radius = radius_ > 0.0f ? radius_ : size.x * 0.5f;
    if (radius <= 0.0f) return;
    // With radius 50, a point (60, 80) from the centre gives (1.2, 1.6) of length 2, which is
    // scaled back to (0.6, 0.8) and puts the handle at (30, 40).
    Vec2 offset = (local - centre) / radius;
    if (const float length = glm::length(offset); length > 1.0f) offset /= length;
    value_ = offset;
    if (RectTransform* handle = handle_.Get()) handle->AnchoredPosition(offset * radius);
    Feed();
}

void Joystick::Release() {
    pointer_.reset();
    value_ = Vec2(0.0f);
    if (RectTransform* handle = handle_.Get()) handle->AnchoredPosition(Vec2(0.0f));
    Feed();
}

void Joystick::Feed() {
    // Release also runs from OnDisable, so a missing runtime is accepted here.
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) return;
    InputSystem& input = rt->Get<InputSystem>();
    if (horizontal_.Valid()) input.SetVirtualAxis(horizontal_, value_.x);
    if (vertical_.Valid()) input.SetVirtualAxis(vertical_, value_.y);
}

}  // namespace engine
