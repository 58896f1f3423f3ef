#pragma once
#include "engine/math/Math.h"

namespace engine {

// A half-line in world space; `direction` has length 1.
struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{kForward};
    [[nodiscard]] Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
