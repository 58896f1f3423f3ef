/*
 * Drains SDL's event queue and turns each event into calls on the input system, the renderer, the
 * window or the runtime. Pump takes the events and hands each to Handle, which translates keys,
 * axes and buttons through the lookup functions and brings mouse and finger positions into
 * drawable pixels. Two flags, for background and for lost focus, together decide whether the loop
 * is paused, and SetPaused acts only when their combined state changes. A filter outside the queue
 * flushes the preferences before the app is suspended.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Renderer.h"
#include "engine/window/EventPumpImpl.h"
#include "engine/window/GlWindowImpl.h"

namespace engine::window {

namespace {

// Letters, digits and F1 to F12 map by offset, so KeyCode must keep each of those runs contiguous
// and in SDL's order: SDLK_c is SDLK_a + 2 and becomes KeyCode::A + 2. Keys without a mapping give
// None, which Handle drops.
KeyCode ToKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // Android's back button
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

std::optional<engine::GamepadAxis> ToAxis(Uint8 a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return engine::GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return engine::GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return engine::GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return engine::GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return engine::GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return engine::GamepadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

// Face buttons map by position rather than by label, with A as the bottom one. Buttons not listed
// give nullopt and never reach the input system.
std::optional<engine::GamepadButton> ToButton(Uint8 b) {
    using B = engine::GamepadButton;
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return B::South;
        case SDL_CONTROLLER_BUTTON_B:
            return B::East;
        case SDL_CONTROLLER_BUTTON_X:
            return B::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return B::North;
        case SDL_CONTROLLER_BUTTON_BACK:
            return B::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return B::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return B::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return B::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return B::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return B::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return B::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return B::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return B::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return B::DpadRight;
        default:
            return std::nullopt;
    }
}

// Android delivers the background events on its own thread through the filter,
// and the app may be killed right after: the preferences go to disk before it returns.
int BackgroundFilter(void* runtime, SDL_Event* e) {
    if (e->type == SDL_APP_WILLENTERBACKGROUND || e->type == SDL_APP_TERMINATING)
        static_cast<Runtime*>(runtime)->Prefs().Flush();
    // Nonzero keeps the event in the queue, so Handle still sees it and pauses the loop.
    return 1;
}

}  // namespace

// Ends with Resized because the renderer and the screen's dpi need their first values before a
// size event arrives. Text input is turned off here, and Pump turns it on when the input system
// asks for it.
EventPump::EventPump(Runtime& runtime, GlWindow& window)
    : runtime_(runtime), window_(window), input_(runtime.Get<InputSystem>()), renderer_(runtime.Get<Renderer>()) {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_SetEventFilter(BackgroundFilter, &runtime_);
    SDL_StopTextInput();
    Resized();
}

EventPump::~EventPump() {
    // The filter holds a pointer to the runtime, so it is removed first. The controllers must be
    // closed while their subsystem is still up.
    SDL_SetEventFilter(nullptr, nullptr);
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool EventPump::TakeResumed() { return std::exchange(resumed_, false); }

void EventPump::Pump() {
    SDL_Event e;
    // A paused loop sleeps here for up to 100 ms, or until an event arrives. The event that ends
    // the wait has already left the queue, so it is handled here before the rest is drained.
    if (Paused() && SDL_WaitEventTimeout(&e, 100)) Handle(e);
    while (SDL_PollEvent(&e)) Handle(e);
    // Compared with SDL's own state, so that start and stop are called only on a change and not on
    // every pump.
    if (input_.WantsTextInput() != bool(SDL_IsTextInputActive())) {
        if (input_.WantsTextInput())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
}

// The flag is background_ or unfocused_, and listeners hear only changes of the two combined. If
// focus goes and then the app enters the background, only the first raises the pause; coming back
// to the foreground raises nothing until focus returns too.
void EventPump::SetPaused(bool& flag, bool on) {
    const bool was = Paused();
    flag = on;
    if (!was && Paused()) {
        runtime_.ApplicationPause.Raise(true);
        // Flushed after the raise, so that preferences changed by listeners during it are written
        // as well.
        runtime_.Prefs().Flush();
    }
    if (was && !Paused()) {
        resumed_ = true;
        runtime_.ApplicationPause.Raise(false);
    }
}

// Mouse events come in window units, which differ from pixels on high-density displays: a window
// 1280 units wide with a 2560 pixel drawable gives 2. A zero width gives 1 instead of dividing by
// zero.
float EventPump::PixelScale() const {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_.Sdl(), &w, &h);
    window_.DrawableSize(dw, dh);
    return w > 0 ? float(dw) / float(w) : 1.0f;
}

void EventPump::Resized() {
    int w = 0, h = 0;
    window_.DrawableSize(w, h);
    renderer_.Resize(w, h);
    runtime_.GetScreen().dpi = window_.Dpi();
}

// Maps SDL's arbitrary finger ids to the small pointer numbers 0 to 9. A known finger keeps its
// slot and a new one takes the lowest free slot. The result is -1 for an unknown finger when add
// is false, or when all ten slots are taken.
int EventPump::TouchSlot(SDL_FingerID finger, bool add) {
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingerUsed_[i] && fingers_[i] == finger) return int(i);
    if (!add) return -1;
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (!fingerUsed_[i]) {
            fingerUsed_[i] = true;
            fingers_[i] = finger;
            return int(i);
        }
    return -1;
}

void EventPump::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            SetPaused(background_, true);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(background_, false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    Resized();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetPaused(unfocused_, true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    SetPaused(unfocused_, false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            const SDL_Keycode k = e.key.keysym.sym;
            if (down && !e.key.repeat) {
                // Shortcuts act on the first press only, as a repeat would toggle back and forth
                // while the key is held. The key still goes on to the input system below.
                if (k == SDLK_F11 || (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) window_.ToggleFullscreen();
                if (k == SDLK_F3) renderer_.OverlayVisible(!renderer_.OverlayVisible());
            }
            if (e.key.repeat) {
                if (down && k == SDLK_BACKSPACE) input_.TextInput("\b");  // a held Backspace keeps deleting
                break;
            }
            if (const KeyCode key = ToKey(k); key != KeyCode::None) input_.Key(key, down);
            break;
        }
        case SDL_TEXTINPUT:
            input_.TextInput(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches come as finger events
            input_.PointerMove(InputSystem::kMousePointer, Vec2(float(e.motion.x), float(e.motion.y)) * PixelScale());
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Scaled like motion, so that presses and moves share the same pixel coordinates.
            const Vec2 p = Vec2(float(e.button.x), float(e.button.y)) * PixelScale();
            if (e.button.button == SDL_BUTTON_LEFT) {
                if (down)
                    input_.PointerDown(InputSystem::kMousePointer, p);
                else
                    input_.PointerUp(InputSystem::kMousePointer, p);
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                input_.Key(KeyCode::Mouse1, down);
            } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                input_.Key(KeyCode::Mouse2, down);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            input_.MouseWheel(e.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a touch down may claim a slot. Moves and lifts of a finger that found none,
            // such as an eleventh, are ignored.
            const int slot = TouchSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) break;
            int w = 0, h = 0;
            window_.DrawableSize(w, h);
            // Finger positions are fractions of the window, so they are multiplied by the drawable
            // size and need no PixelScale: 0.5 across 2560 pixels is 1280.
            const Vec2 p(e.tfinger.x * float(w), e.tfinger.y * float(h));
            if (e.type == SDL_FINGERDOWN)
                input_.PointerDown(slot, p);
            else if (e.type == SDL_FINGERMOTION)
                input_.PointerMove(slot, p);
            else {
                input_.PointerUp(slot, p);
                // Freed only after PointerUp has used the number, and the next new finger may then
                // take it.
                fingerUsed_[std::size_t(slot)] = false;
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // On arrival, which is a device index; on removal it is an instance id, hence the
            // lookup through the joystick below.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers_.push_back(c);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(controllers_, [&e](SDL_GameController* c) {
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != e.cdevice.which) return false;
                SDL_GameControllerClose(c);
                return true;
            });
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const auto axis = ToAxis(e.caxis.axis))
                input_.GamepadAxis(*axis, std::max(float(e.caxis.value) / 32767.0f, -1.0f));
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = ToButton(e.cbutton.button))
                input_.GamepadButton(*button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default:
            break;
    }
}

}  // namespace engine::window
