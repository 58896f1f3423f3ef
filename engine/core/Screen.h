#pragma once

namespace engine {

// The drawable size of the window (or of the offscreen target), in pixels. The
// app sets it; headless runs keep the default.
struct Screen {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
};

}  // namespace engine
