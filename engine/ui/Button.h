#pragma once
// A control that raises OnClick when pressed and released on it while
// interactable. Data: {"onClick": [{"target": <id>, "method": "OnPlay"}]}.
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button final : public Selectable, public PointerClickHandler {
public:
    void Reflect(Reflector& r) override;

    [[nodiscard]] UiEvent<>& OnClick() { return onClick_; }
    // Clicks it as a pointer would, if it is interactable (scripts, keys).
    void Click();

    void OnPointerClick(const PointerEventData& data) override;

private:
    UiEvent<> onClick_;
};

}  // namespace engine
