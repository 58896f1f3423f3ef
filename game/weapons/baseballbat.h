#pragma once
// The bat: one set of swing clips.
#include <string>
#include <vector>

#include "game/weapons/MeleeWeapon.h"

class baseballbat : public MeleeWeapon {
public:
    void Reflect(engine::Reflector& r) override;

    std::vector<std::string> fireAnims;  // swing clips on the clip player

protected:
    [[nodiscard]] const std::vector<std::string>& SwingClips() const override { return fireAnims; }
};
