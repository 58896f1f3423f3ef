/*
 * Gives the inherited shell-by-shell reload routine its clips and sounds, and shows or hides the
 * shell in the hand.
 */
#include "game/weapons/shotgun.h"

void shotgun::Reflect(engine::Reflector& r) {
    blaster::Reflect(r);
    r.Field("toreloadAnim", toreloadAnim);
    r.Field("reloadonceAnim", reloadonceAnim);
    r.Field("reloadonceSound", reloadonceSound);
    r.Field("reloadlastAnim", reloadlastAnim);
    r.Field("reloadlastSound", reloadlastSound);
    r.Field("handshell", handshell);
}

void shotgun::StartReload() {
    // The clip for a single round is not set here: RoundClip() supplies it.
    RoundByRound clips;
    clips.opening = toreloadAnim;
    clips.roundSound = reloadonceSound;
    clips.closing = reloadlastAnim;
    clips.closingSound = reloadlastSound;
    // Follows shellejectdelay: 0.2 there gives 0.3 here.
    clips.closingShellDelay = 1.5f * shellejectdelay;
    StartRoutine(LoadRoundByRound(clips));
}

void shotgun::HoldRound(bool held) {
    if (handshell) handshell->SetActive(held);
}
