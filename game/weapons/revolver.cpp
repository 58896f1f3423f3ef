/*
 * Supplies the clips and sounds for the shared round-by-round routine, which asks RoundClip for
 * the clip of each next round. The clip count drives everything here: how many cases drop, which
 * chamber's clip plays and which round models show.
 */
#include "game/weapons/revolver.h"

namespace {
const char* const kChamberClipNames[] = {"reloadB1Anim", "reloadB2Anim", "reloadB3Anim",
                                         "reloadB4Anim", "reloadB5Anim", "reloadB6Anim"};
const char* const kRoundNames[] = {"round1", "round2", "round3", "round4", "round5", "round6"};
}  // namespace

void revolver::Reflect(engine::Reflector& r) {
    genericShooter::Reflect(r);
    r.Field("toreloadAnim", toreloadAnim);
    r.Field("toreloadSound", toreloadSound);
    r.Field("reloadonceAnim", reloadonceAnim);
    r.Field("reloadonceSound", reloadonceSound);
    r.Field("reloadlastAnim", reloadlastAnim);
    r.Field("reloadlastSound", reloadlastSound);
    for (int i = 0; i < kCylinder; ++i) r.Field(kChamberClipNames[i], reloadBAnims[std::size_t(i)]);
    for (int i = 0; i < kCylinder; ++i) r.Field(kRoundNames[i], rounds[std::size_t(i)]);
}

void revolver::StartReload() {
    // The spent cases fall out as the cylinder opens.
    for (int spent = clipSize - currentammo; spent > 0; --spent) EjectShell(shellPos.Get(), shellejectdelay);
    RoundByRound clips;
    // The clip names are held as views into this component's strings, so those must not be changed
    // while the routine runs.
    clips.opening = toreloadAnim;
    clips.openingSound = toreloadSound;
    clips.roundSound = reloadonceSound;
    clips.closing = reloadlastAnim;
    clips.closingSound = reloadlastSound;
    StartRoutine(LoadRoundByRound(clips));
}

std::string_view revolver::RoundClip() const {
    // The count of loaded rounds is also the index of the next chamber: with 2 loaded, entry 2 is
    // reloadB3Anim. The bounds test guards the array when the clip holds six or more.
    if (currentammo >= 0 && currentammo < kCylinder && !reloadBAnims[std::size_t(currentammo)].empty())
        return reloadBAnims[std::size_t(currentammo)];
    return reloadonceAnim;
}

void revolver::ShowRounds() {
    for (int i = 0; i < kCylinder; ++i)
        if (engine::GameObject* round = rounds[std::size_t(i)].Get()) round->SetActive(i < currentammo);
}
