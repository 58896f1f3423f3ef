#pragma once
// Places the active children in a row, a column or a grid, in sibling order
// from the top left corner inside the padding. Children keep their own size
// (a grid gives each the cell size) and pivot; their anchors move to the top
// left corner. With fitContent the group's own size along the flow (rows for
// a grid) grows or shrinks to its children, as scroll content needs.
#include <cstdint>

#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class RectTransform;
class UiSystem;

class LayoutGroup final : public Component {
public:
    enum class Flow : std::uint8_t { Horizontal, Vertical, Grid };
    struct Insets {
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
        void Reflect(Reflector& r);
    };

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] Flow Direction() const { return flow_; }
    void Direction(Flow flow) { flow_ = flow; }
    [[nodiscard]] Vec2 Spacing() const { return spacing_; }
    void Spacing(Vec2 spacing) { spacing_ = spacing; }
    [[nodiscard]] Vec2 CellSize() const { return cellSize_; }
    void CellSize(Vec2 size) { cellSize_ = size; }
    [[nodiscard]] const Insets& Padding() const { return padding_; }
    void Padding(const Insets& padding) { padding_ = padding; }
    [[nodiscard]] int Columns() const { return columns_; }
    void Columns(int columns) { columns_ = columns; }
    [[nodiscard]] bool FitContent() const { return fitContent_; }
    void FitContent(bool on) { fitContent_ = on; }

private:
    friend class UiSystem;
    // Arranges the children and fits the group before the layout pass sizes it.
    void Apply(RectTransform& self, Vec2 parentSize, const UiSystem& ui);

    Flow flow_ = Flow::Vertical;
    Insets padding_;
    Vec2 spacing_{0.0f};
    Vec2 cellSize_{100.0f};
    int columns_ = 0;  // grid: 0 fits as many as the width allows
    bool fitContent_ = false;
    Ref<RectTransform> rect_;
};

template <>
struct EnumNames<LayoutGroup::Flow> {
    static constexpr EnumName<LayoutGroup::Flow> names[] = {{"Horizontal", LayoutGroup::Flow::Horizontal},
                                                            {"Vertical", LayoutGroup::Flow::Vertical},
                                                            {"Grid", LayoutGroup::Flow::Grid}};
};

}  // namespace engine
