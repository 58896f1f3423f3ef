#pragma once
// The look area of the heads-up display: a drag on it turns the body (x) and
// tilts the camera (y), one unit of look input per 10 pixels. On desktop the
// mouse with the right button held and the gamepad's right stick feed the same
// look while no drag is in progress.
#include <memory>

#include "engine/core/Component.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/PointerEvents.h"
#include "game/missions/GameController.h"
#include "game/player/camerarotate.h"
#include "game/player/playerrotate.h"

namespace Vendrel {

class TouchHandler : public engine::Component,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
public:
    static constexpr float kPixelsPerUnit = 10.0f;
    // Right stick fully over, in look pixels per second of game time.
    static constexpr float kStickPixelsPerSecond = 600.0f;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;

    engine::Ref<playerrotate> playerRotate;  // both from the player settings
    engine::Ref<camerarotate> cameraRotate;
    bool canMouseLook = false;                         // a drag is in progress
    const engine::PointerEventData* myData = nullptr;  // the event system's record; lives with the runtime
    engine::Vec2 deltaOfPointer{0.0f};                 // the last movement read, pixels

private:
    // The mouse or stick movement of this frame in pixels; false when neither looks.
    bool DesktopLook(engine::Vec2& delta);

    std::shared_ptr<GameController::PlayerSettings> settings_;
    engine::AxisId lookX_, lookY_;
    engine::Vec2 lastMouse_{0.0f};
};

}  // namespace Vendrel
