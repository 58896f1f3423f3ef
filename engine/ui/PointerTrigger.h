#pragma once
// Binds pointer presses on an element to calls, for controls that act while
// held: {"onDown": [{"target": 3, "method": "OnFire1Button", "arg": "Bool",
// "bool": true}], "onUp": [... "bool": false]}. Up follows every down, even
// when the pointer is released elsewhere.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class PointerTrigger final : public Component,
                             public PointerDownHandler,
                             public PointerUpHandler,
                             public PointerClickHandler {
public:
    void Reflect(Reflector& r) override;

    [[nodiscard]] UiEvent<>& OnDown() { return onDown_; }
    [[nodiscard]] UiEvent<>& OnUp() { return onUp_; }
    [[nodiscard]] UiEvent<>& OnClick() { return onClick_; }

    void OnPointerDown(const PointerEventData&) override { onDown_.Invoke(); }
    void OnPointerUp(const PointerEventData&) override { onUp_.Invoke(); }
    void OnPointerClick(const PointerEventData&) override { onClick_.Invoke(); }

private:
    UiEvent<> onDown_;
    UiEvent<> onUp_;
    UiEvent<> onClick_;
};

}  // namespace engine
