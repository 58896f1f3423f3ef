#pragma once
// Content dragged inside a viewport. The content must be a child of the
// viewport (the viewport defaults to this object; give it a RectMask to clip).
// Movement is clamped: content larger than the viewport cannot leave a gap at
// either end, smaller content rests where its pivot puts it. Scroll bars are
// kept in step both ways. Normalized positions run 0 ... 1, left to right and
// bottom to top (1 shows the top).
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect final : public Component,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler {
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] RectTransform* Content() const { return content_.Get(); }
    void Content(RectTransform* content) { content_ = content; }
    [[nodiscard]] RectTransform* Viewport() const;
    [[nodiscard]] bool Horizontal() const { return horizontal_; }
    void Horizontal(bool on) { horizontal_ = on; }
    [[nodiscard]] bool Vertical() const { return vertical_; }
    void Vertical(bool on) { vertical_ = on; }

    void Viewport(RectTransform* viewport) { viewport_ = viewport; }
    [[nodiscard]] Scrollbar* HorizontalScrollbar() const { return horizontalScrollbar_.Get(); }
    void HorizontalScrollbar(Scrollbar* bar);
    [[nodiscard]] Scrollbar* VerticalScrollbar() const { return verticalScrollbar_.Get(); }
    void VerticalScrollbar(Scrollbar* bar);

    [[nodiscard]] Vec2 NormalizedPosition() const;
    void NormalizedPosition(Vec2 position);
    [[nodiscard]] float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void HorizontalNormalizedPosition(float x);
    [[nodiscard]] float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void VerticalNormalizedPosition(float y);
    [[nodiscard]] UiEvent<Vec2>& OnValueChanged() { return onValueChanged_; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

private:
    friend class UiSystem;
    struct Bounds {
        Vec2 viewLo{0.0f}, viewSize{0.0f}, contentLo{0.0f}, contentSize{0.0f}, contentPivot{0.5f};
    };
    // Viewport and content in the viewport's coordinates, sized by the last layout.
    [[nodiscard]] bool Measure(Bounds& b) const;
    // Moves the content back inside its limits.
    void Clamp();
    void SyncScrollbars();
    void Moved();
    // After the layout pass has sized the viewport's subtree.
    void AfterLayout();
    void OnHorizontalBar(float value);
    void OnVerticalBar(float value);
    void Listen(bool on);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    float scrollSensitivity_ = 30.0f;  // canvas units per wheel step
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    UiEvent<Vec2> onValueChanged_;
    Ref<RectTransform> rect_;
    Vec2 dragStartPointer_{0.0f};
    Vec2 dragStartContent_{0.0f};
    bool dragging_ = false;
};

}  // namespace engine
