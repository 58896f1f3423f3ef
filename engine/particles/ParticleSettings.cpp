/*
 * Draws a number or colour from a range; a constant range returns at once and uses up no random
 * number.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/platform/Random.h"

namespace engine {

float FloatRange::Pick(Random& random) const { return min == max ? min : random.Range(min, max); }

Color ColorRange::Pick(Random& random) const {
    if (min == max) return min;
    // One draw serves all four channels, so the result lies on the straight line between both
    // colours.
    const float t = random.Value();
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(min.r, max.r), mix(min.g, max.g), mix(min.b, max.b), mix(min.a, max.a)};
}

}  // namespace engine
