#pragma once
// A firearm carried with a shield: the aim button raises the guard instead
// of aiming. While guarding (held, not running) it cannot fire and shows no
// crosshair.
#include <string>

#include "game/weapons/genericShooter.h"

class shield : public genericShooter {
public:
    void Reflect(engine::Reflector& r) override;

    [[nodiscard]] bool IsGuarding() const { return isguarding; }

    std::string guardAnim = "guard";
    std::string unguardAnim = "unguard";

protected:
    bool Aiming(bool aimButton, bool running) override;
    void AfterPose(bool /*aimButton*/, bool /*running*/) override {
        if (isguarding) canfire = false;
    }

private:
    bool isguarding = false;
    bool lastguarding = false;
};
