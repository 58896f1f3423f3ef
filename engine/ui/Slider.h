#pragma once
// A value between MinValue and MaxValue set by dragging along the control.
// The fill rectangle stretches from the start to the value and the handle
// sits at the value (their anchors are set along the direction); pressing
// beside the handle jumps to the pointer, dragging the handle keeps its grip.
#include <cstdint>

#include "engine/content/Reflect.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class SlideDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable, public DragHandler {
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;

    [[nodiscard]] float Value() const { return value_; }
    // Clamped (and rounded for whole numbers); raises OnValueChanged when it changes.
    void Value(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    [[nodiscard]] float NormalizedValue() const;
    void NormalizedValue(float t);
    [[nodiscard]] float MinValue() const { return minValue_; }
    void MinValue(float v);
    [[nodiscard]] float MaxValue() const { return maxValue_; }
    void MaxValue(float v);
    [[nodiscard]] bool WholeNumbers() const { return wholeNumbers_; }
    void WholeNumbers(bool on);
    [[nodiscard]] SlideDirection Direction() const { return direction_; }
    void Direction(SlideDirection d);
    [[nodiscard]] RectTransform* FillRect() const { return fillRect_.Get(); }
    void FillRect(RectTransform* rect);
    [[nodiscard]] RectTransform* HandleRect() const { return handleRect_.Get(); }
    void HandleRect(RectTransform* rect);
    [[nodiscard]] UiEvent<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    [[nodiscard]] bool UsesDragThreshold() const override { return false; }

private:
    void Set(float value, bool notify);
    [[nodiscard]] float Constrain(float value) const;
    void UpdateVisuals();
    // Position of a point along the direction, 0 ... 1 of the sliding area.
    bool PointerFraction(Vec2 uiPoint, float& t) const;

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    UiEvent<float> onValueChanged_;
    float grip_ = 0.0f;  // pointer fraction minus the value's fraction at the press
};

template <>
struct EnumNames<SlideDirection> {
    static constexpr EnumName<SlideDirection> names[] = {{"LeftToRight", SlideDirection::LeftToRight},
                                                         {"RightToLeft", SlideDirection::RightToLeft},
                                                         {"BottomToTop", SlideDirection::BottomToTop},
                                                         {"TopToBottom", SlideDirection::TopToBottom}};
};

// Fraction 0 ... 1 along a direction of a point given as fractions of a rectangle.
[[nodiscard]] float AlongDirection(SlideDirection direction, Vec2 st);
// Fraction along a direction of a UI point over the area a moving part (a
// handle or a fill) slides in: its parent's rectangle. False when off it.
[[nodiscard]] bool FractionInSlidingArea(const RectTransform* moving, SlideDirection direction, Vec2 uiPoint, float& t);
// Sets a rectangle's anchors to span [from, to] along a direction (full across).
void SpanAnchors(RectTransform& rect, SlideDirection direction, float from, float to);

}  // namespace engine
