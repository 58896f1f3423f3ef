#pragma once
// Turns a tap on the scene (not on the display's controls) into a pick of the
// extra pickup under it; nothing else the ray meets is changed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"

namespace Vendrel {

class CustomInputHandler : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void Update() override;

    // Picks at the current pointer position, up to hitDistance on layerHit.
    void GetInputMousePosition();
    // Picks the extra pickup on the collider's object, if it has one.
    void InputAction(engine::Collider& collider);

    int layerHit = 0;  // layer mask
    float hitDistance = 5.0f;
    engine::Ray ray;
    engine::RaycastHit hit;  // its pointers are only good in the frame of the pick
    engine::Ref<engine::Camera> cam;  // the main camera, found at start

private:
    // Whether the collider's object answers "Picked" (an extra pickup).
    static bool IsPickup(engine::Collider& collider);

    std::vector<engine::RaycastHit> hits_;
};

}  // namespace Vendrel
