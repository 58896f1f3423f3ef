#pragma once
// The belt-fed machine gun: a wider kick and pitch, a belt of eight round
// models that follows the clip once eight or fewer remain, and two reloads:
// the short one when a few rounds are left or the reserve is low.
#include <array>
#include <string>

#include "game/weapons/genericShooter.h"

class machinegun : public genericShooter {
public:
    static constexpr int kBeltRounds = 8;
    // The short reload: at most this many rounds left in the clip, or fewer in the reserve.
    static constexpr int kFewRounds = 6;

    machinegun();
    void Reflect(engine::Reflector& r) override;

    std::string reload2Anim = "reload2";
    engine::Ref<engine::AudioClip> reload2Sound;
    std::array<engine::Ref<engine::GameObject>, kBeltRounds> bullets;  // bullet1 ... bullet8

protected:
    void StartReload() override;
    void ShowRounds() override;
};
