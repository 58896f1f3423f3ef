#pragma once
// A pump gun: every shot (the last in the clip too) is followed by a pump
// once the fire clip ends, which throws out the case. Reloads a whole magazine.
#include <string>

#include "game/weapons/genericShooter.h"

class blaster : public genericShooter {
public:
    blaster() {
        pitchFrom_ = 0.9f;
        pitchRange_ = 0.1f;
    }
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::AudioClip> pumpSound;
    std::string pumpAnim = "pump";

protected:
    void AfterShot(const Barrel& barrel) override;
    // Whether the shot just fired is followed by a pump.
    [[nodiscard]] virtual bool Pumps() const { return true; }
};
