/*
 * Turns pointer drags, the mouse and the right stick into look input for the two rotation
 * components. The pointer callbacks only record the event data and whether a drag is running.
 * Update does the work each frame: it takes the drag's delta, or lets DesktopLook replace it, and
 * writes the result with a swipe flag. Start must come first, because it makes the axis bindings
 * DesktopLook reads.
 */
#include "game/missions/TouchHandler.h"

#include "engine/core/Api.h"

namespace Vendrel {

void TouchHandler::Start() {
    if (GameController* controller = GameController::Instance()) settings_ = controller->playerSettings;
    engine::InputSystem& input = engine::Rt().Get<engine::InputSystem>();
    lookX_ = input.Bind(engine::AxisBinding{"LookX", {}, {}, engine::GamepadAxis::RightX, false});
    lookY_ = input.Bind(engine::AxisBinding{"LookY", {}, {}, engine::GamepadAxis::RightY, true});
    lastMouse_ = input.MousePosition();
}

void TouchHandler::Update() {
    // The rotations may start after this area, so they are picked up once they have.
    if (!playerRotate && settings_) {
        playerRotate = settings_->playerRotate;
        cameraRotate = settings_->cameraRotate;
    }
    if (!playerRotate) return;
    engine::Vec2 delta = myData ? myData->delta : engine::Vec2(0.0f);
    bool look = canMouseLook;
    if (!look) look = DesktopLook(delta);
    deltaOfPointer = delta;
    playerRotate->xValue = delta.x / kPixelsPerUnit;
    playerRotate->isSwipe = look;
    if (camerarotate* camera = cameraRotate.Get()) {
        camera->yValue = delta.y / kPixelsPerUnit;
        camera->isSwipe = look;
    }
}

bool TouchHandler::DesktopLook(engine::Vec2& delta) {
    const engine::InputSystem& input = engine::Rt().Get<engine::InputSystem>();
    const engine::Vec2 mouse = input.MousePosition();
    // The frame in which the button goes down does not count, so movement made before the press
    // cannot turn the view.
    const bool mouseLook = input.GetKey(engine::KeyCode::Mouse1) && !input.GetKeyDown(engine::KeyCode::Mouse1);
    delta = mouseLook ? mouse - lastMouse_ : engine::Vec2(0.0f);
    lastMouse_ = mouse;
    const engine::Vec2 stick(input.GetAxis(lookX_), input.GetAxis(lookY_));
    const bool stickLook = stick.x != 0.0f || stick.y != 0.0f;
    // The stick gives a rate, so it is scaled by frame time: fully over for 0.02 s adds 12 pixels,
    // or 1.2 look units.
    delta += stick * (kStickPixelsPerSecond * engine::GetTime().DeltaTime());
    return mouseLook || stickLook;
}

void TouchHandler::OnDisable() {
    if (!playerRotate) return;
    canMouseLook = false;
    playerRotate->isSwipe = false;
    if (camerarotate* camera = cameraRotate.Get()) camera->isSwipe = false;
}

void TouchHandler::OnBeginDrag(const engine::PointerEventData& data) {
    // Only the address is kept, and Update reads the delta through it later.
    myData = &data;
    canMouseLook = true;
}

void TouchHandler::OnDrag(const engine::PointerEventData& data) { myData = &data; }

void TouchHandler::OnEndDrag(const engine::PointerEventData& data) {
    canMouseLook = false;
    myData = &data;
}

}  // namespace Vendrel
