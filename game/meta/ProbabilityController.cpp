/*
 * Picks a weighted random position by walking the chances and subtracting each from one random
 * number. ChoiceRandom only prepares the list that GetRandom draws from.
 */
#include "game/meta/ProbabilityController.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Api.h"

namespace Vendrel {

int ProbabilityController::ChoiceRandom(std::vector<BonusItem>& items) {
    std::stable_sort(items.begin(), items.end(), [](const BonusItem& a, const BonusItem& b) { return b < a; });
    std::vector<float> percent(items.size());
    std::transform(items.begin(), items.end(), percent.begin(), [](const BonusItem& i) { return i.Percent(); });
    return GetRandom(percent);
}

int ProbabilityController::GetRandom(const std::vector<float>& probability) {
    const float total = std::accumulate(probability.begin(), probability.end(), 0.0f);
    // Percentages that add up to 100 may sum a hair above 1 in floats.
    if (total > 1.0f + 1e-5f) {
        engine::Log().Error("Overall probability is greater than 1");
        return -1;
    }
    // Scaling by the sum lets chances below 1 in total still pick: with 0.2 and 0.3, r = 0.4
    // passes the first, leaves 0.2 and picks position 1.
    float r = engine::Rand().Value() * total;
    for (std::size_t k = 0; k < probability.size(); ++k) {
        if (r <= probability[k]) return int(k);
        r -= probability[k];
    }
    // Float rounding can carry r past the last chance, which then wins; an empty list gives 0 - 1
    // = -1.
    return int(probability.size()) - 1;
}

}  // namespace Vendrel
