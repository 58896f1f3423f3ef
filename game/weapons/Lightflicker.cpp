/*
 * Sets the light's intensity on each update from Perlin noise sampled at the object's own offset
 * and the game time. With the default limits, noise of 0.5 gives 0.5 + 2.0 * 0.5 = 1.5.
 */
#include "game/weapons/Lightflicker.h"

#include "engine/core/Api.h"
#include "engine/platform/Noise.h"

void Lightflicker::Reflect(engine::Reflector& r) {
    r.Field("minFlickerIntensity", minFlickerIntensity);
    r.Field("maxFlickerIntensity", maxFlickerIntensity);
}

void Lightflicker::Awake() { mylight = GetComponent<engine::Light>(); }

void Lightflicker::Start() { randomintensity = engine::Rand().Range(0.0f, 6.0f); }

void Lightflicker::Update() {
    if (!mylight) return;
    const float n = engine::PerlinNoise(randomintensity, engine::GetTime().Seconds());
    mylight->Intensity(minFlickerIntensity + (maxFlickerIntensity - minFlickerIntensity) * n);
}
