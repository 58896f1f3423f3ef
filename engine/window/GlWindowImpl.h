#pragma once
// An SDL window with a current GL context (3.3 core, or ES 3.0). Private to
// engine/window: only its .cpp files include this.
#include <SDL.h>

#include <memory>
#include <string>

namespace engine::window {

struct GlWindowOptions {
    std::string title = "Vendrel";
    int width = 1280;
    int height = 720;
    bool hidden = false;  // offscreen rendering only
    bool gles = false;
    bool vsync = true;
};

class GlWindow {
public:
    // Whether SDL finds a real display, rather than falling back to its
    // offscreen or dummy driver without being asked to.
    [[nodiscard]] static bool DisplayAvailable();
    // Null with the reason when there is no video driver, no window or no GL context.
    [[nodiscard]] static std::unique_ptr<GlWindow> Open(const GlWindowOptions& options, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    [[nodiscard]] SDL_Window* Sdl() const { return window_; }
    [[nodiscard]] bool Gles() const { return gles_; }
    // Whether swaps wait for the display; when not, the loop paces itself.
    [[nodiscard]] bool Vsync() const { return vsync_; }
    void DrawableSize(int& width, int& height) const;
    [[nodiscard]] float Dpi() const;
    // Frames per second of the display the window is on; 60 when it does not say.
    [[nodiscard]] int RefreshRate() const;
    void ToggleFullscreen();
    void Swap() const { SDL_GL_SwapWindow(window_); }

private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool gles_ = false;
    bool vsync_ = false;
};

}  // namespace engine::window
