#pragma once
// How graphics add themselves to a canvas's draw list during the UI pass.
// Storage of the list is reused from frame to frame, so a steady frame does
// not allocate.
#include <array>
#include <cstddef>
#include <string>

#include "engine/math/Math.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

// One element's placement in this pass.
struct UiElementFrame {
    Mat4 world{1.0f};    // element-local (relative to the pivot, y up) to UI space
    Vec2 rectMin{0.0f};  // the element rectangle, element-local
    Vec2 rectSize{0.0f};
    float screenHeight = 0.0f;
    UiRect clip;  // window pixels; width 0 = none
};

class UiBatch {
public:
    void Begin(UiCanvasDraw& draw, int sortOrder);
    // Drops what the previous frame left beyond this frame's items.
    void End();

    // A quad from four element-local corners in cyclic order (rectangles from
    // their top left), with texture coordinates (0 ... 1, v down from the top
    // of the image). Written clockwise on screen; skipped when transparent or
    // wholly outside the clip.
    void Quad(const UiElementFrame& frame, const std::array<Vec2, 4>& local, const std::array<Vec2, 4>& uv,
              const std::string& texture, const Color& color);
    // A text run in the element's rectangle; the font size is in canvas units.
    void Text(const UiElementFrame& frame, const std::string& text, float fontSize, bool bold, UiTextAlign align,
              bool wrap, const Color& color);

private:
    UiCanvasDraw* draw_ = nullptr;
    std::size_t quads_ = 0;
    std::size_t texts_ = 0;
    std::size_t items_ = 0;
};

}  // namespace engine
