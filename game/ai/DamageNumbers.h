#pragma once
// The numbers that float up from where an enemy was hit.
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace Vendrel::AI {

// `count` copies of `textTemplate` (a world text) showing `damage` as a whole
// number, made at `hitPoint` and turned by `facing`; each drifts up and aside
// by a random amount over `lifeTime` - 0.1 s and is removed after `lifeTime`.
void ShowDamageNumbers(const engine::GameObject& textTemplate, const engine::Vec3& hitPoint, const engine::Quat& facing,
                       float damage, float count, float lifeTime);

}  // namespace Vendrel::AI
