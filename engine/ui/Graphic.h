#pragma once
// Base of everything a UI element draws (images, texts). One graphic per
// object; it draws in the object's rectangle and, as a raycast target, is what
// pointer events hit.
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/UiBatch.h"

namespace engine {

class RectTransform;

[[nodiscard]] inline Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

class Graphic : public Component {
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] engine::Color Color() const { return color_; }
    void Color(const engine::Color& color) { color_ = color; }
    // Hit by pointers (and so blocking what lies below) whatever its alpha.
    [[nodiscard]] bool RaycastTarget() const { return raycastTarget_; }
    void RaycastTarget(bool on) { raycastTarget_ = on; }
    // A factor on the colour set by the control that owns the graphic (a
    // button's pressed tint); not saved.
    [[nodiscard]] engine::Color Tint() const { return tint_; }
    void Tint(const engine::Color& tint) { tint_ = tint; }
    [[nodiscard]] RectTransform* Rect() const;

    virtual void Emit(UiBatch& batch, const UiElementFrame& frame) const = 0;

protected:
    [[nodiscard]] engine::Color DrawColor() const { return Multiply(color_, tint_); }

private:
    engine::Color color_;
    engine::Color tint_;
    bool raycastTarget_ = true;
    Ref<RectTransform> rect_;
};

}  // namespace engine
