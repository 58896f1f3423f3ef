#pragma once
// Base of the controls a pointer operates (buttons, sliders, drop-downs, text
// fields): the interactable switch and the colour tint of the target graphic
// for the normal, highlighted (pointer over it), pressed and disabled states.
// A control that is not interactable still takes the pointer: it blocks what
// lies below when its graphic is a raycast target.
#include <cstdint>

#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class Transition : std::uint8_t { None, ColorTint };
    struct ColorBlock {
        Color normal{1.0f, 1.0f, 1.0f, 1.0f};
        Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
        float multiplier = 1.0f;
        void Reflect(Reflector& r);
    };

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] bool Interactable() const { return interactable_; }
    void Interactable(bool on);
    // Interactable, enabled and active.
    [[nodiscard]] bool IsInteractable() const { return interactable_ && IsActiveAndEnabled(); }
    [[nodiscard]] Graphic* TargetGraphic() const;
    void TargetGraphic(Graphic* graphic);
    [[nodiscard]] const ColorBlock& Colors() const { return colors_; }
    void Colors(const ColorBlock& colors);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

private:
    void ApplyTint();

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    int pressing_ = 0;  // pointers holding it down
    int hovering_ = 0;  // pointers over it
};

template <>
struct EnumNames<Selectable::Transition> {
    static constexpr EnumName<Selectable::Transition> names[] = {{"None", Selectable::Transition::None},
                                                                 {"ColorTint", Selectable::Transition::ColorTint}};
};

}  // namespace engine
