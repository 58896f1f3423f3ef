#pragma once
// A position 0 ... 1 shown by a handle that covers Size() of the track. The
// handle's anchors are set along the direction; pressing the track centres
// the handle on the pointer, dragging keeps the grip.
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Scrollbar final : public Selectable, public DragHandler {
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;

    [[nodiscard]] float Value() const { return value_; }
    // Raises OnValueChanged when it changes.
    void Value(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The handle's share of the track, 0 ... 1.
    [[nodiscard]] float Size() const { return size_; }
    void Size(float size);
    [[nodiscard]] SlideDirection Direction() const { return direction_; }
    void Direction(SlideDirection d);
    [[nodiscard]] RectTransform* HandleRect() const { return handleRect_.Get(); }
    void HandleRect(RectTransform* rect);
    [[nodiscard]] UiEvent<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    [[nodiscard]] bool UsesDragThreshold() const override { return false; }

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    bool PointerFraction(Vec2 uiPoint, float& t) const;
    void MoveTo(float t);

    Ref<RectTransform> handleRect_;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    float value_ = 0.0f;
    float size_ = 0.2f;
    UiEvent<float> onValueChanged_;
    float grip_ = 0.0f;  // pointer fraction minus the handle's start at the press
};

}  // namespace engine
