#pragma once
// Lays out the active canvases and turns them into the draw list the renderer
// reads; answers which element is under a point.
//
// Each Refresh makes two passes over every active canvas: sizes and positions
// top down (layout groups arrange their children first, scroll views clamp
// their content after it), then placement on screen, hit areas and, for the
// draw list, quads and text runs in sibling order. AfterLateUpdate refreshes
// with drawing at Order() 500; the renderer reads DrawList() after that (the
// window loop after Step, or a subsystem with a higher order). The event
// system refreshes without drawing before it handles pointers.
#include <array>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/core/Transform.h"
#include "engine/core/Subsystem.h"
#include "engine/math/Math.h"
#include "engine/ui/UiBatch.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Runtime;
class GameObject;
class Canvas;
class Graphic;
class RectTransform;
class Transform;

class UiSystem final : public Subsystem {
public:
    static constexpr int kOrder = 500;

    explicit UiSystem(Runtime& runtime);
    [[nodiscard]] int Order() const override { return kOrder; }
    void AfterLateUpdate(const Time& time) override;

    void Refresh(bool draw);
    // Canvases lowest sort order first, as of the last Refresh with drawing.
    [[nodiscard]] const UiDrawList& DrawList() const { return drawList_; }
    // The top-most raycast target containing a UI-space point, as of the last
    // Refresh; null when there is none.
    [[nodiscard]] Graphic* Raycast(Vec2 uiPoint) const;
    // The object's enabled RectTransform, null if none; O(1).
    [[nodiscard]] RectTransform* RectOf(const GameObject& object) const;

    // Called by the components as they are enabled and disabled.
    void Register(RectTransform& rect);
    void Unregister(RectTransform& rect);
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

private:
    struct Slot {
        int sortOrder = 0;
        int rank = 0;  // place in the draw list
    };
    struct Clip {
        Vec2 lo{0.0f}, hi{0.0f};
        bool on = false;
    };
    struct Hit {
        ObjectId graphic;
        std::array<Vec2, 4> corners;
        Clip clip;
        int rank = 0;
    };

    [[nodiscard]] RectTransform* ChildRect(const Transform& child) const;
    [[nodiscard]] bool HasCanvasAbove(const RectTransform& rect) const;
    [[nodiscard]] static bool OwnsSlot(const RectTransform& rect);
    void Layout(RectTransform& rect, Vec2 parentSize, Vec2 parentPivot);
    void LayoutChildren(RectTransform& rect);
    void Build(const RectTransform& rect, const Mat4& world, Clip clip, int rank, bool draw);

    Runtime& runtime_;
    std::vector<RectTransform*> bySlot_;  // by the object's table index
    std::vector<Canvas*> canvases_;       // enabled, in the order they were enabled
    std::vector<RectTransform*> roots_;   // this pass
    std::vector<Slot> slots_;             // this pass, in visiting order
    std::vector<std::size_t> byRank_;     // slot index of each rank
    std::size_t nextSlot_ = 0;
    std::vector<UiBatch> batches_;  // by rank
    std::vector<Hit> hits_;         // in drawing order
    UiDrawList drawList_;
    float screenHeight_ = 0.0f;
};

}  // namespace engine
