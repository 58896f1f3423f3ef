/*
 * Opens a hidden window for its GL context, then attaches the runtime's renderer to an offscreen
 * target of the requested size. The runtime must outlive the view, which uses it for capturing and
 * detaching.
 */
#include "engine/window/OffscreenView.h"

#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/window/GlWindowImpl.h"

namespace engine {

OffscreenView::OffscreenView(Runtime& runtime, std::unique_ptr<window::GlWindow> window)
    : runtime_(runtime), window_(std::move(window)) {}

std::unique_ptr<OffscreenView> OffscreenView::Create(Runtime& runtime, const Options& options, std::string& error) {
    window::GlWindowOptions w;
    w.width = options.width;
    w.height = options.height;
    w.hidden = true;
    w.gles = options.gles;
    w.vsync = false;
    auto opened = window::GlWindow::Open(w, error);
    if (!opened) return nullptr;
    RenderTarget target;
    target.width = options.width;
    target.height = options.height;
    target.offscreen = true;
    target.gles = options.gles;
    // On failure the opened window is destroyed on return, and no view exists to call Detach.
    if (!runtime.Get<Renderer>().Attach(target, error)) return nullptr;
    return std::unique_ptr<OffscreenView>(new OffscreenView(runtime, std::move(opened)));
}

// Members are destroyed after this body, so the context still exists during Detach.
OffscreenView::~OffscreenView() { runtime_.Get<Renderer>().Detach(); }

Bitmap OffscreenView::Capture() const { return runtime_.Get<Renderer>().ReadPixels(); }

}  // namespace engine
