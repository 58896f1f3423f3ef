#pragma once
// A review image of every sprite, each labelled, on a dark and a light
// background, at its own size and small.
#include <vector>

#include "Atlas.h"

namespace sprites {

[[nodiscard]] Image ContactSheet(const SpriteList& list, const std::vector<Image>& images);

}  // namespace sprites
