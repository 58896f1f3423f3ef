#pragma once
// The rectangle of a UI element, laid out inside its parent's rectangle.
//
// Units are canvas units (screen pixels divided by the canvas scale factor).
// The anchors are fractions of the parent rectangle; when both anchors meet,
// SizeDelta is the size, otherwise the size stretches with the parent. The
// pivot (fractions of the own rectangle) is the point that AnchoredPosition
// places, relative to the anchors' reference point, and the centre of the
// object's rotation and scale, which come from its Transform.
//
// The Transform's local position is kept at the placed point: moving the
// Transform directly moves the element (AnchoredPosition follows), and a
// parent that changes size keeps AnchoredPosition. Sibling order is draw order.
#include <array>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;
class Graphic;
class LayoutGroup;
class ScrollRect;

class RectTransform final : public Component {
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);

    [[nodiscard]] Vec2 AnchorMin() const { return anchorMin_; }
    void AnchorMin(Vec2 v) { anchorMin_ = v; }
    [[nodiscard]] Vec2 AnchorMax() const { return anchorMax_; }
    void AnchorMax(Vec2 v) { anchorMax_ = v; }
    [[nodiscard]] Vec2 Pivot() const { return pivot_; }
    void Pivot(Vec2 v) { pivot_ = v; }
    [[nodiscard]] Vec2 AnchoredPosition() const;
    void AnchoredPosition(Vec2 position);
    [[nodiscard]] Vec2 SizeDelta() const { return sizeDelta_; }
    void SizeDelta(Vec2 v) { sizeDelta_ = v; }

    // Size of the rectangle, from the parent chain now.
    [[nodiscard]] Vec2 Size() const;
    // Chooses SizeDelta so that Size() is `size` with the current anchors.
    void SetSize(Vec2 size);
    // Lower left corner relative to the pivot (the rectangle is RectMin() ... RectMin() + Size()).
    [[nodiscard]] Vec2 RectMin() const { return -pivot_ * Size(); }

    // Corners in UI space (pixels, origin bottom left, y up): bottom left,
    // top left, top right, bottom right.
    [[nodiscard]] std::array<Vec2, 4> WorldCorners() const;
    // Bounds of the corners in window pixels, origin top left (the draw list's space).
    [[nodiscard]] UiRect ScreenRect() const;
    // A UI-space point in the rectangle's own coordinates (relative to the
    // pivot); false when the rectangle has no area on screen.
    bool ScreenPointToLocal(Vec2 uiPoint, Vec2& local) const;
    [[nodiscard]] bool Contains(Vec2 uiPoint) const;

private:
    friend class UiSystem;
    friend class Graphic;
    friend class Canvas;
    friend class LayoutGroup;
    friend class ScrollRect;
    friend class RectMask;

    struct ParentFrame {
        Vec2 size{0.0f};
        Vec2 pivot{0.5f};
    };
    [[nodiscard]] ParentFrame Parent() const;
    [[nodiscard]] bool IsCanvasRoot() const;
    [[nodiscard]] Vec2 SizeIn(Vec2 parentSize) const { return (anchorMax_ - anchorMin_) * parentSize + sizeDelta_; }
    [[nodiscard]] Vec2 AnchorReference(const ParentFrame& parent) const;
    [[nodiscard]] Vec2 LocalXY() const;
    // Whether someone moved the Transform since this component last placed
    // it (or, before it ever did, away from the origin).
    [[nodiscard]] bool Moved() const;
    void WriteLocal(Vec2 xy);
    // Layout pass: takes over a move of the Transform, then places the pivot.
    void Place(Vec2 reference);
    // Position chosen by a layout group; wins over moves of the Transform.
    void Control(Vec2 anchoredPosition);
    // Shifts the element; both the anchored and the local position move.
    void MoveBy(Vec2 delta);

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0.0f};
    Vec2 sizeDelta_{100.0f};
    // The local x/y this component last wrote or saw; a different value means
    // someone moved the Transform.
    Vec2 placedLocal_{0.0f};
    bool placed_ = false;

    // Partners on the same object, registered while they are enabled.
    Graphic* graphic_ = nullptr;
    Canvas* canvas_ = nullptr;
    LayoutGroup* layout_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    bool clips_ = false;
    // Size from the last layout pass.
    Vec2 laidSize_{0.0f};
};

// (s, t) of point p in the quad with corners bottom left, top left, top
// right, bottom right (0 ... 1 inside); false for a quad without area.
bool QuadCoordinates(const std::array<Vec2, 4>& corners, Vec2 p, Vec2& st);

}  // namespace engine
