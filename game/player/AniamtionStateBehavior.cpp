/*
 * Compares the state being entered or left with the configured name and writes the same log line
 * on a match; other states pass silently, and neither animator nor player is changed.
 */
#include "game/player/AniamtionStateBehavior.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Api.h"

namespace Vendrel::Player {

void AniamtionStateBehavior::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& state, int) {
    if (state.IsName(animationType)) engine::Log().Info("I am here");
}

void AniamtionStateBehavior::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& state, int) {
    if (state.IsName(animationType)) engine::Log().Info("I am here");
}

}  // namespace Vendrel::Player
