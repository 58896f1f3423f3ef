#pragma once
// A hidden window whose GL context the renderer draws into a framebuffer of a
// fixed size: screenshots, tests and benchmarks. Works under Xvfb and with
// SDL_VIDEODRIVER=offscreen (Mesa's EGL).
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

class Runtime;
namespace window {
class GlWindow;
}

class OffscreenView {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool gles = false;  // an OpenGL ES 3 context instead of desktop 3.3 core
    };

    // Attaches the runtime's renderer; null with the reason when no GL context can be made.
    [[nodiscard]] static std::unique_ptr<OffscreenView> Create(Runtime& runtime, const Options& options,
                                                               std::string& error);
    // Detaches the renderer before the context goes.
    ~OffscreenView();
    OffscreenView(const OffscreenView&) = delete;
    OffscreenView& operator=(const OffscreenView&) = delete;

    // The last frame the renderer drew, top row first.
    [[nodiscard]] Bitmap Capture() const;

private:
    OffscreenView(Runtime& runtime, std::unique_ptr<window::GlWindow> window);
    Runtime& runtime_;
    std::unique_ptr<window::GlWindow> window_;
};

}  // namespace engine
