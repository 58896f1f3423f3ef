#pragma once
#include "engine/math/Math.h"

namespace engine {

// One live particle as the renderer sees it, in world space.
struct Particle {
    Vec3 position{0.0f};
    float size = 1.0f;  // world units across
    Color color;
    float rotation = 0.0f;  // degrees about the view axis
    float age = 0.0f;       // seconds since it was emitted
    float lifetime = 1.0f;  // seconds it lives in all
};

}  // namespace engine
