#pragma once
// How every enemy voices a hit or an attack.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace Vendrel::AI {

// One clip of `clips` plays once on `source` unless it is already sounding;
// the movement style's animation index picks the clip, indexes beyond the
// list take the first.
void PlayEnemySound(engine::AudioSource* source, const std::vector<engine::Ref<engine::AudioClip>>& clips,
                    float animationIndex);

}  // namespace Vendrel::AI
