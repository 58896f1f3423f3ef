#include "game/missions/CustomInputHandler.h"

#include <algorithm>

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
    // Mouse0 also follows the first touch; a press on the display's controls is
    // theirs, while the look area (drags only) lets taps through to the scene.
    if (!input.GetKeyDown(engine::KeyCode::Mouse0)) return;
    int pointer = engine::InputSystem::kMousePointer;
    for (const engine::Touch& touch : input.Touches())
        if (touch.phase == engine::TouchPhase::Began) pointer = touch.id;
    if (rt.Get<engine::EventSystem>().IsPointerOverControl(pointer)) return;
    GetInputMousePosition();
}

void CustomInputHandler::GetInputMousePosition() {
    if (!cam) return;
    engine::Runtime& rt = engine::Rt();
    // The pointer is in UI space (y up); the camera's screen points are y down.
    const engine::Vec2 pointer = rt.Get<engine::InputSystem>().MousePosition();
    ray = cam->ScreenPointToRay({pointer.x, float(rt.GetScreen().height) - pointer.y});
    // The pick layer also holds the ammunition and grenade boxes' triggers:
    // the nearest extra pickup along the ray is taken and nothing else is touched.
    hits_.clear();
    rt.Get<engine::PhysicsWorld>().RaycastAll(ray.origin, ray.direction, hits_, hitDistance, layerHit);
    std::sort(hits_.begin(), hits_.end(),
              [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
    for (const engine::RaycastHit& candidate : hits_) {
        if (!candidate.collider) continue;
        hit = candidate;
        if (IsPickup(*candidate.collider)) {
            candidate.collider->Enabled(false);
            InputAction(*candidate.collider);
            return;
        }
    }
}

bool CustomInputHandler::IsPickup(engine::Collider& collider) {
    for (const auto& component : collider.gameObject()->Components())
        if (engine::Rt().Messages().Find(*component, "Picked")) return true;
    return false;
}

void CustomInputHandler::InputAction(engine::Collider& collider) {
    // The extra pickup answers "Picked".
    collider.gameObject()->SendMessage("Picked");
}

}  // namespace Vendrel
