/*
 * Arranges child rectangles by moving a cursor from the top left corner and writing each child's
 * anchors and anchored position. While enabled, the group is linked from its object's
 * RectTransform. Apply also tracks how far the children reach, and with fitContent_ turns that
 * into the group's own size.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutGroup::Insets::Reflect(Reflector& r) {
    r.Field("left", left);
    r.Field("right", right);
    r.Field("top", top);
    r.Field("bottom", bottom);
}

void LayoutGroup::Reflect(Reflector& r) {
    r.Field("direction", flow_);
    r.Field("padding", padding_);
    r.Field("spacing", spacing_);
    r.Field("cellSize", cellSize_);
    r.Field("columns", columns_);
    r.Field("fitContent", fitContent_);
}

void LayoutGroup::OnEnable() {
    RectTransform& rt = RectTransform::Of(*gameObject());
    rect_ = &rt;
    rt.layout_ = this;
}

void LayoutGroup::OnDisable() {
    // Another group may have taken over the link since, and it must stay in place then.
    if (RectTransform* rt = rect_.Get(); rt && rt->layout_ == this) rt->layout_ = nullptr;
}

void LayoutGroup::Apply(RectTransform& self, Vec2 parentSize, const UiSystem& ui) {
    const Vec2 own = self.SizeIn(parentSize);
    int columns = columns_;
    if (flow_ == Flow::Grid && columns <= 0) {
        // One extra spacing is added because n cells have only n - 1 gaps: 320 units of room with
        // cells of 100 and spacing 10 give 330 / 110 = 3 columns.
        const float room = own.x - padding_.left - padding_.right + spacing_.x;
        columns = std::max(1, int(std::floor(room / std::max(1.0f, cellSize_.x + spacing_.x))));
    }
    Vec2 cursor(padding_.left, padding_.top);  // from the top left, y down
    Vec2 extent = cursor;
    int index = 0;
    const Transform& t = *self.transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        const GameObject& go = *t.GetChild(i)->gameObject();
        RectTransform* child = go.ActiveInHierarchy() ? ui.RectOf(go) : nullptr;
        if (!child) continue;
        if (flow_ == Flow::Grid) {
            child->sizeDelta_ = cellSize_;
            cursor = {padding_.left + float(index % columns) * (cellSize_.x + spacing_.x),
                      padding_.top + float(index / columns) * (cellSize_.y + spacing_.y)};
        }
        // The anchors are made to meet below, which makes sizeDelta_ the child's full size.
        const Vec2 size = child->sizeDelta_;
        child->anchorMin_ = child->anchorMax_ = Vec2(0.0f, 1.0f);
        // Converts the cursor, which grows downwards, to the pivot's position with y up: cursor
        // (10, 20), size (100, 40) and a centred pivot give (60, -40).
        child->Control({cursor.x + child->pivot_.x * size.x, -cursor.y - (1.0f - child->pivot_.y) * size.y});
        extent = glm::max(extent, cursor + size);
        if (flow_ == Flow::Horizontal) cursor.x += size.x + spacing_.x;
        if (flow_ == Flow::Vertical) cursor.y += size.y + spacing_.y;
        // Counts only placed children, so inactive ones leave no hole in a grid.
        ++index;
    }
    if (!fitContent_) return;
    extent += Vec2(padding_.right, padding_.bottom);
    const int axis = flow_ == Flow::Horizontal ? 0 : 1;
    // Subtracts the span the anchors already provide: an extent of 300 with anchors 0 and 1 in a
    // parent of 500 stores -200.
    self.sizeDelta_[axis] = extent[axis] - (self.anchorMax_[axis] - self.anchorMin_[axis]) * parentSize[axis];
}

}  // namespace engine
