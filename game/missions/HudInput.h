#pragma once
// Keyboard, mouse and gamepad for the heads-up display on desktop: each bound
// button drives the same handler as its on-screen control. The pause key opens
// the pause screen and closes it again; over a result screen it does nothing.
// The inventory key also works while the panel holds the game still, so it
// closes it again.
#include <array>

#include "engine/core/Component.h"
#include "engine/input/InputSystem.h"
#include "game/missions/UIController.h"

namespace Vendrel {

class Paused;

class HudInput : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void Update() override;

    engine::Ref<UIController> display;

private:
    static bool ScreenShown(const engine::Component* screen);
    static Paused* PauseScreen(const UIController& ui);

    struct Held {
        engine::ButtonId id;
        void (UIController::*handler)(bool);
    };
    struct Pressed {
        engine::ButtonId id;
        void (UIController::*handler)();
    };
    std::array<Held, 5> held_{};
    std::array<Pressed, 6> pressed_{};
    engine::ButtonId pause_;
    engine::ButtonId inventory_{};
    std::array<engine::ButtonId, 2> quickSlots_{};
    bool mouseFires_ = false;  // the left button is down and was not taken by a control
};

}  // namespace Vendrel
