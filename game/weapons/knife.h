#pragma once
// The knife: swings from one of two grips. The aim button switches the grip
// (and is let go at once) instead of aiming.
#include <string>
#include <vector>

#include "game/weapons/MeleeWeapon.h"

class knife : public MeleeWeapon {
public:
    void Reflect(engine::Reflector& r) override;

    [[nodiscard]] bool GripB() const { return gripB_; }

    std::vector<std::string> fireAnimsA;  // swing clips of each grip
    std::vector<std::string> fireAnimsB;
    std::string switchA = "switchA";  // clips that change to that grip
    std::string switchB = "switchB";

protected:
    [[nodiscard]] const std::vector<std::string>& SwingClips() const override {
        return gripB_ ? fireAnimsB : fireAnimsA;
    }
    bool Aiming(bool aimButton, bool running) override;

private:
    bool gripB_ = false;
};
