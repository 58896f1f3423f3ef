#pragma once
// SDL events of the windowed game: input goes to the InputSystem, window
// changes to the renderer and the screen, background and focus changes pause
// the loop and make the preferences durable. Private to engine/window.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Runtime;
class InputSystem;
class Renderer;
}  // namespace engine

namespace engine::window {

class GlWindow;

class EventPump {
public:
    EventPump(Runtime& runtime, GlWindow& window);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    // Handles everything queued; while paused, waits (briefly) for events instead of spinning.
    void Pump();
    [[nodiscard]] bool Quit() const { return quit_; }
    [[nodiscard]] bool Paused() const { return background_ || unfocused_; }
    // True once after the loop resumed, so its clock can forget the pause.
    [[nodiscard]] bool TakeResumed();

private:
    void Handle(const SDL_Event& e);
    void Resized();
    void SetPaused(bool& flag, bool on);
    [[nodiscard]] int TouchSlot(SDL_FingerID finger, bool add);
    [[nodiscard]] float PixelScale() const;

    Runtime& runtime_;
    GlWindow& window_;
    InputSystem& input_;
    Renderer& renderer_;
    bool quit_ = false;
    bool background_ = false;
    bool unfocused_ = false;
    bool resumed_ = false;
    std::array<SDL_FingerID, 10> fingers_{};
    std::array<bool, 10> fingerUsed_{};
    std::vector<SDL_GameController*> controllers_;
};

}  // namespace engine::window
