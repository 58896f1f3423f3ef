/*
 * Turns a 0 to 1 value and a handle size into the handle's anchors, and pointer positions back
 * into a value. A press stores the grip, the distance from the handle's start to the pointer, and
 * later drags subtract it. Value changes pass through Set, which redraws before notifying.
 */
#include "engine/ui/Scrollbar.h"

namespace engine {

void Scrollbar::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("handleRect", handleRect_);
    r.Field("direction", direction_);
    r.Field("value", value_);
    r.Field("size", size_);
    r.Field("onValueChanged", onValueChanged_.Calls());
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    value_ = Clamp01(value_);
    size_ = Clamp01(size_);
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
    value = Clamp01(value);
    // An unchanged value raises no event.
    if (value == value_) return;
    value_ = value;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Scrollbar::Size(float size) {
    size_ = Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::Direction(SlideDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::HandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (RectTransform* handle = handleRect_.Get()) {
        // The handle travels only the track it doesn't cover: value 0.5 and size 0.2 span 0.4 to
        // 0.6.
        const float start = value_ * (1.0f - size_);
        SpanAnchors(*handle, direction_, start, start + size_);
    }
}

bool Scrollbar::PointerFraction(Vec2 uiPoint, float& t) const {
    return FractionInSlidingArea(handleRect_.Get(), direction_, uiPoint, t);
}

void Scrollbar::MoveTo(float t) {
    const float room = 1.0f - size_;
    // Inverts UpdateVisuals: t 0.6 with grip 0.1 and size 0.2 gives 0.5 / 0.8 = 0.625. A full-size
    // handle has no room, so the value is 0.
    Value(room > 0.0f ? (t - grip_) / room : 0.0f);
}

void Scrollbar::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    float t = 0.0f;
    if (!PointerFraction(data.position, t)) return;
    const RectTransform* handle = handleRect_.Get();
    grip_ = handle && handle->Contains(data.position) ? t - value_ * (1.0f - size_) : size_ * 0.5f;
    MoveTo(t);
}

void Scrollbar::OnDrag(const PointerEventData& data) {
    if (!IsInteractable()) return;
    float t = 0.0f;
    if (PointerFraction(data.position, t)) MoveTo(t);
}

}  // namespace engine
