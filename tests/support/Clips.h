#pragma once
// Gives a clip player named clips of given lengths, as a weapon's data would.
#include <initializer_list>
#include <utility>

#include "engine/animation/ClipPlayer.h"

namespace testing_support {

inline void AddClips(engine::ClipPlayer& player, std::initializer_list<std::pair<const char*, float>> clips) {
    for (const auto& [name, length] : clips) {
        engine::ClipPlayer::Clip clip;
        clip.name = name;
        clip.length = length;
        player.Clips().push_back(clip);
    }
}

}  // namespace testing_support
