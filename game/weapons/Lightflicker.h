#pragma once
// Makes the light on its object flicker smoothly between two intensities
// (fires, lamps, the glow of a blast): smooth noise over game time, with an
// offset drawn at start so that lights side by side flicker apart.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/render/Light.h"

class Lightflicker : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    float minFlickerIntensity = 0.5f;
    float maxFlickerIntensity = 2.5f;

private:
    engine::Ref<engine::Light> mylight;
    float randomintensity = 0.0f;  // noise offset, 0 ... 6
};
