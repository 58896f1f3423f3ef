#pragma once
// The look every sprite shares: light fills inside a dark outline, so a
// picture reads on dark and light backgrounds alike and takes a tint well.
#include "Canvas.h"

namespace sprites {

namespace palette {
inline const Color kInk = Hex("#1a1f26");  // outlines and detail lines
inline const Color kWhite = Hex("#ffffff");
inline const Color kLightTop = Hex("#ffffff");  // the main fill, top to bottom
inline const Color kLightBottom = Hex("#cfd6de");
inline const Color kMidTop = Hex("#a9b3be");  // grips, magazines, second parts
inline const Color kMidBottom = Hex("#7f8b98");
inline const Color kDarkTop = Hex("#5f6a77");
inline const Color kDarkBottom = Hex("#3e4751");
inline const Color kWoodTop = Hex("#e8b47a");
inline const Color kWoodBottom = Hex("#b77a40");
inline const Color kGoldTop = Hex("#ffe27a");
inline const Color kGoldBottom = Hex("#e39a1c");
inline const Color kRed = Hex("#e8473c");
inline const Color kRedDark = Hex("#b3261e");
inline const Color kGreen = Hex("#7be08a");
inline const Color kGreenDark = Hex("#23913c");
inline const Color kBlue = Hex("#3d8fe0");
inline const Color kBlueDark = Hex("#1f5fae");
inline const Color kCyan = Hex("#7cf3ff");
inline const Color kCyanDark = Hex("#1aa9d1");
inline const Color kOrange = Hex("#ffb347");
inline const Color kOrangeDark = Hex("#e0701a");
inline const Color kOlive = Hex("#8fa04f");
inline const Color kOliveDark = Hex("#5a6a2c");
// The see-through disc behind HUD glyphs.
inline const Color kGlass = Hex("#151a21a0");
}  // namespace palette

// A vertical blend across the box, `top` at its top edge.
Paint Vertical(const Box& box, Color top, Color bottom);

// Fills the shape with `fill` inside an outline `outline` pixels wide.
void Sticker(Canvas& canvas, const Shape& shape, const Paint& fill, float outline);
// A sticker filled with a vertical blend over the shape's own bounds.
void Sticker(Canvas& canvas, const Shape& shape, Color top, Color bottom, float outline);

// Maps a box in design units onto the canvas, centred, as large as fits
// inside `margin` pixels; distances scale with it.
class Fit {
public:
    Fit(const Box& design, const Box& target, float margin);
    [[nodiscard]] Shape operator()(const Shape& shape) const { return Place(shape, offset_, scale_); }
    [[nodiscard]] float Scale() const { return scale_; }

private:
    V offset_;
    float scale_;
};

}  // namespace sprites
