#include <string_view>
#include <utility>

#include "engine/window/GlWindowImpl.h"

#if defined(__SANITIZE_ADDRESS__)
#include <epoxy/gl.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace engine::window {

namespace {

// Mesa sets up its driver when a context is made, and its shader compiler on
// the context's first draw, and keeps what that allocates until the process
// ends. In sanitizer builds both happen in Open with leak checks paused, or
// every program that draws would be reported.
class DriverSetup {
public:
#if defined(__SANITIZE_ADDRESS__)
    DriverSetup() { __lsan_disable(); }
    ~DriverSetup() { __lsan_enable(); }
    void FirstDraw(bool gles) const {
        const char* version = gles ? "#version 300 es\nprecision mediump float;\n" : "#version 330 core\n";
        const char* vs[2] = {version, "void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }"};
        const char* fs[2] = {version, "out vec4 c; void main() { c = vec4(1.0); }"};
        const GLuint program = glCreateProgram();
        for (auto [stage, source] : {std::pair{GL_VERTEX_SHADER, vs}, std::pair{GL_FRAGMENT_SHADER, fs}}) {
            const GLuint shader = glCreateShader(stage);
            glShaderSource(shader, 2, source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
            glDeleteShader(shader);
        }
        glLinkProgram(program);
        GLuint vao = 0;
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glUseProgram(program);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glFinish();
        glUseProgram(0);
        glBindVertexArray(0);
        glDeleteVertexArrays(1, &vao);
        glDeleteProgram(program);
    }
#else
    void FirstDraw(bool) const {}
#endif
};

// A successful probe keeps the video subsystem up for the window that
// follows it: starting it again would connect to the display a second time.
bool gProbeKept = false;

}  // namespace

bool GlWindow::DisplayAvailable() {
    if (gProbeKept) return true;
#if defined(__linux__) && !defined(__ANDROID__)
    // Asking SDL would try every driver and let the Wayland one print its own complaint.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool available =
        (driver != "offscreen" && driver != "dummy") || (asked && driver == asked && driver != "dummy");
    if (available)
        gProbeKept = true;
    else
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return available;
}

std::unique_ptr<GlWindow> GlWindow::Open(const GlWindowOptions& options, std::string& error) {
    if (gProbeKept) {
        gProbeKept = false;  // the window owns the probe's start of the subsystem now
    } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    const DriverSetup setup;
    std::unique_ptr<GlWindow> w(new GlWindow());
    w->gles_ = options.gles;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        options.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("cannot make an OpenGL ") + (options.gles ? "ES 3.0" : "3.3 core") +
                " context: " + SDL_GetError();
        return nullptr;
    }
    setup.FirstDraw(options.gles);
    if (options.vsync) {
        // Adaptive sync first, then plain; some drivers (Xvfb) offer neither.
        w->vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    return w;
}

GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last one out lets SDL close what it opened on the side (its D-Bus connection on desktops).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void GlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

float GlWindow::Dpi() const {
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) return dpi;
    return 96.0f;
}

int GlWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void GlWindow::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine::window
