/*
 * Scrolls a content rectangle inside a viewport by moving the content itself, driven by drags, the
 * wheel, two optional scroll bars or a normalized position. Drag and wheel input shifts the
 * content, then Clamp pulls it back within its limits and Moved updates the bars and raises the
 * event. Limits and positions come from Measure, which relies on sizes stored by the last layout
 * pass, so AfterLayout clamps and syncs again once those sizes are fresh, without raising the
 * event.
 */
#include "engine/ui/ScrollRect.h"

namespace engine {

void ScrollRect::Reflect(Reflector& r) {
    r.Field("content", content_);
    r.Field("viewport", viewport_);
    r.Field("horizontal", horizontal_);
    r.Field("vertical", vertical_);
    r.Field("scrollSensitivity", scrollSensitivity_);
    r.Field("horizontalScrollbar", horizontalScrollbar_);
    r.Field("verticalScrollbar", verticalScrollbar_);
    r.Field("onValueChanged", onValueChanged_.Calls());
}

void ScrollRect::OnEnable() {
    RectTransform& rt = RectTransform::Of(*gameObject());
    rect_ = &rt;
    rt.scroll_ = this;
    Listen(true);
}

// The back pointer is cleared only if it still names this component, so another registration on
// the same rectangle survives. Ending the drag keeps a later OnDrag from using stale start points.
void ScrollRect::OnDisable() {
    if (RectTransform* rt = rect_.Get(); rt && rt->scroll_ == this) rt->scroll_ = nullptr;
    Listen(false);
    dragging_ = false;
}

void ScrollRect::Listen(bool on) {
    if (Scrollbar* bar = horizontalScrollbar_.Get()) {
        if (on)
            bar->OnValueChanged().AddListener(this, &ScrollRect::OnHorizontalBar);
        else
            bar->OnValueChanged().RemoveListener(this, &ScrollRect::OnHorizontalBar);
    }
    if (Scrollbar* bar = verticalScrollbar_.Get()) {
        if (on)
            bar->OnValueChanged().AddListener(this, &ScrollRect::OnVerticalBar);
        else
            bar->OnValueChanged().RemoveListener(this, &ScrollRect::OnVerticalBar);
    }
}

// Listeners must come off while the old bar is still stored, or it would go on driving this
// rectangle. Listen handles both bars, so the other one is removed and added back once. While
// disabled, only the reference changes and OnEnable subscribes.
void ScrollRect::HorizontalScrollbar(Scrollbar* bar) {
    const bool live = IsActiveAndEnabled();
    if (live) Listen(false);
    horizontalScrollbar_ = bar;
    if (live) Listen(true);
}

void ScrollRect::VerticalScrollbar(Scrollbar* bar) {
    const bool live = IsActiveAndEnabled();
    if (live) Listen(false);
    verticalScrollbar_ = bar;
    if (live) Listen(true);
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* view = viewport_.Get()) return view;
    return rect_.Get();
}

// Both lower corners are relative to the viewport's pivot, which is the origin of its child's
// local position; hence the direct-parent check. When it fails, callers leave the content where it
// is.
bool ScrollRect::Measure(Bounds& b) const {
    const RectTransform* view = Viewport();
    const RectTransform* content = content_.Get();
    if (!view || !content || content->transform()->Parent() != view->transform()) return false;
    b.viewSize = view->laidSize_;
    b.viewLo = -view->pivot_ * b.viewSize;
    // The laid-out size leaves out the content's own scale, so it is applied here.
    const Vec3 scale = content->transform()->LocalScale();
    b.contentSize = content->laidSize_ * Vec2(scale.x, scale.y);
    b.contentPivot = content->pivot_;
    b.contentLo = content->LocalXY() - b.contentPivot * b.contentSize;
    return true;
}

void ScrollRect::Clamp() {
    Bounds b;
    if (!Measure(b)) return;
    Vec2 delta(0.0f);
    for (int i = 0; i < 2; ++i) {
        if (!(i == 0 ? horizontal_ : vertical_)) continue;
        const float excess = b.viewSize[i] - b.contentSize[i];
        // With a viewport from -50 to 50, content 300 long has excess -200, so its low edge may
        // lie from -250 to -50. Content 60 long with pivot 1 has excess 40 and rests at -10, flush
        // with the high end. The engine:: prefix is needed because the member Clamp hides the free
        // function.
        const float target = excess >= 0.0f ? b.viewLo[i] + excess * b.contentPivot[i]
                                            : engine::Clamp(b.contentLo[i], b.viewLo[i] + excess, b.viewLo[i]);
        delta[i] = target - b.contentLo[i];
    }
    if (delta != Vec2(0.0f)) content_->MoveBy(delta);
}

