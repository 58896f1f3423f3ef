/*
 * Draws one whole texture as a single quad over the element's rectangle.
 */
#include "engine/ui/RawImage.h"

#include "engine/content/Reflect.h"

namespace engine {

void RawImage::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("texture", texture_);
}

void RawImage::Emit(UiBatch& batch, const UiElementFrame& frame) const {
    const Vec2 lo = frame.rectMin, hi = frame.rectMin + frame.rectSize;
    // Corners run clockwise from the top left; v grows downwards, so the top edge takes 0.
    batch.Quad(frame, {Vec2(lo.x, hi.y), hi, Vec2(hi.x, lo.y), lo}, {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)},
               texture_, DrawColor());
}

}  // namespace engine
