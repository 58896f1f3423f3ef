/*
 * Plays a one-shot voice; a missing source, one still sounding or an empty list ends the call
 * before any clip is indexed.
 */
#include "game/ai/EnemySounds.h"

namespace Vendrel::AI {

void PlayEnemySound(engine::AudioSource* source, const std::vector<engine::Ref<engine::AudioClip>>& clips,
                    float animationIndex) {
    if (!source || source->IsPlaying() || clips.empty()) return;
    // The fraction is dropped, so 1.9 picks clip 1; with three clips, 3 falls back to clip 0.
    const int index = int(animationIndex);
    source->PlayOneShot(clips[index >= 0 && std::size_t(index) < clips.size() ? std::size_t(index) : 0]);
}

}  // namespace Vendrel::AI
