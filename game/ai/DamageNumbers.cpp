/*
 * Spawns short-lived copies of a text object and sends each towards its own random offset. Nothing
 * is kept between calls, since every copy is scheduled for removal as soon as it is made.
 */
#include "game/ai/DamageNumbers.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/core/Api.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"

namespace Vendrel::AI {

void ShowDamageNumbers(const engine::GameObject& textTemplate, const engine::Vec3& hitPoint, const engine::Quat& facing,
                       float damage, float count, float lifeTime) {
    const std::string text = fmt::format("{}", std::lround(damage));
    engine::Random& random = engine::Rand();
    // The count is a float, so a fraction rounds up: 2.5 gives three copies, while zero or less
    // gives none.
    for (int i = 0; float(i) < count; ++i) {
        engine::GameObject* copy = engine::Instantiate(textTemplate, hitPoint, facing);
        if (auto* label = copy->GetComponent<engine::WorldText>()) label->Value(text);
        engine::Vec3 drift;
        drift.x = random.Range(-0.5f, 0.5f);
        drift.y = random.Range(0.2f, 1.0f);
        drift.z = random.Range(-0.5f, 0.5f);
        // With a lifeTime of 1 the move takes 0.9 s, so it has ended before the copy it moves is
        // destroyed.
        engine::Tween::Move(*copy->transform(), hitPoint + drift, lifeTime - 0.1f);
        engine::Destroy(copy, lifeTime);
    }
}

}  // namespace Vendrel::AI
