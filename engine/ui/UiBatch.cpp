/*
 * Turns quads and texts given in element-local coordinates into entries of one canvas's draw list
 * in window pixels. Begin picks the canvas and sets the counters to zero, Quad and Text overwrite
 * entries from the front, and End cuts off the rest, so calls must come in that order. Each
 * accepted element also adds an item, which keeps the draw order across the two lists.
 */
#include "engine/ui/UiBatch.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// UI space has y up and the window y down: at height 1080, y 1000 becomes 80.
Vec2 ToWindow(const UiElementFrame& f, Vec2 local) {
    const Vec4 p = f.world * Vec4(local, 0.0f, 1.0f);
    return {p.x, f.screenHeight - p.y};
}

bool Outside(const UiRect& clip, Vec2 lo, Vec2 hi) {
    if (clip.width <= 0.0f) return false;
    return hi.x < clip.x || lo.x > clip.x + clip.width || hi.y < clip.y || lo.y > clip.y + clip.height;
}

// Hands out an old entry with its old contents, so the caller must set every field.
template <class T>
T& Slot(std::vector<T>& list, std::size_t& used) {
    if (used == list.size()) list.emplace_back();
    return list[used++];
}

}  // namespace

void UiBatch::Begin(UiCanvasDraw& draw, int sortOrder) {
    draw_ = &draw;
    draw.sortOrder = sortOrder;
    quads_ = texts_ = items_ = 0;
}

void UiBatch::End() {
    draw_->quads.resize(quads_);
    draw_->texts.resize(texts_);
    draw_->items.resize(items_);
}

void UiBatch::Quad(const UiElementFrame& frame, const std::array<Vec2, 4>& local, const std::array<Vec2, 4>& uv,
                   const std::string& texture, const Color& color) {
    if (color.a <= 0.0f) return;
    std::array<Vec2, 4> w;
    Vec2 lo{1e30f}, hi{-1e30f};
    for (std::size_t i = 0; i < 4; ++i) {
        w[i] = ToWindow(frame, local[i]);
        lo = glm::min(lo, w[i]);
        hi = glm::max(hi, w[i]);
    }
    if (Outside(frame.clip, lo, hi)) return;
    float area = 0.0f;  // positive when clockwise on screen (y down)
    for (std::size_t i = 0; i < 4; ++i) area += w[i].x * w[(i + 1) % 4].y - w[(i + 1) % 4].x * w[i].y;
    std::array<Vec2, 4> coords = uv;
    if (area < 0.0f) {
        // Swapping corners 1 and 3 reverses the winding, as for a mirrored element, and keeps
        // corner 0 first; the texture coordinates swap along so the picture stays put.
        std::swap(w[1], w[3]);
        std::swap(coords[1], coords[3]);
    }
    const auto index = std::uint32_t(quads_);
    UiQuad& q = Slot(draw_->quads, quads_);
    std::copy(w.begin(), w.end(), q.corners);
    std::copy(coords.begin(), coords.end(), q.uvs);
    q.texture = texture;
    q.color = color;
    q.clip = frame.clip;
    Slot(draw_->items, items_) = {UiDrawItem::Kind::Quad, index};
}

void UiBatch::Text(const UiElementFrame& frame, const std::string& text, float fontSize, bool bold, UiTextAlign align,
                   bool wrap, const Color& color) {
    if (text.empty() || color.a <= 0.0f) return;
    const Vec2 lo = frame.rectMin, hi = frame.rectMin + frame.rectSize;
    Vec2 wlo{1e30f}, whi{-1e30f};
    for (Vec2 c : {lo, Vec2(lo.x, hi.y), hi, Vec2(hi.x, lo.y)}) {
        const Vec2 w = ToWindow(frame, c);
        wlo = glm::min(wlo, w);
        whi = glm::max(whi, w);
    }
    if (Outside(frame.clip, wlo, whi)) return;
    const Vec4 up = frame.world * Vec4(0.0f, 1.0f, 0.0f, 0.0f);
    const auto index = std::uint32_t(texts_);
    UiTextRun& run = Slot(draw_->texts, texts_);
    run.text = text;
    run.rect = {wlo.x, wlo.y, whi.x - wlo.x, whi.y - wlo.y};
    // The length of the transformed up vector is the vertical scale whatever the rotation: size 14
    // at scale 2 gives 28 pixels.
    run.fontSize = fontSize * glm::length(Vec2(up.x, up.y));
    run.bold = bold;
    run.align = align;
    run.wrap = wrap;
    run.color = color;
    run.clip = frame.clip;
    Slot(draw_->items, items_) = {UiDrawItem::Kind::Text, index};
}

}  // namespace engine