Vec2 ScrollRect::NormalizedPosition() const {
    Bounds b;
    if (!Measure(b)) return Vec2(0.0f);
    Vec2 n(0.0f);
    for (int i = 0; i < 2; ++i) {
        const float range = b.contentSize[i] - b.viewSize[i];
        // For the same 300-long content with its low edge at -100, this gives (-50 + 100) / 200 =
        // 0.25. An axis whose content fits reports 0.
        if (range > 0.0f) n[i] = Clamp01((b.viewLo[i] - b.contentLo[i]) / range);
    }
    return n;
}

void ScrollRect::NormalizedPosition(Vec2 position) {
    Bounds b;
    if (!Measure(b)) return;
    Vec2 delta(0.0f);
    for (int i = 0; i < 2; ++i) {
        const float range = b.contentSize[i] - b.viewSize[i];
        if (range > 0.0f) delta[i] = (b.viewLo[i] - Clamp01(position[i]) * range) - b.contentLo[i];
    }
    if (delta != Vec2(0.0f)) content_->MoveBy(delta);
    // Runs even if nothing moved, so each successful call raises the event.
    Moved();
}

// Passes the other axis's current position back in, so only x changes.
void ScrollRect::HorizontalNormalizedPosition(float x) { NormalizedPosition({x, NormalizedPosition().y}); }

void ScrollRect::VerticalNormalizedPosition(float y) { NormalizedPosition({NormalizedPosition().x, y}); }

void ScrollRect::SyncScrollbars() {
    Bounds b;
    if (!Measure(b)) return;
    const Vec2 n = NormalizedPosition();
    const auto sync = [&](Scrollbar* bar, int i) {
        if (!bar) return;
        bar->Size(b.contentSize[i] > b.viewSize[i] ? b.viewSize[i] / b.contentSize[i] : 1.0f);
        // Setting the value silently breaks the loop: a notifying bar would call back into
        // NormalizedPosition.
        bar->SetValueWithoutNotify(n[i]);
    };
    sync(horizontalScrollbar_.Get(), 0);
    sync(verticalScrollbar_.Get(), 1);
}

void ScrollRect::Moved() {
    SyncScrollbars();
    onValueChanged_.Invoke(NormalizedPosition());
}

void ScrollRect::AfterLayout() {
    Clamp();
    SyncScrollbars();
}

// Start points are taken in the viewport's coordinates because the content's own would shift as it
// moves.
void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    const RectTransform* view = Viewport();
    RectTransform* content = content_.Get();
    // From the press, so the content follows the finger over the drag threshold too.
    if (!view || !content || !view->ScreenPointToLocal(data.pressPosition, dragStartPointer_)) return;
    dragStartContent_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    const RectTransform* view = Viewport();
    RectTransform* content = content_.Get();
    Vec2 local;
    if (!dragging_ || !view || !content || !view->ScreenPointToLocal(data.position, local)) return;
    Vec2 moved = local - dragStartPointer_;
    if (!horizontal_) moved.x = 0.0f;
    if (!vertical_) moved.y = 0.0f;
    // Moves to an absolute target derived from the drag's start, so overshoot cut off by Clamp
    // never accumulates and a locked axis keeps its starting position.
    content->MoveBy(dragStartContent_ + moved - content->AnchoredPosition());
    Clamp();
    Moved();
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (!content) return;
    // The vertical wheel delta serves both cases: at sensitivity 30, one step up lowers the
    // content by 30 units, or moves it right when vertical scrolling is off.
    const float step = data.scrollDelta.y * scrollSensitivity_;
    // Scrolling up brings the content above into view.
    content->MoveBy(vertical_ ? Vec2(0.0f, -step) : Vec2(step, 0.0f));
    Clamp();
    Moved();
}

void ScrollRect::OnHorizontalBar(float value) { HorizontalNormalizedPosition(value); }

void ScrollRect::OnVerticalBar(float value) { VerticalNormalizedPosition(value); }

}  // namespace engine
