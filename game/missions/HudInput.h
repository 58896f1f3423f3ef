#pragma once
// Keyboard, mouse and gamepad for the heads-up display on desktop: each bound
// button drives the same handler as its on-screen control. The inventory key
// also works while the panel holds the game still, so it closes it again.
#include <array>

#include "engine/core/Component.h"
#include "engine/input/InputSystem.h"
#include "game/missions/UIController.h"

namespace Vendrel {

class HudInput : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void Update() override;

    engine::Ref<UIController> display;

private:
    struct Held {
        engine::ButtonId id;
        void (UIController::*handler)(bool);
    };
    struct Pressed {
        engine::ButtonId id;
        void (UIController::*handler)();
    };
    std::array<Held, 5> held_{};
    std::array<Pressed, 7> pressed_{};
    engine::ButtonId inventory_{};
    std::array<engine::ButtonId, 2> quickSlots_{};
};

}  // namespace Vendrel
