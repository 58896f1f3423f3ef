/*
 * Paints stickers as two layers, a grown ink shape underneath and the fill on top, and works out
 * the scale and offset that Fit applies.
 */
#include "Style.h"

#include <algorithm>

namespace sprites {

Paint Vertical(const Box& box, Color top, Color bottom) {
    return Paint::Linear({box.x0, box.y0}, top, {box.x0, box.y1}, bottom);
}

void Sticker(Canvas& canvas, const Shape& shape, const Paint& fill, float outline) {
    canvas.Fill(Grow(shape, outline), palette::kInk);
    canvas.Fill(shape, fill);
}

void Sticker(Canvas& canvas, const Shape& shape, Color top, Color bottom, float outline) {
    Sticker(canvas, shape, Vertical(shape.Bounds(), top, bottom), outline);
}

Fit::Fit(const Box& design, const Box& target, float margin) {
    // The tighter axis decides: a 200 x 50 design on 128 x 128 with margin 4 gets min(0.6, 2.4) =
    // 0.6.
    scale_ = std::min((target.Width() - 2.0f * margin) / design.Width(),
                      (target.Height() - 2.0f * margin) / design.Height());
    const V centre = target.Centre(), from = design.Centre();
    // The design's centre is scaled before subtracting, since the offset is in canvas pixels.
    offset_ = centre - from * scale_;
}

}  // namespace sprites
