/*
 * Turns the aim input into a guard state and plays a clip when that state changes, not every
 * frame.
 */
#include "game/weapons/shield.h"

void shield::Reflect(engine::Reflector& r) {
    genericShooter::Reflect(r);
    r.Field("guardAnim", guardAnim);
    r.Field("unguardAnim", unguardAnim);
}

bool shield::Aiming(bool aimButton, bool running) {
    isguarding = aimButton && !running;
    if (isguarding != lastguarding) {
        lastguarding = isguarding;
        PlayClip(isguarding ? guardAnim : unguardAnim);
    }
    // Reports no aiming, even with the guard up.
    return false;
}
