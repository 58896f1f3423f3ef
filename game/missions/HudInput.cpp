#include "game/missions/HudInput.h"

#include <optional>

#include "engine/core/Api.h"
#include "engine/ui/EventSystem.h"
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
        {bind("Fire", KeyCode::Mouse0, KeyCode::LeftControl, GamepadButton::RightShoulder), &UIController::OnFire1Button},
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
        {bind("Pause", KeyCode::Escape, KeyCode::P, GamepadButton::Start), &UIController::OnPausedButtonClick},
        {bind("Bat", KeyCode::B, KeyCode::None, GamepadButton::DpadDown), &UIController::OnBatButtonClick},
    }};
    inventory_ = bind("Inventory", KeyCode::I, KeyCode::Tab, GamepadButton::DpadLeft);
    quickSlots_ = {bind("QuickSlot1", KeyCode::Alpha1, KeyCode::None, std::nullopt),
                   bind("QuickSlot2", KeyCode::Alpha2, KeyCode::None, std::nullopt)};
}

void HudInput::Update() {
    UIController* ui = display.Get();
    if (!ui) return;
    engine::Runtime& rt = engine::Rt();
    const engine::InputSystem& input = rt.Get<engine::InputSystem>();
    Inventory::InventorySystem* items = Inventory::InventorySystem::Instance();
    if (items && input.GetButtonDown(inventory_) && (items->IsOpen() || engine::GetTime().TimeScale() != 0.0f))
        items->ShowPlayerInventory();
    if (engine::GetTime().TimeScale() == 0.0f) {
        // Paused, reviving, in the inventory or over: only releases count, so
        // nothing stays held through the pause.
        for (const Held& h : held_)
            if (input.GetButtonUp(h.id)) (ui->*h.handler)(false);
        return;
    }
    if (items)
        for (std::size_t i = 0; i < quickSlots_.size(); ++i)
            if (input.GetButtonDown(quickSlots_[i])) items->UseQuickSlot(int(i));
    if (input.MouseScrollDelta() != 0.0f) ui->NextWeapon();
    // A press on the display's own controls is theirs, not a shot. Mouse0 also
    // follows the first touch, so a finger that just went down is the pointer asked about.
    int pointer = engine::InputSystem::kMousePointer;
    for (const engine::Touch& touch : input.Touches())
        if (touch.phase == engine::TouchPhase::Began) pointer = touch.id;
    const bool mouseOnUi = rt.Get<engine::EventSystem>().IsPointerOverUI(pointer);
    for (const Held& h : held_) {
        const bool isFire = &h == &held_.front();
        if (input.GetButtonDown(h.id) && !(mouseOnUi && isFire)) (ui->*h.handler)(true);
        if (input.GetButtonUp(h.id)) (ui->*h.handler)(false);
    }
    for (const Pressed& p : pressed_)
        if (input.GetButtonDown(p.id)) (ui->*p.handler)();
}

}  // namespace Vendrel
