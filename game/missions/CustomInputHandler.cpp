#include "game/missions/CustomInputHandler.h"

#include "engine/core/Api.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/EventSystem.h"

namespace Vendrel {

void CustomInputHandler::Reflect(engine::Reflector& r) {
    r.Field("layerHit", layerHit);
    r.Field("hitDistance", hitDistance);
    r.Method("GetInputMousePosition", &CustomInputHandler::GetInputMousePosition);
}

void CustomInputHandler::Start() { cam = engine::Camera::Main(); }

void CustomInputHandler::Update() {
    engine::Runtime& rt = engine::Rt();
    const engine::InputSystem& input = rt.Get<engine::InputSystem>();
    // Mouse0 also follows the first touch; a press on the display's controls is theirs.
    if (!input.GetKeyDown(engine::KeyCode::Mouse0)) return;
    int pointer = engine::InputSystem::kMousePointer;
    for (const engine::Touch& touch : input.Touches())
        if (touch.phase == engine::TouchPhase::Began) pointer = touch.id;
    if (rt.Get<engine::EventSystem>().IsPointerOverUI(pointer)) return;
    GetInputMousePosition();
}

void CustomInputHandler::GetInputMousePosition() {
    if (!cam) return;
    engine::Runtime& rt = engine::Rt();
    ray = cam->ScreenPointToRay(rt.Get<engine::InputSystem>().MousePosition());
    if (!rt.Get<engine::PhysicsWorld>().Raycast(ray.origin, ray.direction, hit, hitDistance, layerHit)) return;
    if (!hit.collider) return;
    hit.collider->Enabled(false);
    InputAction(*hit.collider);
}

void CustomInputHandler::InputAction(engine::Collider& collider) {
    // The extra pickup answers "Picked"; objects without one ignore it.
    collider.gameObject()->SendMessage("Picked");
}

}  // namespace Vendrel
