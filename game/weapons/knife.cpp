#include "game/weapons/knife.h"

#include "game/missions/GameController.h"

void knife::Reflect(engine::Reflector& r) {
    MeleeWeapon::Reflect(r);
    r.Field("fireAnimsA", fireAnimsA);
    r.Field("fireAnimsB", fireAnimsB);
    r.Field("switchA", switchA);
    r.Field("switchB", switchB);
}

// A press during a swing waits for the swing to end.
bool knife::Aiming(bool aimButton, bool /*running*/) {
    if (!aimButton || ClipPlaying()) return false;
    gripB_ = !gripB_;
    PlayClip(gripB_ ? switchB : switchA);
    if (Vendrel::GameController* gc = Vendrel::GameController::Instance()) gc->playerSettings->aim = false;
    return false;
}
