/*
 * Maps a value in a range to a fraction along a direction, and pointer positions back to a value.
 * Set constrains the value, redraws the fill and handle through their anchors, then notifies.
 * Pointer input runs through FractionInSlidingArea and the grip stored at the press. The direction
 * and sliding-area helpers are free functions, which the scroll bar also uses.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace engine {

float AlongDirection(SlideDirection direction, Vec2 st) {
    switch (direction) {
        case SlideDirection::LeftToRight:
            return st.x;
        case SlideDirection::RightToLeft:
            return 1.0f - st.x;
        case SlideDirection::BottomToTop:
            return st.y;
        case SlideDirection::TopToBottom:
            return 1.0f - st.y;
    }
    return st.x;
}

void SpanAnchors(RectTransform& rect, SlideDirection direction, float from, float to) {
    Vec2 lo(0.0f), hi(1.0f);
    switch (direction) {
        case SlideDirection::LeftToRight:
            lo.x = from, hi.x = to;
            break;
        case SlideDirection::RightToLeft:
            // Reversed directions mirror and swap the ends, keeping lo at or below hi: 0 to 0.3
            // becomes 0.7 to 1.
            lo.x = 1.0f - to, hi.x = 1.0f - from;
            break;
        case SlideDirection::BottomToTop:
            lo.y = from, hi.y = to;
            break;
        case SlideDirection::TopToBottom:
            lo.y = 1.0f - to, hi.y = 1.0f - from;
            break;
    }
    rect.AnchorMin(lo);
    rect.AnchorMax(hi);
}

void Slider::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("fillRect", fillRect_);
    r.Field("handleRect", handleRect_);
    r.Field("direction", direction_);
    r.Field("minValue", minValue_);
    r.Field("maxValue", maxValue_);
    r.Field("wholeNumbers", wholeNumbers_);
    r.Field("value", value_);
    r.Field("onValueChanged", onValueChanged_.Calls());
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value_ = Constrain(value_);
    UpdateVisuals();
}

float Slider::Constrain(float value) const {
    // Ordering the limits here allows a range that runs backwards, such as 10 down to 0, since
    // clamping needs low before high.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    value = Clamp(value, lo, hi);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    value = Constrain(value);
    if (value == value_) return;
    value_ = value;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

float Slider::NormalizedValue() const {
    // Avoids dividing by zero for an empty range. A backwards range still works: value 7 from 10
    // to 0 gives -3 / -10 = 0.3.
    if (maxValue_ == minValue_) return 0.0f;
    return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::NormalizedValue(float t) { Value(minValue_ + (maxValue_ - minValue_) * Clamp01(t)); }

void Slider::MinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Needed because Set returns early when the value is unchanged, yet its fraction may differ: 5
    // sits at 0.5 in 0 to 10 but at 0.25 in 0 to 20.
    UpdateVisuals();
}

void Slider::MaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::WholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

void Slider::Direction(SlideDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::FillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::HandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) SpanAnchors(*fill, direction_, 0.0f, t);
    // Both anchors meet at the value, so the handle's length along the direction is its SizeDelta.
    if (RectTransform* handle = handleRect_.Get()) SpanAnchors(*handle, direction_, t, t);
}

// Measures against the parent because the moving part's own rectangle changes with the value.
// Fails without a part, a parent, a RectTransform on that parent, or an area on screen. The
// fraction isn't clamped here; the controls' value setters do that.
bool FractionInSlidingArea(const RectTransform* moving, SlideDirection direction, Vec2 uiPoint, float& t) {
    const Transform* areaTransform = moving ? moving->transform()->Parent() : nullptr;
    const RectTransform* area = areaTransform ? areaTransform->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!area) return false;
    Vec2 st;
    if (!QuadCoordinates(area->WorldCorners(), uiPoint, st)) return false;
    t = AlongDirection(direction, st);
    return true;
}

bool Slider::PointerFraction(Vec2 uiPoint, float& t) const {
    // Without a handle, the fill's parent serves as the sliding area.
    const RectTransform* moving = handleRect_.Get() ? handleRect_.Get() : fillRect_.Get();
    return FractionInSlidingArea(moving, direction_, uiPoint, t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    // The base call comes before the interactable check so that the press is counted even on a
    // switched-off control, matching the later release.
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    float t = 0.0f;
    if (!PointerFraction(data.position, t)) return;
    const RectTransform* handle = handleRect_.Get();
    // Pressing the handle at 0.53 while the value is at 0.5 stores 0.03, so the value doesn't
    // jump. Elsewhere the grip is 0 and the value goes to the pointer.
    grip_ = handle && handle->Contains(data.position) ? t - NormalizedValue() : 0.0f;
    NormalizedValue(t - grip_);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (!IsInteractable()) return;
    float t = 0.0f;
    if (PointerFraction(data.position, t)) NormalizedValue(t - grip_);
}

}  // namespace engine
