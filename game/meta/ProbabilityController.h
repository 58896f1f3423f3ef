#pragma once
// Weighted draws for the spin wheel.
#include <vector>

#include "game/meta/BonusItem.h"

namespace Vendrel {

class ProbabilityController {
public:
    // Sorts `items` in place, most likely first, and draws one: the result is
    // a position in the sorted order, or -1 when nothing can be drawn.
    static int ChoiceRandom(std::vector<BonusItem>& items);
    // A position drawn with the given chances (each 0 ... 1); -1 when they add
    // up to more than 1 (logged) or there are none.
    static int GetRandom(const std::vector<float>& probability);
};

}  // namespace Vendrel
