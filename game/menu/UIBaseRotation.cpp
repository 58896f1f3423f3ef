/*
 * The drag callbacks only record the latest pointer data and whether a drag is on; Update does the
 * turning once per frame from that record. Without a drag, and with isReverse set, it turns the
 * model back towards the rotation captured in Start.
 */
#include "game/menu/UIBaseRotation.h"

#include "engine/core/Api.h"

namespace Vendrel {

void UIBaseRotation::Reflect(engine::Reflector& r) {
    r.Field("rotationObject", rotationObject);
    r.Field("direction", direction);
    r.Field("isReverse", isReverse);
}

void UIBaseRotation::Start() {
    if (rotationObject) startRotation = rotationObject->LocalRotation();
}

void UIBaseRotation::OnBeginDrag(const engine::PointerEventData& data) {
    IsRotate = true;
    myData = data;
}

void UIBaseRotation::OnDrag(const engine::PointerEventData& data) { myData = data; }

void UIBaseRotation::OnEndDrag(const engine::PointerEventData& data) {
    myData = data;
    IsRotate = false;
}

void UIBaseRotation::Update() {
    if (!rotationObject) return;
    const float dt = engine::GetTime().DeltaTime();
    engine::Transform& model = *rotationObject;
    if (IsRotate) {
        // With the default direction, a delta of 10 pixels and a dt of 0.02 s give -0.2 degrees
        // about y.
        const engine::Vec3 degrees = direction * myData.delta.x * dt;
        model.LocalRotation(model.LocalRotation() * engine::Euler(degrees));
        myData.delta = engine::Vec2(0.0f);  // a still pointer turns nothing
    } else if (isReverse && model.LocalRotation() != startRotation) {
        // Each frame covers dt / 3 of the remaining turn, so the return slows down near the start.
        model.LocalRotation(engine::Slerp(model.LocalRotation(), startRotation, dt / 3.0f));
    }
}

}  // namespace Vendrel
