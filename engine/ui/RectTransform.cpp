/*
 * Derives a rectangle's size and position from its anchors, pivot and parent, and keeps the
 * anchored position in step with the Transform. Other code may move the Transform directly, so the
 * last position written is remembered, and a differing one takes precedence over the stored
 * anchored position. The world corners come from the Transform's matrix and serve the screen
 * rectangle, the point conversion and the hit test.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Solves p = origin + s * ex + t * ey by Cramer's rule, treating the corners as a parallelogram,
// so corners[2] is not read. Points outside give values below 0 or above 1; a quad with almost no
// area returns false and leaves st untouched.
bool QuadCoordinates(const std::array<Vec2, 4>& corners, Vec2 p, Vec2& st) {
    const Vec2 origin = corners[0];
    const Vec2 ex = corners[3] - origin;
    const Vec2 ey = corners[1] - origin;
    const float det = ex.x * ey.y - ex.y * ey.x;
    if (std::fabs(det) < 1e-9f) return false;
    const Vec2 d = p - origin;
    st = {(d.x * ey.y - d.y * ey.x) / det, (ex.x * d.y - ex.y * d.x) / det};
    return true;
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::Reflect(Reflector& r) {
    // Goes through the getter so that a position set directly on the Transform is what gets
    // written out.
    Vec2 anchored = AnchoredPosition();
    r.Field("anchorMin", anchorMin_);
    r.Field("anchorMax", anchorMax_);
    r.Field("pivot", pivot_);
    r.Field("anchoredPosition", anchored);
    r.Field("sizeDelta", sizeDelta_);
    // A read value is placed by the next layout pass; the Transform as it is
    // now counts as unmoved. Without a value in the data, the object's own
    // position stands.
    anchoredPosition_ = anchored;
    if (gameObject()) {
        placedLocal_ = LocalXY();
        placed_ = true;
    }
}

void RectTransform::OnEnable() { Runtime::Current().Get<UiSystem>().Register(*this); }

void RectTransform::OnDisable() { Runtime::Current().Get<UiSystem>().Unregister(*this); }

bool RectTransform::IsCanvasRoot() const { return canvas_ && canvas_->IsRootCanvas(); }

RectTransform::ParentFrame RectTransform::Parent() const {
    const Transform* parent = transform()->Parent();
    const RectTransform* rt = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!rt) return {};
    return {rt->Size(), rt->pivot_};
}

Vec2 RectTransform::Size() const {
    if (IsCanvasRoot()) return canvas_->Size();
    return SizeIn(Parent().size);
}

// Stores only the difference from the anchor span: anchors 0 and 1 in a parent of 400 with a
// wanted size of 300 store -100.
void RectTransform::SetSize(Vec2 size) { sizeDelta_ = size - (anchorMax_ - anchorMin_) * Parent().size; }

// The result is in the parent's local space, whose origin is its pivot. With a parent 200 wide and
// centred, anchors 0 and 1 and pivot 0.25, low is -100, high is 100 and the reference is -50.
Vec2 RectTransform::AnchorReference(const ParentFrame& parent) const {
    const Vec2 parentMin = -parent.pivot * parent.size;
    const Vec2 low = parentMin + anchorMin_ * parent.size;
    const Vec2 high = parentMin + anchorMax_ * parent.size;
    return low + (high - low) * pivot_;
}

Vec2 RectTransform::LocalXY() const {
    const Vec3 p = transform()->LocalPosition();
    return {p.x, p.y};
}

bool RectTransform::Moved() const {
    const Vec2 local = LocalXY();
    // Before the first placement there is nothing to compare with, so a nonzero position counts as
    // a deliberate move.
    return placed_ ? local != placedLocal_ : local != Vec2(0.0f);
}

void RectTransform::WriteLocal(Vec2 xy) {
    Transform* t = transform();
    t->LocalPosition(Vec3(xy, t->LocalPosition().z));
    placedLocal_ = xy;
    placed_ = true;
}

Vec2 RectTransform::AnchoredPosition() const {
    if (!gameObject() || IsCanvasRoot() || !Moved()) return anchoredPosition_;
    return LocalXY() - AnchorReference(Parent());
}

void RectTransform::AnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    if (IsCanvasRoot()) return;
    WriteLocal(AnchorReference(Parent()) + position);
}

void RectTransform::Place(Vec2 reference) {
    // Adopts an outside move as the new anchored position; otherwise the write below would undo
    // it.
    if (Moved()) anchoredPosition_ = LocalXY() - reference;
    WriteLocal(reference + anchoredPosition_);
}

// Leaves the Transform alone but marks its current position as unmoved, so the next Place writes
// the new anchored position instead of adopting the old spot.
void RectTransform::Control(Vec2 anchoredPosition) {
    anchoredPosition_ = anchoredPosition;
    placedLocal_ = LocalXY();
    placed_ = true;
}

void RectTransform::MoveBy(Vec2 delta) {
    anchoredPosition_ += delta;
    WriteLocal(LocalXY() + delta);
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    const Mat4 world = transform()->LocalToWorldMatrix();
    const Vec2 size = Size();
    const Vec2 lo = -pivot_ * size;
    const Vec2 hi = lo + size;
    const auto at = [&world](float x, float y) {
        const Vec4 p = world * Vec4(x, y, 0.0f, 1.0f);
        return Vec2(p.x, p.y);
    };
    // Bottom left, top left, top right, bottom right: QuadCoordinates relies on this order for its
    // two axes.
    return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

UiRect RectTransform::ScreenRect() const {
    const auto corners = WorldCorners();
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const float height = float(Runtime::Current().GetScreen().height);
    // Flips to a top left origin: on a screen 1080 high, a top edge at 1000 becomes y = 80. A
    // rotated element yields its bounding box.
    return {lo.x, height - hi.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ScreenPointToLocal(Vec2 uiPoint, Vec2& local) const {
    Vec2 st;
    if (!QuadCoordinates(WorldCorners(), uiPoint, st)) return false;
    const Vec2 size = Size();
    // The fractions count from the bottom left corner, while local points count from the pivot.
    local = -pivot_ * size + st * size;
    return true;
}

bool RectTransform::Contains(Vec2 uiPoint) const {
    Vec2 st;
    // Points on the edges are inside, and a rectangle without area contains nothing.
    return QuadCoordinates(WorldCorners(), uiPoint, st) && st.x >= 0.0f && st.x <= 1.0f && st.y >= 0.0f && st.y <= 1.0f;
}

}  // namespace engine
