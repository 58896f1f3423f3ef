#pragma once
// The revolver: six round models in the cylinder follow the clip. It reloads
// round by round: the cylinder opens and throws out the spent cases, then each
// round goes in with its own clip (reloadB1Anim ... reloadB6Anim, reloadonceAnim
// for any further one), then it closes.
#include <array>
#include <string>
#include <string_view>

#include "game/weapons/genericShooter.h"

class revolver : public genericShooter {
public:
    static constexpr int kCylinder = 6;

    void Reflect(engine::Reflector& r) override;

    std::string toreloadAnim = "toreload";
    engine::Ref<engine::AudioClip> toreloadSound;
    std::string reloadonceAnim = "reloadonce";
    engine::Ref<engine::AudioClip> reloadonceSound;
    std::string reloadlastAnim = "reloadlast";
    engine::Ref<engine::AudioClip> reloadlastSound;
    std::array<std::string, kCylinder> reloadBAnims;                // per chamber; empty: reloadonceAnim
    std::array<engine::Ref<engine::GameObject>, kCylinder> rounds;  // the cylinder's round models

protected:
    // Cases stay in the cylinder until it opens.
    void AfterShot(const Barrel&) override {}
    void StartReload() override;
    [[nodiscard]] std::string_view RoundClip() const override;
    void ShowRounds() override;
};
