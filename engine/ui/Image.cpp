#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

const std::string kNoTexture;

// Element-local point and texture coordinate of (s, t) in the drawn area
// (fractions from the bottom left).
struct AreaMap {
    Vec2 lo, size, uvMin, uvMax;
    [[nodiscard]] Vec2 Point(Vec2 st) const { return lo + st * size; }
    [[nodiscard]] Vec2 Uv(Vec2 st) const {
        return {uvMin.x + st.x * (uvMax.x - uvMin.x), uvMin.y + (1.0f - st.y) * (uvMax.y - uvMin.y)};
    }
};

void EmitArea(UiBatch& batch, const UiElementFrame& frame, const AreaMap& map, const std::array<Vec2, 4>& st,
              const std::string& texture, const Color& color) {
    std::array<Vec2, 4> local, uv;
    for (std::size_t i = 0; i < 4; ++i) {
        local[i] = map.Point(st[i]);
        uv[i] = map.Uv(st[i]);
    }
    batch.Quad(frame, local, uv, texture, color);
}

}  // namespace

void Image::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("sprite", sprite_);
    r.Field("type", type_);
    r.Field("fillMethod", fillMethod_);
    r.Field("fillAmount", fillAmount_);
    r.Field("fillOrigin", fillOrigin_);
    r.Field("fillClockwise", fillClockwise_);
    r.Field("preserveAspect", preserveAspect_);
    fillAmount_ = Clamp01(fillAmount_);
}

engine::Sprite* Image::ActiveSprite() const {
    if (engine::Sprite* s = overrideSprite_.Get()) return s;
    return sprite_.Get();
}

void Image::SetNativeSize() {
    const engine::Sprite* s = ActiveSprite();
    RectTransform* rt = Rect();
    if (!s || !rt) return;
    const Vec2 pixels = s->PixelSize();
    if (pixels.x > 0.0f && pixels.y > 0.0f) rt->SizeDelta(pixels);
}

void Image::Emit(UiBatch& batch, const UiElementFrame& frame) const {
    const engine::Sprite* s = ActiveSprite();
    const std::string& texture = s ? s->Texture() : kNoTexture;
    const Vec2 uvMin = s ? s->UvMin() : Vec2(0.0f);
    const Vec2 uvMax = s ? s->UvMax() : Vec2(1.0f);
    Vec2 lo = frame.rectMin, size = frame.rectSize;
    if (preserveAspect_ && s && size.x > 0.0f && size.y > 0.0f) {
        const Vec2 pixels = s->PixelSize();
        if (pixels.x > 0.0f && pixels.y > 0.0f) {
            // Shrink one side around the pivot, as the rectangle would.
            const Vec2 pivot = -frame.rectMin / size;
            const float want = pixels.x / pixels.y;
            const Vec2 fitted = size.x / size.y > want ? Vec2(size.y * want, size.y) : Vec2(size.x, size.x / want);
            lo += (size - fitted) * pivot;
            size = fitted;
        }
    }
    const engine::Color color = DrawColor();
    const AreaMap map{lo, size, uvMin, uvMax};
    if (type_ != ImageType::Filled) {
        EmitArea(batch, frame, map, {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}, texture, color);
        return;
    }
    const float f = fillAmount_;
    if (f <= 0.0f) return;
    switch (fillMethod_) {
        case ImageFill::Horizontal: {
            const float a = fillOrigin_ == 1 ? 1.0f - f : 0.0f;
            EmitArea(batch, frame, map, {Vec2(a, 1), Vec2(a + f, 1), Vec2(a + f, 0), Vec2(a, 0)}, texture, color);
            break;
        }
        case ImageFill::Vertical: {
            const float a = fillOrigin_ == 1 ? 1.0f - f : 0.0f;
            EmitArea(batch, frame, map, {Vec2(0, a + f), Vec2(1, a + f), Vec2(1, a), Vec2(0, a)}, texture, color);
            break;
        }
        case ImageFill::Radial360:
            EmitRadial(batch, frame, lo, size, uvMin, uvMax, texture, color);
            break;
    }
}

// The sweep covers up to four quadrants around the centre. Each quadrant is
// a unit square in its own (u, v) coordinates with the centre at (0, 0), the
// ray where its part of the sweep starts along u and the ray where it ends
// along v; the covered part is the triangle or quad between u and the ray at
// the swept angle.
void Image::EmitRadial(UiBatch& batch, const UiElementFrame& frame, Vec2 lo, Vec2 size, Vec2 uvMin, Vec2 uvMax,
                       const std::string& texture, const engine::Color& color) const {
    // Half-extent directions in clockwise order on screen (y up): down, left, up, right.
    static constexpr Vec2 kDirs[4] = {{0.0f, -0.5f}, {-0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 0.0f}};
    static constexpr int kStart[4] = {0, 3, 2, 1};  // origin bottom, right, top, left
    const int start = kStart[std::clamp(fillOrigin_, 0, 3)];
    const AreaMap map{lo, size, uvMin, uvMax};
    const Vec2 centre(0.5f);
    constexpr float kQuarter = 1.5707963f;
    for (int k = 0; k < 4; ++k) {
        const float part = Clamp01(fillAmount_ * 4.0f - float(k));
        if (part <= 0.0f) break;
        const int ia = fillClockwise_ ? (start + k) % 4 : (start - k + 8) % 4;
        const int ib = fillClockwise_ ? (start + k + 1) % 4 : (start - k + 7) % 4;
        const auto at = [&](float u, float v) { return centre + kDirs[ia] * u + kDirs[ib] * v; };
        const float angle = part * kQuarter;
        std::array<Vec2, 4> st;
        if (angle <= kQuarter * 0.5f) {
            const Vec2 hit = at(1.0f, std::tan(angle));
            st = {at(0, 0), at(1, 0), hit, hit};
        } else {
            st = {at(0, 0), at(1, 0), at(1, 1), at(std::tan(kQuarter - angle), 1.0f)};
        }
        EmitArea(batch, frame, map, st, texture, color);
    }
}

}  // namespace engine
