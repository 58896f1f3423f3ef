// Menu frames (white so a screen can tint them) and menu icons.
#include <cmath>

#include "Glyphs.h"
#include "SpriteSet.h"
#include "Style.h"

namespace sprites {

namespace {

using namespace palette;
// Sticker adds this outside the shape, so artwork has to stop at least four pixels short of the
// canvas edge to keep its whole outline.
constexpr float kOutline = 4.0f;
constexpr V kCentre{64, 64};

// --- Frames ----------------------------------------------------------------

// A raised surface: outline, a darker lip along the bottom, a light face.
void Raised(Canvas& c, const Shape& outer, float lip) {
    c.Fill(outer, kInk);
    // Shrinking by 3 leaves a 3 pixel ink border showing all round.
    const Shape inner = Grow(outer, -3.0f);
    c.Fill(inner, Hex("#aeb8c3"));
    // Overlapping the shape with a copy of itself moved up by the lip trims only the bottom. For
    // the 96 high button, inner spans y 3 to 93 and the copy -4 to 86, so the face ends at 86 and
    // the grey strip from 86 to 93 stays visible as the lip.
    const Shape face = Intersect(inner, Place(inner, {0, -lip}));
    c.Fill(face, Vertical(face.Bounds(), kWhite, Hex("#dde3ea")));
    const Box b = face.Bounds();
    // The gloss is sized from the face and not the outer shape, so it follows a change of lip. On
    // the button the face is 83 high, which puts the gloss from y 7 to about 25.
    c.Fill(Intersect(face, Rect({b.x0 + 10, b.y0 + 4}, {b.x1 - 10, b.y0 + 4 + b.Height() * 0.22f}, 8)), kWhite, 0.7f);
}

void Panel(Canvas& c) {
    const Shape outer = Rect({0, 0}, {256, 256}, 28);
    c.Fill(outer, kInk);
    const Shape face = Grow(outer, -3.0f);
    c.Fill(face, Vertical(face.Bounds(), kWhite, Hex("#dfe5ec")));
    c.Fill(Band(Grow(outer, -10.0f), 2.0f), Hex("#c3ccd6"));
}

void ButtonFrame(Canvas& c) { Raised(c, Rect({0, 0}, {256, 96}, 26), 7.0f); }

void Tab(Canvas& c) {
    // The second rectangle has no corner radius and covers the lower half, which squares off the
    // bottom corners and leaves the top ones round.
    const Shape outer = Union({Rect({0, 0}, {192, 72}, 20), Rect({0, 36}, {192, 72})});
    c.Fill(outer, kInk);
    const Shape face = Intersect(Grow(outer, -3.0f), Rect({0, 0}, {192, 69}));
    c.Fill(face, Vertical(face.Bounds(), kWhite, Hex("#d5dce4")));
}

void Card(Canvas& c) {
    const Shape outer = Rect({0, 0}, {192, 256}, 20);
    c.Fill(outer, kInk);
    const Shape face = Grow(outer, -3.0f);
    c.Fill(face, Vertical(face.Bounds(), kWhite, Hex("#e2e7ed")));
    c.Fill(Band(Grow(outer, -9.0f), 2.0f), Hex("#c9d1da"));
    // The footer is cut with the card's own outline shrunk by 11, so it keeps the rounded lower
    // corners and runs from y 196 to 245.
    c.Fill(Intersect(Grow(outer, -11.0f), Rect({0, 196}, {192, 256})), Hex("#c9d1da"), 0.6f);
}

// --- Icons -----------------------------------------------------------------

void Lock(Canvas& c) {
    // With y pointing down, 180 to 360 degrees is the upper half of the circle, the bow of the
    // shackle.
    Sticker(c, Arc({64, 56}, 28, 180, 360, 12), kMidTop, kMidBottom, kOutline);
    // The legs continue the arc: x 36 and 92 are 64 minus and plus its radius of 28, and their
    // radius of 6 is half its thickness. The body, painted next, hides their lower ends.
    Sticker(c, Union({Capsule({36, 56}, {36, 66}, 6), Capsule({92, 56}, {92, 66}, 6)}), kMidTop, kMidBottom, kOutline);
    const Shape body = Rect({22, 60}, {106, 118}, 12);
    Sticker(c, body, kGoldTop, kGoldBottom, kOutline);
    c.Fill(Union({Circle({64, 82}, 9), Poly({{58, 84}, {70, 84}, {73, 104}, {55, 104}})}), kInk);
    c.Fill(Intersect(body, Rect({22, 60}, {106, 70})), kWhite, 0.3f);
}

void StarIcon(Canvas& c) {
    // The star is enlarged after it is built, which takes its points from 54 to about 57 pixels
    // before Sticker adds the outline.
    const Shape star = Grow(Star(kCentre + V{0, 4}, 5, 54, 24), 3.0f);
    Sticker(c, star, kGoldTop, kGoldBottom, kOutline);
    c.Fill(Star(kCentre + V{-4, 0}, 5, 26, 12), kWhite, 0.35f);
}

void Coin(Canvas& c) {
    const Shape coin = Circle(kCentre, 56);
    Sticker(c, coin, kGoldTop, kGoldBottom, kOutline);
    c.Fill(Ring(kCentre, 44, 4), Hex("#c97d10"));
    Sticker(c, glyph::FiveStar(kCentre + V{0, 3}, 26), Hex("#fff1b0"), kGoldTop, 2.0f);
}

void Check(Canvas& c) { Sticker(c, Stroke({{22, 66}, {50, 94}, {106, 34}}, 22), kGreen, kGreenDark, kOutline); }

void Close(Canvas& c) {
    Sticker(c, Circle(kCentre, 56), kRed, kRedDark, kOutline);
    Sticker(c, Union({Capsule({42, 42}, {86, 86}, 8), Capsule({86, 42}, {42, 86}, 8)}), kWhite, kLightBottom, 2.0f);
}

// Shaft and head overlap between x 60 and 70, and the union is made before growing, so the outline
// runs round one arrow without a seam.
Shape RightArrow() { return Grow(Union({Rect({18, 50}, {70, 78}, 3), Poly({{60, 22}, {108, 64}, {60, 106}})}), 3.0f); }

void ArrowRight(Canvas& c) { Sticker(c, RightArrow(), kLightTop, kLightBottom, kOutline); }
// Mirrors the shape about the middle of the canvas before it is painted: x 18 lands on 110 and 108
// on 20.
void ArrowLeft(Canvas& c) { Sticker(c, MirrorX(RightArrow(), 64), kLightTop, kLightBottom, kOutline); }

void Play(Canvas& c) { Sticker(c, Grow(Poly({{38, 24}, {104, 64}, {38, 104}}), 6.0f), kGreen, kGreenDark, kOutline); }

void Settings(Canvas& c) {
    std::vector<Shape> parts{Circle(kCentre, 40)};
    // A tooth is built above the origin, turned there and then moved to the centre; eight steps of
    // 45 degrees close the circle. Its inner end, 30 from the centre, lies inside the disc of
    // radius 40, so no gap shows at the root.
    for (int i = 0; i < 8; ++i) parts.push_back(Place(Rect({-10, -56}, {10, -30}, 3), kCentre, 1.0f, float(i) * 45.0f));
    // The hole is cut after the union so that it goes through everything. Sticker's outline grows
    // into it as well, leaving about 12 of its 16 pixel radius clear.
    const Shape gear = Subtract(Union(std::move(parts)), Circle(kCentre, 16));
    Sticker(c, gear, kLightTop, kMidBottom, kOutline);
    c.Fill(Ring(kCentre, 28, 3), kMidBottom, 0.6f);
}

Shape Speaker() { return Grow(Poly({{18, 48}, {40, 48}, {66, 24}, {66, 104}, {40, 80}, {18, 80}}), 2.0f); }

void SoundOn(Canvas& c) {
    // Both waves are centred on the front edge of the cone at x 66 and open to the right, where
    // the angle is zero.
    Sticker(c, Union({Speaker(), Arc({66, 64}, 20, -45, 45, 8), Arc({66, 64}, 38, -50, 50, 8)}), kLightTop,
            kLightBottom, kOutline);
}

void SoundOff(Canvas& c) {
    Sticker(c, Speaker(), kLightTop, kLightBottom, kOutline);
    // Painted after the speaker because the two outlines overlap slightly: the cross begins at x
    // 70 with its outline, while the cone ends at 72.
    Sticker(c, Union({Capsule({80, 48}, {110, 80}, 6), Capsule({110, 48}, {80, 80}, 6)}), kRed, kRedDark, kOutline);
}

void Music(Canvas& c) {
    // The second head and stem are the first ones moved by (56, -12), and the slanted beam joins
    // the stem tops. Move a head and its stem together or they come apart.
    const Shape note = Union({Place(Ellipse({0, 0}, {16, 11}), {36, 98}, 1.0f, -20.0f),
                              Place(Ellipse({0, 0}, {16, 11}), {92, 86}, 1.0f, -20.0f), Rect({45, 30}, {55, 96}),
                              Rect({101, 18}, {111, 84}), Poly({{45, 26}, {111, 12}, {111, 32}, {45, 46}})});
    Sticker(c, note, kLightTop, kLightBottom, kOutline);
}

void Trophy(Canvas& c) {
    // The handles are the left and right halves of two circles. They go first so that the cup
    // covers their open ends.
    Sticker(c, Union({Arc({30, 44}, 14, 90, 270, 7), Arc({98, 44}, 14, -90, 90, 7)}), kGoldTop, kGoldBottom, kOutline);
    Path cup;
    cup.Move(28, 20).Line(100, 20).Line(98, 50).Cubic(96, 74, 80, 84, 64, 84).Cubic(48, 84, 32, 74, 30, 50);
    // Cup, stem and the two base plates overlap by a few pixels, so the union gets a single
    // outline instead of one per part.
    const Shape body =
        Union({cup.Fill(), Rect({56, 80}, {72, 100}), Rect({38, 98}, {90, 110}, 3), Rect({30, 108}, {98, 120}, 3)});
    Sticker(c, body, kGoldTop, kGoldBottom, kOutline);
    c.Fill(glyph::FiveStar({64, 48}, 16), Hex("#fff1b0"));
    // Clipped to the cup alone, since the highlight belongs on the bowl and not on the stem or
    // base.
    c.Fill(Intersect(cup.Fill(), Rect({34, 24}, {44, 64}, 4)), kWhite, 0.45f);
}

void Gift(Canvas& c) {
    // The layers run from back to front: bow, box, lid, ribbon, then the knot, which covers the
    // place where the two loops meet.
    const Shape bow = Union({Place(Ellipse({0, 0}, {20, 11}), {44, 28}, 1.0f, 25.0f),
                             Place(Ellipse({0, 0}, {20, 11}), {84, 28}, 1.0f, -25.0f)});
    Sticker(c, bow, kGoldTop, kGoldBottom, kOutline);
    const Shape box = Rect({20, 58}, {108, 118}, 6), lid = Rect({12, 40}, {116, 62}, 6);
    Sticker(c, box, kBlue, kBlueDark, kOutline);
    Sticker(c, lid, Hex("#6fb0f0"), kBlue, kOutline);
    // One blend spans lid and box so the ribbon looks continuous. The box given to Vertical may
    // have no width, because only its left edge, top and bottom are read.
    c.Fill(Intersect(Union({box, lid}), Rect({55, 40}, {73, 118})), Vertical({0, 40, 0, 118}, kGoldTop, kGoldBottom));
    c.Fill(
        Intersect(Union({box, lid}), Union({Capsule({55, 40}, {55, 118}, 1.2f), Capsule({73, 40}, {73, 118}, 1.2f)})),
        kInk, 0.6f);
    Sticker(c, Circle({64, 36}, 9), kGoldTop, kGoldBottom, 3.0f);
}

// A treasure chest (160 x 128).
void Chest(Canvas& c) {
    Path lid;
    lid.Move(10, 62).Line(10, 44).Cubic(10, 16, 40, 10, 80, 10).Cubic(120, 10, 150, 16, 150, 44).Line(150, 62);
    // The body starts at y 58 and the lid ends at 62; painting the lid second hides the overlap.
    const Shape top = lid.Fill(), body = Rect({10, 58}, {150, 118}, 6);
    Sticker(c, body, kWoodTop, kWoodBottom, kOutline);
    Sticker(c, top, Hex("#f0c48e"), kWoodTop, kOutline);
    // This union is never painted itself: it clips the straps, planks and seam so that they follow
    // the curved lid.
    const Shape all = Union({top, body});
    for (float x : {34.0f, 126.0f})
        c.Fill(Intersect(all, Rect({x - 7, 0}, {x + 7, 128})), Vertical({0, 10, 0, 118}, kGoldTop, kGoldBottom));
    c.Fill(Intersect(all, Capsule({10, 60}, {150, 60}, 3)), kInk);
    for (float y : {34.0f, 88.0f}) c.Fill(Intersect(all, Capsule({10, y}, {150, y}, 1.2f)), kInk, 0.5f);
    Sticker(c, Rect({66, 52}, {94, 80}, 4), kGoldTop, kGoldBottom, 3.0f);
    c.Fill(Union({Circle({80, 62}, 4), Rect({78, 62}, {82, 72})}), kInk);
}

// The daily spin's wheel: eight segments under a rim of lamps (256 x 256).
void SpinWheel(Canvas& c) {
    const V centre{128, 128};
    c.Fill(Circle(centre, 126), kInk);
    c.Fill(Circle(centre, 123), Vertical({0, 0, 256, 256}, kGoldTop, kGoldBottom));
    // One colour per wedge; the loop below counts to eight on its own, so the two have to change
    // together.
    static const char* kColours[] = {"#e8473c", "#ffb347", "#ffe27a", "#4cc864",
                                     "#3fd0d8", "#3d8fe0", "#8c5ae0", "#e85aa8"};
    for (int i = 0; i < 8; ++i) {
        Path wedge;
        // Wedge i is centred on -90 + 45 * i degrees. Wedge 0 runs from -112.5 to -67.5, straight
        // up, and the colours follow clockwise, with wedge 2 pointing right.
        wedge.Move(centre.x, centre.y).ArcTo(centre, 106, -112.5f + float(i) * 45.0f, -67.5f + float(i) * 45.0f);
        c.Fill(wedge.Fill(), Paint::Radial(centre, 106, Mix(Hex(kColours[i]), kWhite, 0.25f), Hex(kColours[i])));
    }
    // A separate pass after all wedges, since a later wedge would otherwise paint over half of the
    // line beside it.
    for (int i = 0; i < 8; ++i) c.Fill(Capsule(centre, Polar(centre, 106, -112.5f + float(i) * 45.0f), 1.5f), kWhite);
    c.Fill(Ring(centre, 107, 3), kInk);
    for (int i = 0; i < 16; ++i) {
        const V at = Polar(centre, 115, float(i) * 22.5f);
        c.Fill(Circle(at, 4.5f), kInk);
        // Even lamps sit on multiples of 45 degrees, the middle of a wedge, and are white; odd
        // ones sit on the dividing lines.
        c.Fill(Circle(at, 3.2f), i % 2 == 0 ? kWhite : Hex("#fff1b0"));
    }
    // The hub goes on last to cover the point where wedges and lines meet.
    Sticker(c, Circle(centre, 22), kGoldTop, kGoldBottom, 3.0f);
    c.Fill(Circle(centre + V{-5, -6}, 7), kWhite, 0.5f);
}

// Points down at the wheel (64 x 96).
void SpinPointer(Canvas& c) {
    Path pin;
    // The end angle is 360 + 23, so the arc sweeps 226 degrees over the top rather than back
    // underneath. It starts near (8, 40) and ends near (56, 40), where the straight sides meet it.
    pin.Move(32, 90).Line(8, 40).ArcTo({32, 30}, 26, 157, 383).Line(56, 40);
    Sticker(c, Grow(pin.Fill(), -1.0f), kRed, kRedDark, kOutline);
    Sticker(c, Circle({32, 30}, 8), kWhite, kLightBottom, 2.0f);
}

void Video(Canvas& c) {
    const Shape screen = Rect({10, 26}, {118, 102}, 16);
    Sticker(c, screen, kOrange, kOrangeDark, kOutline);
    Sticker(c, Grow(Poly({{52, 44}, {84, 64}, {52, 84}}), 3.0f), kWhite, kLightBottom, 2.5f);
    // The badge hangs over the screen's corner and just fits: 104 + 20 + 3 for the outline is 127
    // of 128 pixels.
    Sticker(c, glyph::FiveStar({104, 30}, 20), kGoldTop, kGoldBottom, 3.0f);
}

// The game modes: a flag planted on its pole.
void GameMode(Canvas& c) {
    Sticker(c, Rect({26, 14}, {36, 118}, 4), kMidTop, kMidBottom, kOutline);
    Path flag;
    flag.Move(36, 18).Cubic(60, 8, 78, 30, 110, 20).Line(104, 52).Cubic(76, 62, 58, 40, 36, 52);
    // The flag starts at x 36, the pole's right edge, so its outline falls on the pole and has to
    // be painted after it.
    Sticker(c, flag.Fill(), kRed, kRedDark, kOutline);
    Sticker(c, Rect({14, 110}, {50, 120}, 4), kMidTop, kMidBottom, kOutline);
}

// The statistics: a bar chart on its baseline.
void Statistics(Canvas& c) {
    // All three bars end at y 110, two pixels below the top of the baseline, which is painted last
    // and covers their feet. The gaps of 10 leave 2 pixels clear between neighbouring outlines.
    Sticker(c, Rect({18, 70}, {42, 110}, 4), kBlue, kBlueDark, kOutline);
    Sticker(c, Rect({52, 46}, {76, 110}, 4), kGreen, kGreenDark, kOutline);
    Sticker(c, Rect({86, 20}, {110, 110}, 4), kGoldTop, kGoldBottom, kOutline);
    Sticker(c, Rect({10, 108}, {118, 118}, 4), kLightTop, kLightBottom, kOutline);
}

}  // namespace

// Appends to the caller's list, frames before icons, and leaves what is already in it alone.
void AddInterface(SpriteList& out) {
    using Draw = void (*)(Canvas&);
    // The drawing functions use fixed coordinates, so width and height have to match the canvas
    // each one was laid out for; changing the numbers here does not rescale the picture.
    struct Entry {
        const char* name;
        int width, height;
        Draw draw;
    };
    static constexpr Entry kFrames[] = {
        {"Panel", 256, 256, Panel}, {"Button", 256, 96, ButtonFrame}, {"Tab", 192, 72, Tab}, {"Card", 192, 256, Card},
    };
    for (const Entry& e : kFrames) out.push_back({e.name, "frames", e.width, e.height, e.draw});
    static constexpr Entry kIcons[] = {
        {"Lock", 128, 128, Lock},
        {"Star", 128, 128, StarIcon},
        {"Coin", 128, 128, Coin},
        {"Check", 128, 128, Check},
        {"Close", 128, 128, Close},
        {"ArrowLeft", 128, 128, ArrowLeft},
        {"ArrowRight", 128, 128, ArrowRight},
        {"Play", 128, 128, Play},
        {"Settings", 128, 128, Settings},
        {"SoundOn", 128, 128, SoundOn},
        {"SoundOff", 128, 128, SoundOff},
        {"Music", 128, 128, Music},
        {"Trophy", 128, 128, Trophy},
        {"Gift", 128, 128, Gift},
        {"Chest", 160, 128, Chest},
        {"SpinWheel", 256, 256, SpinWheel},
        {"SpinPointer", 64, 96, SpinPointer},
        {"Video", 128, 128, Video},
        {"GameMode", 128, 128, GameMode},
        {"Statistics", 128, 128, Statistics},
    };
    for (const Entry& e : kIcons) out.push_back({e.name, "icons", e.width, e.height, e.draw});
}

}  // namespace sprites
