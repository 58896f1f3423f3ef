#pragma once
// The pump shotgun: no pump after the last round in the clip, and it loads
// shell by shell: an opening clip, one shell per clip from the hand until
// the clip is full or the reserve is empty, a closing clip that throws out a
// case.
#include <string>

#include "game/weapons/blaster.h"

class shotgun : public blaster {
public:
    void Reflect(engine::Reflector& r) override;

    std::string toreloadAnim = "toreload";
    std::string reloadonceAnim = "reloadonce";
    engine::Ref<engine::AudioClip> reloadonceSound;
    std::string reloadlastAnim = "reloadlast";
    engine::Ref<engine::AudioClip> reloadlastSound;
    engine::Ref<engine::GameObject> handshell;  // the shell in the hand while one goes in

protected:
    [[nodiscard]] bool Pumps() const override { return currentammo > 0; }
    void StartReload() override;
    [[nodiscard]] std::string_view RoundClip() const override { return reloadonceAnim; }
    void HoldRound(bool held) override;
};
