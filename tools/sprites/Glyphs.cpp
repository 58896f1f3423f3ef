/*
 * Builds bare shapes that carry no colour, so callers choose the paint, outline and placement
 * themselves. BulletTip cuts its piece out of Bullet, so both need the same box for the tip to
 * land on its cartridge.
 */
#include "Glyphs.h"

namespace sprites::glyph {

Shape Bullet(float x0, float y0, float x1, float y1) {
    const float w = x1 - x0, h = y1 - y0, cx = (x0 + x1) * 0.5f;
    Path p;
    p.Move(x0, y1)
        .Line(x0, y0 + h * 0.45f)
        .Cubic(x0, y0 + h * 0.2f, cx - w * 0.2f, y0, cx, y0)
        .Cubic(cx + w * 0.2f, y0, x1, y0 + h * 0.2f, x1, y0 + h * 0.45f)
        .Line(x1, y1);
    // The base flange sticks out 8% of the width on both sides, so the shape is wider than x0 to
    // x1: a 28 wide cartridge gains 2.24 pixels left and right.
    return Union({p.Fill(), Rect({x0 - w * 0.08f, y1 - h * 0.08f}, {x1 + w * 0.08f, y1}, 1.0f)});
}

Shape BulletTip(float x0, float y0, float x1, float y1) {
    // The cut at 42% of the height lies above the 45% line where the straight sides begin, so the
    // tip has only curved flanks.
    return Intersect(Bullet(x0, y0, x1, y1), Rect({x0 - 1.0f, y0 - 1.0f}, {x1 + 1.0f, y0 + (y1 - y0) * 0.42f}));
}

Shape GrenadeBody() { return Ellipse({64, 78}, {34, 40}); }

Shape GrenadeTop() {
    return Union(
        {Rect({50, 26}, {78, 44}, 4), Stroke({{74, 30}, {92, 36}, {100, 52}, {98, 72}}, 8), Ring({40, 30}, 10, 5)});
}

Shape ShieldOutline() {
    Path p;
    p.Move(20, 22).Quad(64, 30, 108, 22).Line(108, 62).Cubic(108, 90, 84, 108, 64, 120).Cubic(44, 108, 20, 90, 20, 62);
    return p.Fill();
}

Shape Reticle(V c, float gap, float length, float width) {
    const float r = width * 0.5f;
    return Union({Capsule({c.x, c.y - gap - length}, {c.x, c.y - gap}, r),
                  Capsule({c.x, c.y + gap}, {c.x, c.y + gap + length}, r),
                  Capsule({c.x - gap - length, c.y}, {c.x - gap, c.y}, r),
                  Capsule({c.x + gap, c.y}, {c.x + gap + length, c.y}, r), Circle(c, width * 0.7f)});
}

Shape FiveStar(V c, float radius) { return Star(c, 5, radius, radius * 0.45f); }

}  // namespace sprites::glyph
