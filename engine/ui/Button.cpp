/*
 * Pointer clicks and scripted clicks share one path, which raises the event only while the button
 * is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("onClick", onClick_.Calls());
}

void Button::Click() {
    if (IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace engine
