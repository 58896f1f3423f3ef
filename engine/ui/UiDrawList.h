#pragma once
// What the UI system hands the renderer each frame: canvases in sort order, each
// a list of quads and text runs in draw order, in window pixels with the origin
// at the top left. The renderer owns textures and fonts; the UI names them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;  // top-left corner and size, pixels
};

struct UiQuad {
    // The four corners clockwise from the top left, in pixels (rotation and
    // scale already applied).
    Vec2 corners[4];
    // Texture coordinates of the same corners; a texture path of "" is plain colour.
    Vec2 uvs[4];
    std::string texture;  // content path of an image, e.g. "sprites/atlas.png"
    Color color;
    UiRect clip;          // scissor rectangle; width 0 = none
};

enum class UiTextAlign : std::uint8_t { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct UiTextRun {
    std::string text;  // UTF-8; '\n' breaks lines
    UiRect rect;       // box the text is laid out in, pixels
    float fontSize = 14;  // pixels
    bool bold = false;
    UiTextAlign align = UiTextAlign::UpperLeft;
    bool wrap = true;
    Color color;
    UiRect clip;
};

// One element of a canvas in draw order: either a quad or a text run.
struct UiDrawItem {
    enum class Kind : std::uint8_t { Quad, Text } kind = Kind::Quad;
    std::uint32_t index = 0;  // into quads or texts
};

struct UiCanvasDraw {
    int sortOrder = 0;
    std::vector<UiQuad> quads;
    std::vector<UiTextRun> texts;
    std::vector<UiDrawItem> items;
    void Clear() {
        quads.clear();
        texts.clear();
        items.clear();
    }
};

struct UiDrawList {
    std::vector<UiCanvasDraw> canvases;  // lowest sort order first
};

}  // namespace engine
