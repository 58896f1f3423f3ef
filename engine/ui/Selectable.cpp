/*
 * Counts the pointers over and holding a control and converts those counts, with the interactable
 * switch, into a tint on the target graphic. Handlers and setters change their state first and
 * then call ApplyTint, which recomputes the colour from scratch.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::ColorBlock::Reflect(Reflector& r) {
    r.Field("normal", normal);
    r.Field("highlighted", highlighted);
    r.Field("pressed", pressed);
    r.Field("disabled", disabled);
    r.Field("multiplier", multiplier);
}

void Selectable::Reflect(Reflector& r) {
    r.Field("interactable", interactable_);
    r.Field("transition", transition_);
    r.Field("colors", colors_);
    r.Field("targetGraphic", targetGraphic_);
}

void Selectable::Awake() {
    // A graphic that is already assigned takes precedence over one found on the object.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
    // Cleared before tinting, so a disabled component doesn't stay highlighted or pressed.
    pressing_ = hovering_ = 0;
    ApplyTint();
}

void Selectable::Interactable(bool on) {
    interactable_ = on;
    ApplyTint();
}

Graphic* Selectable::TargetGraphic() const { return targetGraphic_.Get(); }

void Selectable::TargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    ApplyTint();
}

void Selectable::Colors(const ColorBlock& colors) {
    colors_ = colors;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    ++pressing_;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // Stops at zero because OnDisable may have reset the count before the pointer's release
    // arrives.
    pressing_ = std::max(0, pressing_ - 1);
    ApplyTint();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    ++hovering_;
    ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    hovering_ = std::max(0, hovering_ - 1);
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic_.Get();
    if (!g) return;
    if (transition_ != Transition::ColorTint) {
        g->Tint(Color{});
        return;
    }
    // Disabled wins over pointer state. Pressed needs a pointer over the control too; holding it
    // after sliding off shows highlighted.
    const Color& c = !interactable_                   ? colors_.disabled
                     : pressing_ > 0 && hovering_ > 0 ? colors_.pressed
                     : hovering_ > 0 || pressing_ > 0 ? colors_.highlighted
                                                      : colors_.normal;
    const float m = colors_.multiplier;
    // Channels are capped at 1: 0.78 with multiplier 1.5 would be 1.17.
    g->Tint({std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)});
}

}  // namespace engine
