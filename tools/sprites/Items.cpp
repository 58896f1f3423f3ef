// Consumables and resources (named after their inventory types) and the
// upgrade icons (named after the upgrade kinds), all 128 x 128.
#include "Glyphs.h"
#include "SpriteSet.h"
#include "Style.h"

namespace sprites {

namespace {

using namespace palette;
constexpr float kOutline = 4.0f;

// A soft white sheen over the upper part of a shape.
void Sheen(Canvas& c, const Shape& shape, float opacity = 0.35f) {
    // Everything is proportional to the bounds, with the ellipse a little left of the middle. For
    // the grenade body, 68 x 80 from (30, 38), it is centred near (56, 56) with radii of about 22
    // and 13. The intersection keeps it from spilling over a curved edge.
    const Box b = shape.Bounds();
    c.Fill(Intersect(shape, Ellipse({b.Centre().x - b.Width() * 0.12f, b.y0 + b.Height() * 0.22f},
                                    {b.Width() * 0.32f, b.Height() * 0.16f})),
           kWhite, opacity);
}

void Grenade(Canvas& c) {
    const Shape top = glyph::GrenadeTop(), body = glyph::GrenadeBody();
    // The fuse head goes first so that the body covers the lower end of its neck.
    Sticker(c, top, kMidTop, kMidBottom, kOutline);
    Sticker(c, body, kOlive, kOliveDark, kOutline);
    // The grooves are drawn longer than the body and clipped to it, so each one ends exactly on
    // the curved edge.
    for (float y : {62.0f, 80.0f, 98.0f}) c.Fill(Intersect(Capsule({20, y}, {108, y}, 1.6f), body), kInk, 0.6f);
    for (float x : {48.0f, 64.0f, 80.0f}) c.Fill(Intersect(Capsule({x, 36}, {x, 120}, 1.6f), body), kInk, 0.6f);
    Sheen(c, body);
}

void Health(Canvas& c) {
    Sticker(c, Stroke({{44, 40}, {46, 20}, {82, 20}, {84, 40}}, 9), kMidTop, kMidBottom, kOutline);
    const Shape box = Rect({12, 34}, {116, 108}, 14);
    Sticker(c, box, kLightTop, kLightBottom, kOutline);
    // Clipped to the box so the stripe takes on its rounded lower corners.
    c.Fill(Intersect(Rect({12, 94}, {116, 108}), box), kRed);
    // Both bars are centred on (64, 66); move them together to keep the cross even.
    const Shape cross = Union({Rect({40, 56}, {88, 76}, 3), Rect({54, 42}, {74, 90}, 3)});
    Sticker(c, cross, kRed, kRedDark, 2.0f);
    Sheen(c, box, 0.25f);
}

void Note(Canvas& c, V at, float degrees) {
    // Every layer of the note is laid out around the origin and placed with the same position and
    // angle, which keeps border, ring and dots aligned at any tilt.
    const Shape note = Place(Rect({-44, -22}, {44, 22}, 4), at, 1.0f, degrees);
    Sticker(c, note, Hex("#a8e6a1"), Hex("#5cb85c"), 3.0f);
    c.Fill(Place(Band(Rect({-37, -16}, {37, 16}, 3), 2.0f), at, 1.0f, degrees), Hex("#2f7a38"));
    c.Fill(Place(Ring({0, 0}, 12, 3), at, 1.0f, degrees), Hex("#2f7a38"));
    c.Fill(Place(Union({Ring({-30, 0}, 4, 2.5f), Ring({30, 0}, 4, 2.5f)}), at, 1.0f, degrees), Hex("#2f7a38"));
}

void Cash(Canvas& c) {
    // Painted from back to front, each note lower and turned 10 degrees further, so the edges of
    // the earlier ones fan out behind the last.
    Note(c, {58, 54}, -14.0f);
    Note(c, {62, 64}, -4.0f);
    Note(c, {60, 74}, 6.0f);
    for (int i = 0; i < 3; ++i) {
        // The coins stack upwards at y 108, 99 and 90, each one covering part of the coin below.
        const float y = 108.0f - float(i) * 9.0f;
        Sticker(c, Ellipse({96, y}, {22, 9}), kGoldTop, kGoldBottom, 3.0f);
    }
    // The inner face belongs to the top coin, so its y of 90 has to follow the count and spacing
    // used in the loop.
    c.Fill(Ellipse({96, 90}, {13, 4.5f}), kGoldBottom);
}

void ShieldItem(Canvas& c) {
    const Shape shield = glyph::ShieldOutline();
    Sticker(c, shield, kLightTop, kLightBottom, kOutline);
    // Shrinking by 7 leaves a light rim of that width around the blue field.
    const Shape inner = Grow(shield, -7.0f);
    c.Fill(inner, Vertical(inner.Bounds(), kBlue, kBlueDark));
    Sticker(c, glyph::FiveStar({64, 64}, 24), kLightTop, kLightBottom, 2.5f);
    Sheen(c, inner, 0.25f);
}

void Damage(Canvas& c) {
    const Shape burst = Star({64, 64}, 10, 58, 32, -90);
    Sticker(c, burst, kOrange, kRed, kOutline);
    // Ten points stand 36 degrees apart, so starting at -72 instead of -90 turns this star by half
    // a step and aims its points at the notches of the outer one.
    c.Fill(Star({64, 64}, 10, 34, 18, -72), Hex("#ffe27a"));
}

void ClipSize(Canvas& c) {
    for (int i = 0; i < 3; ++i) {
        const float x = 40.0f + float(i) * 17.0f;
        // The cartridges reach down to y 44 and the magazine, painted after them, starts at 38, so
        // their flanges are hidden and they seem to sit inside it.
        Sticker(c, glyph::Bullet(x, 8, x + 14, 44), kGoldTop, kGoldBottom, 3.0f);
        c.Fill(glyph::BulletTip(x, 8, x + 14, 44), Hex("#d9824a"));
    }
    Path mag;
    mag.Move(32, 38).Line(96, 38).Quad(100, 76, 110, 106).Line(46, 112).Quad(38, 76, 32, 38);
    Sticker(c, mag.Fill(), kDarkTop, kDarkBottom, kOutline);
    c.Fill(Band(mag.Fill(), 5.0f), kMidTop, 0.6f);
    Sticker(c, Rect({40, 104}, {116, 120}, 4), kMidTop, kMidBottom, 3.0f);
}

// Cartridges flying right with speed lines behind them.
void FireRate(Canvas& c) {
    for (int i = 0; i < 3; ++i) {
        const float y = 26.0f + float(i) * 38.0f, x = 66.0f + float(i % 2) * 14.0f;
        // Two lines trail each cartridge, 6 pixels above and below its axis; the lower one starts
        // 10 pixels later and is shorter.
        for (int k = 0; k < 2; ++k) {
            const float ly = y + (k == 0 ? -6.0f : 6.0f);
            Sticker(c, Capsule({x - 58.0f + float(k) * 10.0f, ly}, {x - 36.0f, ly}, 2.5f), kLightTop, kLightBottom,
                    2.0f);
        }
        // The cartridge is built upright with its base on the origin, so a turn of 90 degrees
        // points it right and the offset places the base. For x 66 the base is at 36 and the tip
        // at 86.
        const Shape bullet = Place(glyph::Bullet(-14, -50, 14, 0), {x - 30.0f, y}, 1.0f, 90.0f);
        Sticker(c, bullet, kGoldTop, kGoldBottom, 3.0f);
        // Needs the same box, offset and angle as the cartridge above, or the copper slides off
        // its nose.
        c.Fill(Place(glyph::BulletTip(-14, -50, 14, 0), {x - 30.0f, y}, 1.0f, 90.0f), Hex("#d9824a"));
    }
}

void Range(Canvas& c) {
    const V t{84, 64};
    Sticker(c, Circle(t, 38), kLightTop, kLightBottom, kOutline);
    c.Fill(Ring(t, 26, 8), kRed);
    c.Fill(Circle(t, 10), kRed);
    const Shape arrow = Union({Capsule({8, 64}, {76, 64}, 4), Poly({{66, 50}, {90, 64}, {66, 78}}),
                               Poly({{6, 52}, {20, 52}, {28, 64}, {20, 76}, {6, 76}, {14, 64}})});
    Sticker(c, arrow, kGoldTop, kGoldBottom, 3.0f);
}

void Accuracy(Canvas& c) {
    Sticker(c, Ring({64, 64}, 40, 8), kRed, kRedDark, 3.0f);
    // The ticks run from 18 to 52 pixels off the centre and so cross the ring at 40; they are
    // painted second to lie on top of it.
    Sticker(c, glyph::Reticle({64, 64}, 18, 34, 10), kLightTop, kLightBottom, 3.0f);
}

void Power(Canvas& c) {
    const Shape bolt = Poly({{74, 6}, {26, 72}, {58, 72}, {46, 122}, {102, 50}, {68, 50}, {86, 6}});
    Sticker(c, bolt, Hex("#fff27a"), kOrangeDark, kOutline);
}

void Time(Canvas& c) {
    // The crown and side button go first; the face covers the ends that reach into it.
    Sticker(c, Union({Rect({54, 8}, {74, 22}, 3), Rect({60, 18}, {68, 30}), Capsule({92, 28}, {100, 20}, 5)}), kMidTop,
            kMidBottom, kOutline);
    const Shape face = Circle({64, 72}, 46);
    Sticker(c, face, kLightTop, kLightBottom, kOutline);
    c.Fill(Ring({64, 72}, 38, 3), kMidBottom);
    std::vector<V> wedge{{64, 72}};
    // The loop includes both ends: 21 points in steps of 6 degrees, from -90 (twelve o'clock) to
    // 30 (four o'clock). With the centre as first point they form a pie slice whose far edge lies
    // close to the red hand.
    for (int i = 0; i <= 20; ++i) wedge.push_back(Polar({64, 72}, 36, -90.0f + 120.0f * float(i) / 20.0f));
    c.Fill(Polygon(wedge), kBlue, 0.45f);
    c.Fill(Capsule({64, 72}, {64, 40}, 3.5f), kInk);
    c.Fill(Capsule({64, 72}, {86, 84}, 3.5f), kRed);
    c.Fill(Circle({64, 72}, 6), kInk);
}

}  // namespace

void AddItems(SpriteList& out) {
    using Draw = void (*)(Canvas&);
    // No size is stored here because every entry is added as 128 x 128; a drawing of another size
    // needs a wider entry.
    static constexpr std::pair<const char*, Draw> kItems[] = {
        {"Grenade", Grenade}, {"Health", Health}, {"Cash", Cash}, {"Shield", ShieldItem}};
    for (const auto& [name, draw] : kItems) out.push_back({name, "items", 128, 128, draw});
    static constexpr std::pair<const char*, Draw> kUpgrades[] = {
        {"UpgradeDamage", Damage}, {"UpgradeClipSize", ClipSize}, {"UpgradeFireRate", FireRate},
        {"UpgradeRange", Range},   {"UpgradeAccuracy", Accuracy}, {"UpgradePower", Power},
        {"UpgradeTime", Time}};
    for (const auto& [name, draw] : kUpgrades) out.push_back({name, "upgrades", 128, 128, draw});
}

}  // namespace sprites
