#include "game/missions/HudInput.h"

#include <optional>

#include "engine/core/Api.h"
#include "engine/ui/EventSystem.h"
#include "game/missions/GameFailed.h"
#include "game/missions/MissionCompleted.h"
#include "game/missions/Paused.h"
#include "game/inventory/InventorySystem.h"

namespace Vendrel {

namespace {

using engine::ButtonBinding;
using engine::GamepadButton;
using engine::KeyCode;

}  // namespace

void HudInput::Reflect(engine::Reflector& r) { r.Field("display", display); }

void HudInput::Start() {
    engine::InputSystem& input = engine::Rt().Get<engine::InputSystem>();
    auto bind = [&input](const char* name, KeyCode a, KeyCode b, std::optional<GamepadButton> pad) {
        return input.Bind(ButtonBinding{name, {a, b}, pad});
    };
    held_ = {{
        // The left mouse button fires too, through the pointer (below).
        {bind("Fire", KeyCode::LeftControl, KeyCode::None, GamepadButton::RightShoulder), &UIController::OnFire1Button},
        // The second fire button runs; the right mouse button is the look drag.
        {bind("Run", KeyCode::LeftShift, KeyCode::None, GamepadButton::LeftStick), &UIController::OnFire2Button},
        {bind("Jump", KeyCode::Space, KeyCode::None, GamepadButton::South), &UIController::OnJumpButton},
        {bind("Reload", KeyCode::R, KeyCode::None, GamepadButton::East), &UIController::OnReloadButton},
        {bind("Grenade", KeyCode::G, KeyCode::None, GamepadButton::DpadUp), &UIController::OnGrenadeButton},
    }};
    pressed_ = {{
        {bind("Crouch", KeyCode::C, KeyCode::None, GamepadButton::RightStick), &UIController::OnCrouchButton},
        {bind("NextWeapon", KeyCode::Q, KeyCode::None, GamepadButton::North), &UIController::NextWeapon},
        {bind("Weapons", KeyCode::X, KeyCode::None, GamepadButton::West), &UIController::OnWeaponsButton},
        {bind("Scope", KeyCode::E, KeyCode::None, GamepadButton::LeftShoulder), &UIController::OnAimButton},
        {bind("AutoFire", KeyCode::T, KeyCode::None, GamepadButton::Back), &UIController::OnAutoFireClick},
        {bind("Bat", KeyCode::B, KeyCode::None, GamepadButton::DpadDown), &UIController::OnBatButtonClick},
    }};
    pause_ = bind("Pause", KeyCode::Escape, KeyCode::P, GamepadButton::Start);
    inventory_ = bind("Inventory", KeyCode::I, KeyCode::Tab, GamepadButton::DpadLeft);
    quickSlots_ = {bind("QuickSlot1", KeyCode::Alpha1, KeyCode::None, std::nullopt),
                   bind("QuickSlot2", KeyCode::Alpha2, KeyCode::None, std::nullopt)};
}

bool HudInput::ScreenShown(const engine::Component* screen) {
    return screen && screen->gameObject()->ActiveInHierarchy();
}

void HudInput::Update() {
    UIController* ui = display.Get();
    if (!ui) return;
    engine::Runtime& rt = engine::Rt();
    const engine::InputSystem& input = rt.Get<engine::InputSystem>();
    bool mouseDown = false, mouseUp = false;
    for (const engine::PointerEvent& e : input.PointerEvents()) {
        if (e.id != engine::InputSystem::kMousePointer) continue;
        mouseDown = mouseDown || e.kind == engine::PointerEvent::Kind::Down;
        mouseUp = mouseUp || e.kind == engine::PointerEvent::Kind::Up;
    }

    // Releases always count, so nothing stays held across a pause.
    const Held& fire = held_.front();
    if (mouseUp && mouseFires_) {
        mouseFires_ = false;
        if (!input.GetButton(fire.id)) ui->OnFire1Button(false);
    }
    for (const Held& h : held_)
        if (input.GetButtonUp(h.id) && !(&h == &fire && mouseFires_)) (ui->*h.handler)(false);

    // A result screen ends the run: nothing of play, not even the pause screen, opens over it.
    if (ScreenShown(ui->missionFailed.Get()) || ScreenShown(ui->missionCompleted.Get())) return;
    if (input.GetButtonDown(pause_)) {
        if (Paused* pause = PauseScreen(*ui); ScreenShown(pause)) {
            pause->OnResumeButtonClick();
            return;
        }
        if (engine::GetTime().TimeScale() != 0.0f) ui->OnPausedButtonClick();
    }
    Inventory::InventorySystem* items = Inventory::InventorySystem::Instance();
    if (items && input.GetButtonDown(inventory_) && (items->IsOpen() || engine::GetTime().TimeScale() != 0.0f))
        items->ShowPlayerInventory();
    if (engine::GetTime().TimeScale() == 0.0f) return;  // paused, reviving or in the inventory

    if (items)
        for (std::size_t i = 0; i < quickSlots_.size(); ++i)
            if (input.GetButtonDown(quickSlots_[i])) items->UseQuickSlot(int(i));
    if (input.MouseScrollDelta() != 0.0f) ui->NextWeapon();

    // The mouse fires wherever a press is not taken by a control of the display:
    // the look area only takes drags, so a click on the crosshair fires. A
    // click shorter than a frame is held for the frame that reads it.
    if (mouseDown && !rt.Get<engine::EventSystem>().IsPointerOverControl(engine::InputSystem::kMousePointer)) {
        ui->OnFire1Button(true);
        if (mouseUp) ui->OnFire1Button(false);
        else mouseFires_ = true;
    }
    for (const Held& h : held_) {
        if (!input.GetButtonDown(h.id)) continue;
        (ui->*h.handler)(true);
        if (input.GetButtonUp(h.id)) (ui->*h.handler)(false);  // pressed and let go between two frames
    }
    for (const Pressed& p : pressed_)
        if (input.GetButtonDown(p.id)) (ui->*p.handler)();
}

Paused* HudInput::PauseScreen(const UIController& ui) {
    for (const UIController::MenuScreen& s : ui.menuScreens)
        if (s.screenType == UIController::MenuScreen::Type::Pause && s.screen)
            if (auto* pause = s.screen->GetComponent<Paused>()) return pause;
    return nullptr;
}

}  // namespace Vendrel
