// Twelve profile flags (128 x 80): simple stripes, crosses and circles in
// colour sets of their own, inside a dark rounded border.
#include <functional>

#include "Glyphs.h"
#include "SpriteSet.h"
#include "Style.h"

namespace sprites {

namespace {

using namespace palette;
// AddFlags registers the same 128 x 80 as plain numbers, so the two must change together.
constexpr float kW = 128.0f, kH = 80.0f;

// Paints the field, then the design clipped to the cloth, then the border.
void Flag(Canvas& c, const char* field,
          const std::function<void(const std::function<void(const Shape&, Color)>&)>& design) {
    // Shrinking by 2.5 also tightens the corners, from a radius of 7 to 4.5, so the border keeps
    // an even width round them.
    const Shape outer = Rect({0, 0}, {kW, kH}, 7), cloth = Grow(outer, -2.5f);
    // Ink fills the whole outline first; what the field leaves uncovered is the border.
    c.Fill(outer, kInk);
    c.Fill(cloth, Hex(field));
    // Clipping here lets designs run past the edge without touching the border. The lambda refers
    // to locals, so a design must use it during the call and not keep it.
    design([&](const Shape& s, Color colour) { c.Fill(Intersect(s, cloth), colour); });
    // A faint sheen over the top 36 pixels, laid last so that it tints the design as well as the
    // field.
    c.Fill(Intersect(cloth, Rect({0, 0}, {kW, kH * 0.45f})), kWhite, 0.12f);
}

// Runs one pixel past both sides, so the cloth's edge alone shapes the ends; Column does the same
// at top and bottom.
Shape Stripe(float y0, float y1) { return Rect({-1, y0}, {kW + 1, y1}); }
Shape Column(float x0, float x1) { return Rect({x0, -1}, {x1, kH + 1}); }

void Flag00(Canvas& c) {
    Flag(c, "#5b2a86", [](auto paint) {
        paint(Stripe(40, 81), Hex("#f2b632"));
        paint(Circle({64, 40}, 17), Hex("#ffffff"));
        // The field colour again, which turns the white disc into a ring 8 wide.
        paint(Circle({64, 40}, 9), Hex("#5b2a86"));
    });
}

void Flag01(Canvas& c) {
    Flag(c, "#138a8a", [](auto paint) {
        paint(Column(43, 85), Hex("#f4efe1"));
        paint(glyph::FiveStar({64, 41}, 15), Hex("#ff7a2f"));
    });
}

void Flag02(Canvas& c) {
    Flag(c, "#a4d63a", [](auto paint) {
        paint(Poly({{kW + 1, -1}, {kW + 1, kH + 1}, {-1, kH + 1}}), Hex("#1c2e5c"));
        // Covers the seam between the two halves; its round ends fall outside the cloth.
        paint(Capsule({-10, kH + 6}, {kW + 10, -6}, 9), Hex("#ffffff"));
    });
}

void Flag03(Canvas& c) {
    Flag(c, "#f28cb1", [](auto paint) {
        paint(Column(34, 50), Hex("#0f5e63"));
        paint(Stripe(32, 48), Hex("#0f5e63"));
    });
}

void Flag04(Canvas& c) {
    Flag(c, "#3a3f47", [](auto paint) {
        paint(Stripe(0, 20), Hex("#ff8c1a"));
        // With the stripe above, this splits the height into four bands of 20, orange and field by
        // turns.
        paint(Stripe(40, 60), Hex("#ff8c1a"));
        paint(Poly({{-1, -1}, {50, 40}, {-1, kH + 1}}), Hex("#f7f7f2"));
    });
}

void Flag05(Canvas& c) {
    Flag(c, "#4b2f7f", [](auto paint) {
        // One union filled once, so the two bars meet as a single shape.
        paint(Union({Capsule({0, 0}, {kW, kH}, 8), Capsule({kW, 0}, {0, kH}, 8)}), Hex("#ffd23f"));
        paint(Circle({64, 40}, 10), Hex("#4b2f7f"));
    });
}

void Flag06(Canvas& c) {
    Flag(c, "#69c3e8", [](auto paint) {
        // Largest first, as each disc covers the middle of the one before: rings 9 and 10 wide
        // remain round a centre of radius 11.
        paint(Circle({64, 40}, 30), Hex("#ff9d2e"));
        paint(Circle({64, 40}, 21), Hex("#ffffff"));
        paint(Circle({64, 40}, 11), Hex("#ff9d2e"));
    });
}

void Flag07(Canvas& c) {
    Flag(c, "#8e959e", [](auto paint) {
        paint(Poly({{-1, -1}, {22, -1}, {70, 40}, {22, kH + 1}, {-1, kH + 1}}), Hex("#c2187a"));
        paint(Poly({{-1, 10}, {38, 40}, {-1, 70}}), Hex("#f6e7f0"));
    });
}

void Flag08(Canvas& c) {
    Flag(c, "#7a4a2a", [](auto paint) {
        paint(Stripe(-1, 40), Hex("#8fe3c0"));
        paint(Rect({-1, -1}, {48, 40}), Hex("#27475f"));
        paint(glyph::FiveStar({23, 20}, 12), Hex("#ffffff"));
    });
}

void Flag09(Canvas& c) {
    Flag(c, "#9b1d64", [](auto paint) {
        paint(Rect({14, 12}, {114, 68}), Hex("#fbf7ee"));
        paint(Poly({{64, 22}, {84, 40}, {64, 58}, {44, 40}}), Hex("#15a3a3"));
    });
}

void Flag10(Canvas& c) {
    Flag(c, "#1d3c78", [](auto paint) {
        // Two opposite quarters are painted and the field shows through as the other two.
        paint(Rect({64, -1}, {kW + 1, 40}), Hex("#e9c46a"));
        paint(Rect({-1, 40}, {64, kH + 1}), Hex("#e9c46a"));
        paint(Circle({64, 40}, 13), Hex("#e76f51"));
    });
}

void Flag11(Canvas& c) {
    Flag(c, "#0e5c55", [](auto paint) {
        paint(Stripe(26, 54), Hex("#f4f1e6"));
        // Eight tiles of 16 span the width, even ones in the upper half of the band and odd ones
        // in the lower; tile 3 covers x 48 to 64, y 40 to 54.
        for (int i = 0; i < 8; ++i)
            paint(Rect({float(i) * 16.0f, i % 2 == 0 ? 26.0f : 40.0f},
                       {float(i) * 16.0f + 16.0f, i % 2 == 0 ? 40.0f : 54.0f}),
                  Hex("#f08a24"));
    });
}

}  // namespace

void AddFlags(SpriteList& out) {
    using Draw = void (*)(Canvas&);
    // The position gives the name, so a new flag goes at the end, or the later ones are renamed.
    static constexpr Draw kFlags[] = {Flag00, Flag01, Flag02, Flag03, Flag04, Flag05,
                                      Flag06, Flag07, Flag08, Flag09, Flag10, Flag11};
    // Two digits by hand: 7 gives Flag07 and 11 gives Flag11. The count must match the table.
    for (int i = 0; i < 12; ++i)
        out.push_back({std::string("Flag") + char('0' + i / 10) + char('0' + i % 10), "flags", 128, 80, kFlags[i]});
}

}  // namespace sprites
