#pragma once
// Turns a 3D preview model while the player drags across this element, and
// with isReverse eases it back to its start orientation once let go.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerEvents.h"

namespace Vendrel {

class UIBaseRotation : public engine::Component,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
public:
    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void Update() override;

    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;

    engine::Ref<engine::Transform> rotationObject;
    engine::Vec3 direction{0.0f, -1.0f, 0.0f};  // degrees per pixel of horizontal movement, per second
    bool isReverse = false;
    bool IsRotate = false;
    engine::PointerEventData myData;
    engine::Quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Vendrel
