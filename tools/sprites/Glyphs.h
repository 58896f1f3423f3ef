#pragma once
// Pictures several sprite sets share, as shapes in the pixel space of a
// 128 x 128 icon (Place them to use them elsewhere).
#include "Geometry.h"

namespace sprites::glyph {

// An upright cartridge, tip at the top, inside (x0, y0) - (x1, y1).
Shape Bullet(float x0, float y0, float x1, float y1);
// The copper tip of the same cartridge.
Shape BulletTip(float x0, float y0, float x1, float y1);
// A hand grenade: body and fuse head.
Shape GrenadeBody();
Shape GrenadeTop();
// A heater shield's outline.
Shape ShieldOutline();
// A crosshair of four ticks around (c) with a centre dot.
Shape Reticle(V c, float gap, float length, float width);
// A five-pointed star.
Shape FiveStar(V c, float radius);

}  // namespace sprites::glyph
