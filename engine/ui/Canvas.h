#pragma once
// The root of a UI tree drawn over the screen. Canvases draw in sort order
// (lowest first; equal orders in the order they were enabled). A canvas
// inside another one draws as part of it unless it overrides the sorting; then
// it becomes a canvas of its own in the draw list, unclipped by its parents.
//
// Scaling: ConstantPixelSize divides the window by ScaleFactor;
// ScaleWithScreenSize fits the reference resolution, matching the width (0),
// the height (1) or a blend between them (logarithmic, so 0.5 treats a twice
// wider and a twice taller window alike). A root canvas is placed over the
// window each frame, so keep it on a root object (or under an unscaled one).
#include <cstdint>

#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class RectTransform;

class Canvas final : public Component {
public:
    enum class ScaleMode : std::uint8_t { ConstantPixelSize, ScaleWithScreenSize };

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] int SortOrder() const { return sortOrder_; }
    void SortOrder(int order) { sortOrder_ = order; }
    [[nodiscard]] bool OverrideSorting() const { return overrideSorting_; }
    void OverrideSorting(bool on) { overrideSorting_ = on; }
    [[nodiscard]] ScaleMode Mode() const { return scaleMode_; }
    void Mode(ScaleMode mode) { scaleMode_ = mode; }
    [[nodiscard]] Vec2 ReferenceResolution() const { return referenceResolution_; }
    void ReferenceResolution(Vec2 size) { referenceResolution_ = size; }
    [[nodiscard]] float MatchWidthOrHeight() const { return match_; }
    void MatchWidthOrHeight(float match) { match_ = Clamp01(match); }
    // Window pixels per canvas unit, for the current window size. The setter
    // is the factor of ConstantPixelSize.
    [[nodiscard]] float ScaleFactor() const;
    void ScaleFactor(float factor) { constantFactor_ = factor; }
    // The canvas rectangle in canvas units: the window divided by ScaleFactor().
    [[nodiscard]] Vec2 Size() const;
    // True unless an ancestor object has an enabled canvas.
    [[nodiscard]] bool IsRootCanvas() const;

private:
    int sortOrder_ = 0;
    bool overrideSorting_ = false;
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution_{1920.0f, 1080.0f};
    float match_ = 0.0f;
    float constantFactor_ = 1.0f;
    Ref<RectTransform> rect_;
};

template <>
struct EnumNames<Canvas::ScaleMode> {
    static constexpr EnumName<Canvas::ScaleMode> names[] = {
        {"ConstantPixelSize", Canvas::ScaleMode::ConstantPixelSize},
        {"ScaleWithScreenSize", Canvas::ScaleMode::ScaleWithScreenSize}};
};

}  // namespace engine
