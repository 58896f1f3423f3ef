/*
 * Keeps the enabled RectTransforms and canvases, lays them out and produces the draw list and the
 * hit areas. Refresh first walks each root canvas top down to set sizes and positions, noting a
 * slot for every canvas that sorts on its own; it then ranks the slots and walks the same trees
 * again to emit graphics and record hits. The second walk takes the slots in the order the first
 * one added them, so both must visit the same children in the same order. Raycast works on the
 * hits of the last Refresh.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <climits>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

Mat4 LocalMatrix(const Transform& t) {
    return glm::translate(Mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
           glm::scale(Mat4(1.0f), t.LocalScale());
}

Vec2 Apply(const Mat4& m, Vec2 p) {
    const Vec4 w = m * Vec4(p, 0.0f, 1.0f);
    return {w.x, w.y};
}

}  // namespace

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime) {}

void UiSystem::AfterLateUpdate(const Time&) { Refresh(true); }

// --- registration -----------------------------------------------------------

void UiSystem::Register(RectTransform& rect) {
    const std::size_t index = rect.gameObject()->Id().index;
    if (bySlot_.size() <= index) bySlot_.resize(index + 1, nullptr);
    bySlot_[index] = &rect;
}

void UiSystem::Unregister(RectTransform& rect) {
    const std::size_t index = rect.gameObject()->Id().index;
    // Clears the entry only while it is still this rect's, so a late call cannot drop one
    // registered after it under the same index.
    if (index < bySlot_.size() && bySlot_[index] == &rect) bySlot_[index] = nullptr;
}

void UiSystem::Register(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

RectTransform* UiSystem::RectOf(const GameObject& object) const {
    const std::size_t index = object.Id().index;
    if (index >= bySlot_.size()) return nullptr;
    RectTransform* rect = bySlot_[index];
    return rect && rect->gameObject() == &object ? rect : nullptr;
}

// Null leaves the child's whole subtree out of layout, drawing and hits, since both walks go on
// only through children with a rect.
RectTransform* UiSystem::ChildRect(const Transform& child) const {
    const GameObject& go = *child.gameObject();
    return go.ActiveInHierarchy() ? RectOf(go) : nullptr;
}

// Keeps nested canvases from becoming roots, which would fit them to the window.
bool UiSystem::HasCanvasAbove(const RectTransform& rect) const {
    for (const Transform* t = rect.transform()->Parent(); t; t = t->Parent())
        if (const RectTransform* above = RectOf(*t->gameObject()); above && above->canvas_) return true;
    return false;
}

// A nested canvas without OverrideSorting draws into the entry of the canvas above it.
bool UiSystem::OwnsSlot(const RectTransform& rect) { return rect.canvas_ && rect.canvas_->OverrideSorting(); }

// --- passes --------------------------------------------------------------------

void UiSystem::Refresh(bool draw) {
    const Screen& screen = runtime_.GetScreen();
    const Vec2 screenSize(float(screen.width), float(screen.height));
    screenHeight_ = screenSize.y;

    roots_.clear();
    slots_.clear();
    for (Canvas* canvas : canvases_) {
        RectTransform* rect = RectOf(*canvas->gameObject());
        if (!rect || rect->canvas_ != canvas || HasCanvasAbove(*rect)) continue;
        roots_.push_back(rect);
        slots_.push_back({canvas->SortOrder(), 0});
        // A root canvas covers the window: world units are window pixels.
        const float scale = canvas->ScaleFactor();
        Transform* t = rect->transform();
        t->Position(Vec3(rect->pivot_ * screenSize, 0.0f));
        t->Rotation(Identity());
        t->LocalScale(Vec3(scale, scale, 1.0f));
        // With a 1920 x 1080 window and scale 1.5 the canvas is 1280 x 720 units; at pivot 0.5 its
        // position is (960, 540).
        rect->laidSize_ = screenSize / scale;
        LayoutChildren(*rect);
    }

    // Ranks: stable by sort order (insertion sort; there are few canvases).
    byRank_.resize(slots_.size());
    for (std::size_t i = 0; i < byRank_.size(); ++i) {
        std::size_t j = i;
        // The strict comparison keeps equal orders in visiting order: orders 5, 0, 5 give byRank_
        // 1, 0, 2, so the first slot gets rank 1.
        for (; j > 0 && slots_[byRank_[j - 1]].sortOrder > slots_[i].sortOrder; --j) byRank_[j] = byRank_[j - 1];
        byRank_[j] = i;
    }
    for (std::size_t r = 0; r < byRank_.size(); ++r) slots_[byRank_[r]].rank = int(r);

    hits_.clear();
    if (draw) {
        // Sized before any Begin, because a batch keeps a pointer to its canvas entry and resizing
        // could move the entries.
        drawList_.canvases.resize(slots_.size());
        batches_.resize(slots_.size());
        for (std::size_t r = 0; r < byRank_.size(); ++r)
            batches_[r].Begin(drawList_.canvases[r], slots_[byRank_[r]].sortOrder);
    }
    nextSlot_ = 0;
    for (const RectTransform* rect : roots_) {
        const int rank = slots_[nextSlot_++].rank;
        const float scale = rect->transform()->LocalScale().x;
        const Mat4 world =
            glm::scale(glm::translate(Mat4(1.0f), Vec3(rect->pivot_ * screenSize, 0.0f)), Vec3(scale, scale, 1.0f));
        Build(*rect, world, Clip{}, rank, draw);
    }
    if (draw)
        for (UiBatch& batch : batches_) batch.End();
}

void UiSystem::LayoutChildren(RectTransform& rect) {
    const Transform& t = *rect.transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        RectTransform* child = ChildRect(*t.GetChild(i));
        if (!child) continue;
        if (OwnsSlot(*child)) slots_.push_back({child->canvas_->SortOrder(), 0});
        Layout(*child, rect.laidSize_, rect.pivot_);
    }
}

void UiSystem::Layout(RectTransform& rect, Vec2 parentSize, Vec2 parentPivot) {
    if (rect.layout_) rect.layout_->Apply(rect, parentSize, *this);
    rect.laidSize_ = rect.SizeIn(parentSize);
    rect.Place(rect.AnchorReference({parentSize, parentPivot}));
    LayoutChildren(rect);
    if (rect.scroll_) rect.scroll_->AfterLayout();
}

void UiSystem::Build(const RectTransform& rect, const Mat4& world, Clip clip, int rank, bool draw) {
    const Vec2 size = rect.laidSize_;
    const Vec2 lo = -rect.pivot_ * size, hi = lo + size;
    const std::array<Vec2, 4> corners = {Apply(world, lo), Apply(world, Vec2(lo.x, hi.y)), Apply(world, hi),
                                         Apply(world, Vec2(hi.x, lo.y))};
    if (rect.clips_) {
        // A rotated mask clips to its axis-aligned bounds, narrowed to what the masks above it
        // leave.
        Clip own{corners[0], corners[0], true};
        for (const Vec2& c : corners) {
            own.lo = glm::min(own.lo, c);
            own.hi = glm::max(own.hi, c);
        }
        if (clip.on) {
            own.lo = glm::max(own.lo, clip.lo);
            own.hi = glm::min(own.hi, clip.hi);
        }
        clip = own;
    }
    // An empty clip must not reach the batch, where a width of 0 or less means no clipping. Only
    // this graphic's drawing is skipped; the walk goes on below, as a child with its own slot
    // starts unclipped and must take that slot in turn.
    const bool clippedAway = clip.on && (clip.hi.x <= clip.lo.x || clip.hi.y <= clip.lo.y);
    if (const Graphic* g = rect.graphic_) {
        if (g->RaycastTarget()) hits_.push_back({g->Id(), corners, clip, rank});
        if (draw && !clippedAway) {
            UiElementFrame frame{world, lo, size, screenHeight_, {}};
            // The top edge is the clip's high y: at height 1080, y from 200 to 500 gives y 580 and
            // height 300.
            if (clip.on)
                frame.clip = {clip.lo.x, screenHeight_ - clip.hi.y, clip.hi.x - clip.lo.x, clip.hi.y - clip.lo.y};
            g->Emit(batches_[std::size_t(rank)], frame);
        }
    }
    const Transform& t = *rect.transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        const RectTransform* child = ChildRect(*t.GetChild(i));
        if (!child) continue;
        int childRank = rank;
        Clip childClip = clip;
        if (OwnsSlot(*child)) {
            childRank = slots_[nextSlot_++].rank;
            childClip = {};
        }
        Build(*child, world * LocalMatrix(*child->transform()), childClip, childRank, draw);
    }
}

Graphic* UiSystem::Raycast(Vec2 p) const {
    Graphic* best = nullptr;
    int bestRank = INT_MIN;
    for (const Hit& h : hits_) {  // later entries of a canvas lie on top
        // Hits are in visiting order, not rank order, so ranks are compared; on equal rank the
        // later hit wins.
        if (h.rank < bestRank) continue;
        if (h.clip.on && (p.x < h.clip.lo.x || p.x > h.clip.hi.x || p.y < h.clip.lo.y || p.y > h.clip.hi.y)) continue;
        Vec2 st;
        if (!QuadCoordinates(h.corners, p, st) || st.x < 0.0f || st.x > 1.0f || st.y < 0.0f || st.y > 1.0f) continue;
        // The graphic may have been destroyed or disabled since the last Refresh, so the hit
        // stores an id rather than a pointer.
        auto* g = static_cast<Graphic*>(runtime_.Objects().Resolve(h.graphic));
        if (!g || !g->IsActiveAndEnabled()) continue;
        best = g;
        bestRank = h.rank;
    }
    return best;
}

}  // namespace engine
