// Weapon icons: side views, muzzle to the right, drawn in design units (about
// a pixel each for a 256 x 128 icon) and fitted to the canvas. A weapon is a
// stack of silhouettes; each is a light sticker with darker parts and detail
// lines inside it.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "SpriteSet.h"
#include "Style.h"

namespace sprites {

namespace {

// A colour pair for a vertical gradient. Draw stretches it over the height of the shape it fills,
// so a small part and a tall one each run from `top` to `bottom`.
struct Tone {
    Color top, bottom;
};
const Tone kLight{palette::kLightTop, palette::kLightBottom};
const Tone kMid{palette::kMidTop, palette::kMidBottom};
const Tone kDark{palette::kDarkTop, palette::kDarkBottom};
const Tone kWood{palette::kWoodTop, palette::kWoodBottom};
const Tone kGlow{palette::kCyan, palette::kCyanDark};
const Tone kOrange{palette::kOrange, palette::kOrangeDark};
const Tone kOlive{palette::kOlive, palette::kOliveDark};

// One coloured area in design units. It may overhang the silhouette, because Draw intersects it
// before filling; it cannot add to the outline, so there must be body underneath for it to show.
struct Part {
    Shape shape;
    Tone tone;
};

// One layer of a weapon. `body`, `holes` and `extras` decide the outline, while `parts` and then
// `lines` are painted on top of it in the order they were pushed. The silhouette itself has a
// single tone, so the order of shapes in `body` does not matter, but a later part covers an
// earlier one.
struct Gun {
    std::vector<Shape> body;    // unioned into the silhouette
    std::vector<Shape> holes;   // then cut out of it
    std::vector<Shape> extras;  // then added (triggers inside their guards)
    Tone tone = kLight;
    std::vector<Part> parts;   // coloured areas, kept inside the silhouette
    std::vector<Shape> lines;  // detail lines, kept inside the silhouette

    // Cuts the united holes from the united body, then adds the extras. A hole therefore cuts
    // through any body shape it touches, even one pushed after it, and a trigger has to go in
    // `extras` or the guard's hole would erase it. With no holes the subtraction is skipped. The
    // result is computed afresh on each call and the Gun is left unchanged.
    [[nodiscard]] Shape Silhouette() const {
        std::vector<Shape> all = extras;
        all.push_back(holes.empty() ? Union(body) : Subtract(Union(body), Union(holes)));
        return Union(std::move(all));
    }

    // Returns a shifted copy with the tone unchanged. A new shape list in Gun must be added here
    // too, or its shapes would stay behind when the rest moves.
    [[nodiscard]] Gun Moved(V by) const {
        Gun g = *this;
        // The lists are taken by pointer so that the loop changes the copy `g` itself; naming the
        // vectors directly would fill the braces with further copies.
        for (auto* list : {&g.body, &g.holes, &g.extras, &g.lines})
            for (Shape& shape : *list) shape = Place(shape, by);
        // Parts need their own loop because the shape is wrapped together with a tone.
        for (Part& part : g.parts) part.shape = Place(part.shape, by);
        return g;
    }
};
// Silhouettes from back to front.
using Art = std::vector<Gun>;

// Builders in design units.
Shape R(float x0, float y0, float x1, float y1, float radius = 0.0f) { return Rect({x0, y0}, {x1, y1}, radius); }
Shape L(const std::vector<V>& points, float width = 1.6f) { return Stroke(points, width); }

// Factor from degrees to radians, since std::sin and std::cos take radians while the builders take
// degrees.
constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

// A grip from its top edge, leaning back by `degrees`.
Shape Grip(V back, V front, float length, float degrees, float round = 3.0f) {
    // Unit vector along the grip. y grows downwards and the muzzle is to the right, so the
    // negative sine carries the bottom end backwards: 14 degrees gives about (-0.24, 0.97). A
    // negative angle leans the grip forward, as SMG does with -6 for its front grip.
    const V down{-std::sin(degrees * kRadians), std::cos(degrees * kRadians)};
    // Drawn inset by `round`, then grown back out with rounded corners.
    const V b = back + V{round, 0.0f}, f = front - V{round, 0.0f};
    // Growing restores the inset at the sides and the bottom: length 74 with round 3 draws 71 and
    // grows back to 74. The top edge is not inset, so it ends up `round` above the given line,
    // inside the frame. The top must be wider than twice `round`, or the two sides would cross.
    return Grow(Poly({b, f, f + down * (length - round), b + down * (length - round)}), round);
}

// A magazine hanging from its top edge, leaning forward by `degrees` and bent
// forward by `bend` at the bottom.
Shape Magazine(V back, V front, float length, float degrees, float bend = 0.0f) {
    // Same as in Grip but with a positive sine, so the bottom end moves towards the muzzle.
    const V down{std::sin(degrees * kRadians), std::cos(degrees * kRadians)};
    const V shift{bend, 0.0f};
    // The back edge is 2 longer than the front, which slopes the floor. For M64C's front corner
    // (156, 50) with length 48, 14 degrees and bend 12, the bottom lands near x = 156 + 11.6 + 12
    // = 179.6 and y = 50 + 46.6 = 96.6.
    const V fb = front + down * length + shift, bb = back + down * (length + 2.0f) + shift;
    // Control points halfway down the unbent edges. They leave out `shift`, so the bend gathers
    // towards the bottom as a curve; with bend 0 they lie on the edges and the sides come out
    // straight.
    const V fm = front + down * (length * 0.5f), bm = back + down * (length * 0.5f);
    Path p;
    p.Move(back.x, back.y)
        .Line(front.x, front.y)
        .Quad(fm.x, fm.y, fb.x, fb.y)
        .Line(bb.x, bb.y)
        .Quad(bm.x, bm.y, back.x, back.y);
    // Rounds the corners, but with no inset beforehand the magazine ends up 1.5 larger on each
    // side: one given as 22 wide is drawn about 25 wide.
    return Grow(p.Fill(), 1.5f);
}

// The two outlines stay separate because they go to different lists of a Gun: `outer` to the body,
// `hole` to the holes.
struct Guard {
    Shape outer, hole;
};
// A trigger guard hanging below y0, rounder at the front.
Guard TriggerGuard(float x0, float y0, float x1, float y1, float thickness = 4.0f) {
    // The front curve is sized from the height, not the width. Keep x1 - 0.8 * h greater than x0 +
    // thickness, or the bottom edge of the hole would double back on itself.
    const float h = y1 - y0;
    Path outer;
    // Starts 4 above y0 so that it overlaps the frame and merges without a seam. The front runs
    // straight down for 30 percent of the height, then curves under: for Revolver's 50, 52, 92, 80
    // it is straight to y = 60.4 and meets the bottom at x = 69.6.
    outer.Move(x0, y0 - 4.0f).Line(x1, y0 - 4.0f).Line(x1, y0 + h * 0.3f).Quad(x1, y1, x1 - h * 0.8f, y1).Line(x0, y1);
    const float t = thickness;
    Path hole;
    // Follows the outer curve with the walls and floor moved in by `t`. Its top is at y0, not 4
    // above it, so the cut stops at the underside of the frame.
    hole.Move(x0 + t, y0)
        .Line(x1 - t, y0)
        .Line(x1 - t, y0 + h * 0.3f)
        .Quad(x1 - t, y1 - t, x1 - h * 0.8f, y1 - t)
        .Line(x0 + t, y1 - t);
    return {outer.Fill(), hole.Fill()};
}
// A trigger hanging from (x, y), its tip curled forward.
Shape Trigger(float x, float y, float length) {
    // The two sides are curves that meet at the tip, 0.45 of the length ahead of x. The flat top
    // is 3.5 wide and sits exactly at y, where the guard's hole begins, so the trigger touches the
    // frame.
    Path p;
    p.Move(x - 1.5f, y)
        .Line(x + 2.0f, y)
        .Quad(x + 1.0f, y + length * 0.7f, x + length * 0.45f, y + length)
        .Quad(x - 3.0f, y + length * 0.75f, x - 1.5f, y);
    return p.Fill();
}
// Adds a complete guard by feeding the three outline lists. y0 should be the underside of the
// frame, as both the hole and the trigger start there.
void AddGuard(Gun& g, float x0, float y0, float x1, float y1) {
    const Guard guard = TriggerGuard(x0, y0, x1, y1);
    g.body.push_back(guard.outer);
    g.holes.push_back(guard.hole);
    // The trigger hangs 35 percent of the way along and takes 62 percent of the height. For
    // Revolver that is x = 64.7 and length 17.4, so the tip ends near y = 69.4, above the hole's
    // floor at 76. With a wall of 4, the height must stay above about 10.5 for the tip to clear
    // the floor; the shallowest guard here is 12.
    g.extras.push_back(Trigger(x0 + (x1 - x0) * 0.35f, y0, (y1 - y0) * 0.62f));
}

// Evenly spaced short lines from a to b, `count` of them, each along `step`.
void Ridges(Gun& g, V a, V b, V step, int count, float width = 1.6f) {
    // The first line starts at `a` and the last at `b`, both included, so six lines from 158 to
    // 196 are 7.6 apart. A count of 1 puts its line at the midpoint, which also avoids dividing by
    // zero, and a count of 0 adds nothing.
    for (int i = 0; i < count; ++i) {
        const float t = count > 1 ? float(i) / float(count - 1) : 0.5f;
        const V p = a + (b - a) * t;
        g.lines.push_back(L({p, p + step}, width));
    }
}

// A telescopic sight lying on y = axis from x0 to x1, with its two mounts.
void Scope(Gun& g, float x0, float x1, float axis, float radius) {
    // Lengths along the sight are fractions of `len` and heights are multiples of `radius`, so it
    // can be stretched without retuning. Sniper's call gives len 90 and bell 9.6.
    const float bell = radius * 1.6f, len = x1 - x0;
    // The plain tube. It runs on past the start of both flared ends so that the pieces merge: in
    // Sniper it spans 88.8 to 150, while the front flare starts at 146.4 and the rear one ends at
    // 92.4.
    g.body.push_back(R(x0 + len * 0.12f, axis - radius, x1 - len * 0.2f, axis + radius, radius * 0.4f));
    g.body.push_back(Poly({{x1 - len * 0.24f, axis - radius},
                           {x1 - len * 0.06f, axis - bell},
                           {x1, axis - bell},
                           {x1, axis + bell},
                           {x1 - len * 0.06f, axis + bell},
                           {x1 - len * 0.24f, axis + radius}}));
    // The rear flare, kept to 85 percent of the front one's height so the two ends can be told
    // apart.
    g.body.push_back(Poly({{x0, axis - bell * 0.85f},
                           {x0 + len * 0.06f, axis - bell * 0.85f},
                           {x0 + len * 0.16f, axis - radius},
                           {x0 + len * 0.16f, axis + radius},
                           {x0 + len * 0.06f, axis + bell * 0.85f},
                           {x0, axis + bell * 0.85f}}));
    const float turret = x0 + len * 0.45f;
    // The turret rises to 1.9 radii above the axis. Its lower end is at the axis itself, buried in
    // the tube, so its rounded bottom corners do not show.
    g.body.push_back(R(turret - radius * 0.8f, axis - radius * 1.9f, turret + radius * 0.8f, axis, 1.5f));
    // The mounts start inside the tube and reach 2.2 radii below the axis, which is what joins the
    // sight to the gun. In AMRifle they end at 14 + 15.4 = 29.4, inside the receiver whose top is
    // at 26.
    for (float at : {x0 + len * 0.28f, x0 + len * 0.66f})
        g.body.push_back(R(at - radius * 0.7f, axis, at + radius * 0.7f, axis + radius * 2.2f, 1.0f));
    // The glass runs 1 past the front edge and is clipped there by Draw, so its colour goes right
    // up to the outline with no light sliver left in front.
    g.parts.push_back({R(x1 - 3.0f, axis - bell + 2.0f, x1 + 1.0f, axis + bell - 2.0f), kGlow});
    // These two lines mark where the flared ends meet the tube, since the union leaves no visible
    // joint.
    g.lines.push_back(L({{x0 + len * 0.16f, axis - radius}, {x0 + len * 0.16f, axis + radius}}));
    g.lines.push_back(L({{x1 - len * 0.24f, axis - radius}, {x1 - len * 0.24f, axis + radius}}));
}

// A red-dot sight with its base on y = base.
void RedDot(Gun& g, float x0, float x1, float base) {
    // Height follows from the width: QK's 84 to 116 gives 17.6, so from a base of 26 the rear
    // corner is at 8.4 and the front one 2 higher, at 6.4.
    const float h = (x1 - x0) * 0.55f;
    g.body.push_back(Poly({{x0, base}, {x0 + 3.0f, base - h}, {x1 - 2.0f, base - h - 2.0f}, {x1, base}}));
    // Insets of 5 at the sides, 3 at the top and 4 at the base leave a frame around the glass. The
    // height must exceed 7, meaning a width of about 13 or more, for any glass to remain.
    g.parts.push_back({R(x0 + 5.0f, base - h + 3.0f, x1 - 5.0f, base - 4.0f, 1.5f), kGlow});
}

// A top rail's teeth from x0 to x1 on y = top.
void RailTeeth(Gun& g, float x0, float x1, float top) {
    // About one tooth per 6 units, rounded down, and at least two so that both ends are marked.
    // SCrifle's rail from 66 to 208 gets 142 / 6 = 23 teeth, spread from 68 to 206. They are ink
    // lines inside the body and do not notch the outline.
    const int count = std::max(2, int((x1 - x0) / 6.0f));
    Ridges(g, {x0 + 2.0f, top}, {x1 - 2.0f, top}, {0.0f, 4.0f}, count, 2.0f);
}

// --- Pistols ---------------------------------------------------------------

struct PistolSpec {
    // The defaults describe the plain pistol, so a variant sets just what differs. `slide` and
    // `height` size the upper part, and the grip and guard hang from its lower edge.
    float slide = 150.0f, height = 30.0f;
    float gripAngle = 14.0f, gripLength = 74.0f;
    // How far the magazine sticks out along the grip's lean; zero means that none is drawn.
    float magazineOut = 0.0f;  // magazine below the grip
    bool hammer = false, compensator = false, optic = false, light = false;
    Tone slideTone = kLight, gripTone = kDark;
};

// Builds a pistol from its spec. Positions are measured from x0 at the rear, `top`, `bottom` or
// the front end xf, so a longer slide moves the muzzle and leaves the grip and guard in place,
// while a greater height pushes them down.
Gun Pistol(const PistolSpec& s) {
    Gun g;
    // With the defaults the slide spans 30 to 180 across and 10 to 40 down.
    const float x0 = 30.0f, top = 10.0f, bottom = top + s.height, xf = x0 + s.slide;
    g.tone = s.slideTone;
    g.body.push_back(Poly({{x0 + 2.0f, top},
                           {xf - 5.0f, top},
                           {xf, top + 5.0f},
                           {xf, bottom},
                           {x0 - 4.0f, bottom},
                           {x0 - 2.0f, top + 5.0f}}));
    // The front sight is tied to xf and travels with the slide length, while the rear one below is
    // tied to x0. Both sink 1 into the slide so that they merge with it.
    g.body.push_back(R(xf - 15.0f, top - 5.0f, xf - 8.0f, top + 1.0f, 1.0f));
    g.body.push_back(R(x0 + 3.0f, top - 5.0f, x0 + 15.0f, top + 1.0f, 1.0f));
    // The frame under the slide. It overlaps the slide by 1 and its lower edge, bottom + 10, is
    // the line the trigger guard hangs from.
    g.body.push_back(R(x0 + 40.0f, bottom - 1.0f, xf - 6.0f, bottom + 10.0f, 2.0f));
    // The front top corner is 8 lower than the back one, so the grip's top slants and, with both
    // sides equally long, its bottom does too.
    const Shape grip = Grip({x0 - 2.0f, bottom - 2.0f}, {x0 + 42.0f, bottom + 6.0f}, s.gripLength, s.gripAngle);
    g.body.push_back(grip);
    g.body.push_back(
        Grow(Poly({{x0 - 8.0f, bottom - 1.0f}, {x0 + 6.0f, bottom - 3.0f}, {x0 + 8.0f, bottom + 8.0f}}), 2.0f));
    AddGuard(g, x0 + 40.0f, bottom + 10.0f, x0 + 86.0f, bottom + 36.0f);
    if (s.hammer)
        g.body.push_back(
            Poly({{x0 - 12.0f, top + 1.0f}, {x0, top + 4.0f}, {x0, top + 14.0f}, {x0 - 7.0f, top + 13.0f}}));
    if (s.compensator) {
        // Overlaps the slide's end by 2 and extends the pistol 24 beyond xf. Without a compensator
        // a short barrel stub takes its place.
        g.body.push_back(R(xf - 2.0f, top + 2.0f, xf + 24.0f, bottom, 3.0f));
        Ridges(g, {xf + 6.0f, top + 2.0f}, {xf + 16.0f, top + 2.0f}, {0.0f, 9.0f}, 3, 2.4f);
    } else {
        g.body.push_back(R(xf - 2.0f, top + 9.0f, xf + 4.0f, top + 19.0f, 1.5f));
    }
    if (s.optic) RedDot(g, x0 + 50.0f, x0 + 80.0f, top + 1.0f);
    if (s.light) {
        // Its top is 2 inside the frame's lower edge, which keeps it attached. It ends at x0 + 134
        // whatever the slide length, so on Pistol3's slide of 128 it projects 6 past the muzzle.
        g.body.push_back(R(x0 + 92.0f, bottom + 8.0f, x0 + 134.0f, bottom + 22.0f, 4.0f));
        g.parts.push_back({R(x0 + 130.0f, bottom + 10.0f, x0 + 135.0f, bottom + 20.0f), kGlow});
    }
    // Repeats the lean used inside Grip, because the magazine needs the grip's lower corners and
    // Grip returns just the finished shape. The two formulas have to stay in step.
    const float a = s.gripAngle * kRadians;
    const V down{-std::sin(a), std::cos(a)};
    // The grip's lower back and front corners, from the same top corners passed to Grip above.
    // With the defaults they are near (10, 110) and (54, 118).
    const V gb = V{x0 - 2.0f, bottom - 2.0f} + down * s.gripLength,
            gf = V{x0 + 42.0f, bottom + 6.0f} + down * s.gripLength;
    // The magazine starts 2 above the grip's end so that they overlap. It is inset by 5 and grown
    // by 2, leaving it about 3 narrower than the grip on each side.
    if (s.magazineOut > 0.0f) {
        const Shape mag =
            Grow(Poly({gb + V{5.0f, -2.0f}, gf + V{-5.0f, -2.0f}, gf + down * s.magazineOut + V{-5.0f, 0.0f},
                       gb + down * s.magazineOut + V{5.0f, 0.0f}}),
                 2.0f);
        // Needed in both lists: the body entry extends the outline below the grip, and the part
        // colours it. As a part alone it would be clipped away.
        g.body.push_back(mag);
        g.parts.push_back({mag, kMid});
    }
    // A smaller grip with the same lean, shrunk by another 2, so a rim of the slide's tone stays
    // visible around the panel. It comes after the magazine and would cover it where they overlap.
    g.parts.push_back(
        {Grow(Grip({x0 + 2.0f, bottom + 6.0f}, {x0 + 38.0f, bottom + 10.0f}, s.gripLength - 14.0f, s.gripAngle), -2.0f),
         s.gripTone});
    g.parts.push_back({R(x0 + 74.0f, top + 5.0f, x0 + 102.0f, top + 13.0f, 1.5f), kDark});
    // The seam between slide and frame, which the union has removed from the outline.
    g.lines.push_back(L({{x0 - 6.0f, bottom}, {xf, bottom}}, 1.8f));
    // Rear serrations, leaning back by 1. They start 6 below the top and are height - 11 long, so
    // they stop 5 above the seam at any slide height.
    Ridges(g, {x0 + 8.0f, top + 6.0f}, {x0 + 28.0f, top + 6.0f}, {-1.0f, s.height - 11.0f}, 5);
    return g;
}

// Unlike Pistol this uses fixed coordinates, so moving one piece means moving its neighbours by
// hand. Shapes overlap where they join, as the barrel does by starting at 100 inside the frame
// that ends at 104.
Art Revolver() {
    Gun g;
    // Frame and cylinder.
    g.body.push_back(Poly({{22, 8}, {60, 6}, {104, 8}, {104, 50}, {96, 56}, {40, 56}, {24, 40}}));
    g.body.push_back(R(56, 4, 104, 50, 7));
    // Barrel with a top rib and an under-lug.
    g.body.push_back(R(100, 8, 218, 26, 2));
    g.body.push_back(R(100, 22, 190, 36, 4));
    g.body.push_back(Poly({{206, 8}, {210, 1}, {216, 1}, {218, 8}}));
    // Hammer spur and grip.
    Path hammer;
    hammer.Move(36, 22).Line(30, 8).Quad(20, 0, 8, 1).Quad(18, 8, 22, 22);
    g.body.push_back(hammer.Fill());
    Path grip;
    // The grip outline, grown by 2 when added to the body. The wooden panel further down is a
    // separate, hand-drawn inset of this curve and has to be edited along with it.
    grip.Move(24, 34).Line(52, 50).Cubic(46, 74, 40, 100, 44, 116).Line(14, 120).Cubic(6, 96, 10, 62, 24, 34);
    g.body.push_back(Grow(grip.Fill(), 2.0f));
    AddGuard(g, 50, 52, 92, 80);
    Path panel;
    panel.Move(28, 44).Line(46, 54).Cubic(41, 76, 36, 98, 39, 112).Line(19, 114).Cubic(13, 94, 16, 66, 28, 44);
    g.parts.push_back({panel.Fill(), kWood});
    // Cylinder flutes and the barrel's edge.
    for (float y : {16.0f, 27.0f, 38.0f}) g.lines.push_back(L({{62, y}, {98, y}}, 2.2f));
    // Separates the barrel from the lug beneath it; the two overlap from y = 22 to 26 and would
    // otherwise read as one block.
    g.lines.push_back(L({{104, 22}, {218, 22}}, 1.4f));
    g.lines.push_back(L({{56, 6}, {56, 50}}, 1.4f));
    g.lines.push_back(L({{104, 6}, {104, 50}}, 1.4f));
    return {g};
}

Art Pulser() {
    Gun g;
    g.body.push_back(R(24, 10, 168, 48, 17));
    g.body.push_back(R(150, 16, 200, 42, 11));
    g.body.push_back(Poly({{60, 10}, {72, -2}, {120, -2}, {132, 10}}));
    g.body.push_back(Grip({22, 40}, {64, 44}, 74, 16, 6));
    AddGuard(g, 62, 46, 104, 70);
    g.parts.push_back({R(40, 22, 146, 30, 4), kGlow});
    // Three rings across the front section. They run from y = 14 to 44 while that section spans 16
    // to 42, so clipping makes them reach exactly from edge to edge.
    for (float x : {164.0f, 176.0f, 188.0f}) g.parts.push_back({R(x, 14, x + 6, 44, 3), kGlow});
    // Reaches x = 205 but the body ends at 200, so the outline cuts it off and the glow sits flush
    // with the muzzle.
    g.parts.push_back({Circle({199, 29}, 6), kGlow});
    g.parts.push_back({Grow(Grip({28, 54}, {58, 56}, 58, 16, 6), -2.0f), kDark});
    g.lines.push_back(L({{74, 1}, {118, 1}}, 1.4f));
    return {g};
}

// Two pistols, one held behind the other.
Art Thumper() {
    PistolSpec s;
    s.slide = 140.0f;
    s.hammer = true;
    // Moved up and to the left, so the rear pistol's slide shows above and behind the front one.
    Gun back = Pistol(s).Moved({-26.0f, -22.0f});
    // The tone is set on the layer after building, which recolours the silhouette without touching
    // its parts. The darker tone sets it apart from the front pistol.
    back.tone = kMid;
    // Draw goes through the vector from first to last, so the rear pistol must come first.
    return {back, Pistol(s)};
}

// --- Blades ----------------------------------------------------------------

Art Knife() {
    Gun g;
    Path blade;
    blade.Move(92, 38).Line(190, 38).Quad(214, 40, 240, 54).Quad(210, 70, 150, 70).Quad(112, 70, 92, 66);
    g.body.push_back(blade.Fill());
    g.body.push_back(R(84, 24, 96, 80, 4));
    Path handle;
    handle.Move(8, 42)
        .Line(86, 40)
        .Line(86, 66)
        .Cubic(76, 64, 72, 72, 62, 70)
        .Cubic(54, 64, 48, 72, 38, 70)
        .Cubic(30, 64, 24, 72, 14, 68)
        .Line(8, 64);
    g.body.push_back(Grow(handle.Fill(), 2.0f));
    g.body.push_back(Circle({8, 54}, 12));
    Path fuller;
    fuller.Move(102, 46).Line(186, 46).Quad(200, 48, 208, 52).Quad(190, 54, 102, 53);
    g.parts.push_back({fuller.Fill(), kMid});
    // The body uses this outline grown by 2 and the part shrinks it by 1, which leaves a light rim
    // about 3 wide around the dark handle.
    g.parts.push_back({Grow(handle.Fill(), -1.0f), kDark});
    // Six notches in a row from x = 104 to 158. Their bases lie at y = 37, 1 above the blade's
    // edge at 38, so clipping leaves no light gap along the edge. They are painted parts and do
    // not change the outline.
    for (int i = 0; i < 6; ++i) {
        const float x = 104.0f + float(i) * 9.0f;
        g.parts.push_back({Poly({{x, 37}, {x + 9, 37}, {x + 4.5f, 42}}), kMid});
    }
    for (float x : {30.0f, 50.0f, 70.0f}) g.lines.push_back(L({{x, 44}, {x, 64}}, 1.4f));
    return {g};
}

Art Bat() {
    Gun g;
    Path bat;
    // Drawn along the top, round the end and back along the bottom. The arc has its centre at
    // (226, 50) and radius 18, so it starts at (226, 32) and ends at (226, 68), meeting the lines
    // on both sides.
    bat.Move(14, 47)
        .Line(92, 47)
        .Cubic(130, 46, 150, 34, 196, 32)
        .Line(226, 32)
        .ArcTo({226, 50}, 18, -90, 90)
        .Line(196, 68)
        .Cubic(150, 66, 130, 54, 92, 53)
        .Line(14, 53);
    g.body.push_back(bat.Fill());
    g.body.push_back(Ellipse({12, 50}, {6, 11}));
    g.tone = kWood;
    g.parts.push_back({R(16, 44, 78, 56), kDark});
    Ridges(g, {24, 45}, {72, 45}, {-4, 10}, 6, 1.4f);
    g.lines.push_back(L({{150, 40}, {220, 38}}, 2.0f));
    return {g};
}

Art ChainSaw() {
    Gun g;
    // Guide bar with its chain's teeth.
    g.body.push_back(R(98, 44, 250, 74, 15));
    // Twelve teeth on each side, 11 apart, covering x = 108 to 238. Their bases sit 1 inside the
    // bar's edges at 44 and 74, so they fuse with it and turn the outline into a saw edge.
    for (int i = 0; i < 12; ++i) {
        const float x = 108.0f + float(i) * 11.0f;
        g.extras.push_back(Poly({{x, 45}, {x + 4, 38}, {x + 9, 45}}));
        g.extras.push_back(Poly({{x, 73}, {x + 4, 80}, {x + 9, 73}}));
    }
    // Engine, top handle and rear handle.
    g.body.push_back(R(26, 24, 116, 86, 12));
    g.body.push_back(Stroke({{34, 26}, {48, 4}, {104, 4}, {112, 24}}, 9));
    g.body.push_back(Stroke({{30, 40}, {6, 44}, {4, 70}, {28, 76}}, 9));
    g.holes.push_back(R(44, 12, 100, 22, 3));
    // The order of these parts matters: the dark panel goes over the orange engine, and the bar's
    // strip comes last, so it runs over the engine from x = 98 to 116.
    g.parts.push_back({R(26, 24, 116, 86, 12), kOrange});
    g.parts.push_back({R(40, 36, 84, 66, 6), kDark});
    g.parts.push_back({R(98, 50, 250, 68, 9), kMid});
    Ridges(g, {46, 40}, {78, 40}, {0, 22}, 5, 2.0f);
    g.lines.push_back(L({{104, 44}, {236, 44}}, 1.4f));
    g.lines.push_back(L({{104, 74}, {236, 74}}, 1.4f));
    return {g};
}

// --- Shotguns --------------------------------------------------------------

// A shoulder stock from the receiver's rear edge (x, top .. bottom) to the butt at x = 0.
Shape ShoulderStock(float x, float top, float bottom, float drop, float buttHeight) {
    // The comb falls from the receiver to the heel; the belly runs from the wrist down to the toe.
    const float heel = top + drop, toe = heel + buttHeight;
    // For Shotgun's 72, 32, 54, 10, 36 the heel is at y = 42 and the toe at 78, with the butt's
    // corners rounded at x = 0. The belly's control points are 30 from each end, which gives the
    // wrist its slope.
    Path p;
    p.Move(x, top)
        .Line(6, heel)
        .Quad(0, heel, 0, heel + 5)
        .Line(0, toe - 3)
        .Quad(0, toe, 6, toe)
        .Cubic(30, toe - 8, x - 30, bottom + 4, x, bottom);
    return p.Fill();
}

Art Shotgun() {
    Gun g;
    g.body.push_back(ShoulderStock(72, 32, 54, 10, 36));
    g.body.push_back(R(70, 28, 124, 54, 4));
    g.body.push_back(R(118, 30, 250, 39, 2));
    g.body.push_back(R(118, 40, 238, 48, 3));
    g.body.push_back(R(150, 37, 204, 56, 6));
    g.body.push_back(Circle({246, 28}, 3));
    AddGuard(g, 78, 54, 112, 72);
    // The wood uses its own numbers, slightly taller at the butt than the body's stock, and relies
    // on Draw to trim it to the outline.
    g.parts.push_back({ShoulderStock(68, 34, 52, 6, 40), kWood});
    g.parts.push_back({R(150, 37, 204, 56, 6), kWood});
    g.parts.push_back({R(8, 40, 6, 80), kDark});
    Ridges(g, {158, 41}, {196, 41}, {0, 11}, 6, 2.0f);
    g.parts.push_back({R(86, 33, 110, 40, 2), kDark});
    g.lines.push_back(L({{118, 39.5f}, {238, 39.5f}}, 1.2f));
    return {g};
}

Art Shotgun2() {
    Gun g;
    Path stock;
    stock.Move(76, 32).Line(4, 40).Line(0, 44).Line(0, 78).Line(8, 78).Cubic(40, 66, 60, 58, 76, 54);
    g.body.push_back(stock.Fill());
    g.body.push_back(R(72, 28, 112, 54, 6));
    g.body.push_back(R(106, 28, 250, 36, 2));
    g.body.push_back(R(106, 36, 250, 44, 2));
    g.body.push_back(R(112, 40, 188, 52, 5));
    g.body.push_back(Grow(Poly({{84, 28}, {94, 22}, {104, 28}}), 1.5f));
    AddGuard(g, 76, 54, 108, 70);
    g.parts.push_back({stock.Fill(), kWood});
    g.parts.push_back({R(112, 40, 188, 52, 5), kWood});
    g.parts.push_back({R(72, 28, 112, 54, 6), kMid});
    // The two barrels share the edge y = 36 and the union fuses them, so this line is what shows
    // that there are two.
    g.lines.push_back(L({{106, 36}, {250, 36}}, 1.6f));
    g.lines.push_back(L({{124, 46}, {176, 46}}, 1.4f));
    return {g};
}

Art Slugger() {
    Gun g;
    Path stock;
    stock.Move(66, 30).Line(10, 30).Line(0, 34).Line(0, 74).Line(12, 74).Line(30, 56).Line(66, 54);
    g.body.push_back(stock.Fill());
    // Opens the stock. The part that colours the stock further down uses the full outline and
    // needs no hole of its own, since it is clipped to the silhouette.
    g.holes.push_back(R(18, 38, 56, 46, 4));
    g.body.push_back(R(64, 26, 136, 54, 4));
    g.body.push_back(R(130, 28, 206, 50, 5));
    g.body.push_back(R(200, 32, 250, 42, 2));
    g.body.push_back(R(240, 29, 252, 45, 2));
    g.body.push_back(Grip({74, 52}, {94, 52}, 40, 16));
    g.body.push_back(Magazine({110, 52}, {132, 52}, 34, 4));
    AddGuard(g, 92, 52, 112, 68);
    g.parts.push_back({stock.Fill(), kMid});
    // Repeats the body's magazine exactly, so the colour fills it to the outline. A change to one
    // call has to be made in the other; the same goes for the grips, stocks and magazines of the
    // rifles below.
    g.parts.push_back({Magazine({110, 52}, {132, 52}, 34, 4), kDark});
    g.parts.push_back({Grip({74, 52}, {94, 52}, 40, 16), kDark});
    RailTeeth(g, 66, 134, 26);
    Ridges(g, {140, 34}, {196, 34}, {0, 10}, 6, 2.2f);
    return {g};
}

Art Blaster() {
    Gun g;
    g.body.push_back(R(40, 24, 104, 52, 5));
    g.body.push_back(Grip({36, 48}, {58, 50}, 52, 20));
    g.body.push_back(R(98, 26, 214, 38, 2));
    g.body.push_back(R(98, 40, 190, 48, 3));
    g.body.push_back(R(124, 36, 176, 56, 6));
    g.body.push_back(Poly({{210, 22}, {230, 16}, {234, 16}, {234, 50}, {230, 50}, {210, 44}}));
    AddGuard(g, 56, 52, 88, 70);
    g.parts.push_back({R(124, 36, 176, 56, 6), kDark});
    g.parts.push_back({Grip({36, 48}, {58, 50}, 52, 20), kDark});
    Ridges(g, {132, 40}, {168, 40}, {0, 11}, 5, 2.0f);
    // Five holes along the barrel's centre line, y = 32, drawn as dark parts, so nothing behind
    // the weapon shows through them.
    for (float x : {108.0f, 128.0f, 148.0f, 168.0f, 188.0f}) g.parts.push_back({Circle({x, 32}, 2.6f), kDark});
    return {g};
}

// --- Rifles ----------------------------------------------------------------

Art SMG() {
    Gun g;
    // A wire stock: one bent stroke with both ends at x = 62, inside the receiver that starts at
    // 60. The space it encloses is simply never filled, so no hole is needed.
    g.body.push_back(Stroke({{62, 34}, {4, 32}, {2, 62}, {62, 50}}, 6));
    g.body.push_back(R(60, 26, 168, 50, 5));
    g.body.push_back(R(160, 32, 200, 42, 2));
    g.body.push_back(R(192, 30, 210, 44, 3));
    g.body.push_back(Grip({80, 48}, {100, 48}, 46, 12));
    g.body.push_back(Magazine({126, 48}, {142, 48}, 54, 0));
    g.body.push_back(Grip({164, 48}, {178, 48}, 28, -6));
    AddGuard(g, 98, 48, 124, 66);
    g.parts.push_back({Magazine({126, 48}, {142, 48}, 54, 0), kMid});
    g.parts.push_back({Grip({80, 48}, {100, 48}, 46, 12), kDark});
    g.parts.push_back({Grip({164, 48}, {178, 48}, 28, -6), kDark});
    g.parts.push_back({R(108, 30, 132, 37, 2), kDark});
    RailTeeth(g, 64, 150, 26);
    return {g};
}

Art SMG3() {
    Gun g;
    g.body.push_back(R(30, 32, 62, 46, 3));
    g.body.push_back(R(6, 28, 16, 62, 3));
    g.body.push_back(R(10, 30, 40, 38, 2));
    g.body.push_back(R(56, 24, 140, 50, 8));
    g.body.push_back(R(136, 28, 236, 46, 8));
    g.body.push_back(Grip({70, 48}, {94, 48}, 44, 10));
    g.body.push_back(Magazine({74, 90}, {90, 90}, 22, 10));
    AddGuard(g, 92, 48, 120, 66);
    g.parts.push_back({R(140, 28, 236, 46, 8), kDark});
    g.parts.push_back({Grip({70, 48}, {94, 48}, 44, 10), kMid});
    g.parts.push_back({Magazine({74, 90}, {90, 90}, 22, 10), kDark});
    for (float x : {160.0f, 186.0f, 212.0f}) g.lines.push_back(L({{x, 29}, {x, 45}}, 1.6f));
    g.parts.push_back({R(96, 30, 120, 37, 2), kDark});
    return {g};
}

Art PDR() {
    Gun g;
    Path body;
    body.Move(0, 40)
        .Line(20, 24)
        .Line(150, 24)
        .Line(176, 34)
        .Line(176, 54)
        .Line(148, 58)
        .Line(126, 58)
        .Line(118, 54)
        .Line(66, 56)
        .Line(60, 80)
        .Line(20, 80)
        .Line(0, 72);
    g.body.push_back(body.Fill());
    g.body.push_back(R(170, 36, 214, 46, 2));
    g.body.push_back(R(206, 33, 220, 49, 3));
    g.body.push_back(Stroke({{40, 24}, {50, 8}, {118, 8}, {128, 24}}, 8));
    g.holes.push_back(R(54, 14, 114, 22, 3));
    g.body.push_back(Grip({92, 54}, {112, 54}, 40, 6));
    // The magazine sits behind the grip. Its top is at y = 78, 2 inside the body's lower edge at
    // 80, so the pieces join.
    g.body.push_back(Magazine({30, 78}, {52, 78}, 16, 0));
    AddGuard(g, 108, 54, 136, 72);
    g.parts.push_back({R(0, 64, 56, 80), kDark});
    g.parts.push_back({Grip({92, 54}, {112, 54}, 40, 6), kDark});
    g.parts.push_back({Magazine({30, 78}, {52, 78}, 16, 0), kMid});
    g.parts.push_back({R(56, 14, 112, 16), kGlow});
    g.lines.push_back(L({{20, 40}, {150, 40}}, 1.4f));
    Ridges(g, {140, 30}, {166, 30}, {0, 20}, 4, 2.0f);
    return {g};
}

Art SCrifle() {
    Gun g;
    Path stock;
    stock.Move(66, 28).Line(20, 30).Line(6, 26).Line(0, 28).Line(0, 72).Line(10, 72).Line(22, 50).Line(66, 48);
    g.body.push_back(stock.Fill());
    g.holes.push_back(Poly({{30, 36}, {56, 34}, {56, 42}, {34, 44}}));
    g.body.push_back(R(64, 22, 150, 48, 3));
    g.body.push_back(R(146, 22, 210, 44, 3));
    g.body.push_back(R(206, 30, 240, 38, 2));
    g.body.push_back(R(234, 27, 250, 41, 2));
    g.body.push_back(Grip({78, 46}, {98, 46}, 44, 14));
    g.body.push_back(Magazine({112, 46}, {134, 46}, 44, 4, 3));
    g.body.push_back(R(72, 14, 82, 22, 2));
    g.body.push_back(R(196, 14, 204, 22, 2));
    AddGuard(g, 96, 46, 114, 62);
    g.parts.push_back({stock.Fill(), kMid});
    g.parts.push_back({Magazine({112, 46}, {134, 46}, 44, 4, 3), kDark});
    g.parts.push_back({Grip({78, 46}, {98, 46}, 44, 14), kDark});
    // One run of teeth across the receiver and the front section, which works because both have
    // their top at y = 22.
    RailTeeth(g, 66, 208, 22);
    for (float x : {160.0f, 176.0f, 192.0f}) g.parts.push_back({R(x, 32, x + 10, 38, 2), kDark});
    return {g};
}

Art M64C() {
    Gun g;
    Path stock;
    stock.Move(64, 32).Line(6, 40).Line(0, 44).Line(0, 72).Line(8, 74).Line(64, 52);
    g.body.push_back(stock.Fill());
    g.body.push_back(R(60, 28, 142, 52, 3));
    g.body.push_back(R(62, 24, 136, 32, 4));
    g.body.push_back(R(140, 38, 196, 52, 4));
    g.body.push_back(R(140, 28, 190, 36, 3));
    g.body.push_back(R(138, 36, 244, 42, 1));
    g.body.push_back(R(186, 27, 196, 44, 2));
    g.body.push_back(Poly({{212, 36}, {214, 24}, {222, 24}, {224, 36}}));
    g.body.push_back(Poly({{236, 33}, {250, 34}, {250, 44}, {236, 45}}));
    g.body.push_back(R(140, 22, 150, 28, 1));
    g.body.push_back(Grip({94, 50}, {110, 50}, 40, 16));
    g.body.push_back(Magazine({134, 50}, {156, 50}, 48, 14, 12));
    AddGuard(g, 108, 52, 134, 66);
    g.parts.push_back({stock.Fill(), kWood});
    g.parts.push_back({R(140, 38, 196, 52, 4), kWood});
    // Stops at 186, short of the body's 190, where the band from 186 to 196 begins, so the band
    // keeps the light tone.
    g.parts.push_back({R(140, 28, 186, 36, 3), kWood});
    g.parts.push_back({Grip({94, 50}, {110, 50}, 40, 16), kWood});
    g.parts.push_back({Magazine({134, 50}, {156, 50}, 48, 14, 12), kMid});
    g.lines.push_back(L({{62, 34}, {136, 34}}, 1.4f));
    Ridges(g, {148, 41}, {186, 41}, {0, 8}, 4, 1.6f);
    return {g};
}

Art QK() {
    Gun g;
    g.body.push_back(R(40, 30, 64, 38, 2));
    g.body.push_back(Poly({{4, 26}, {40, 28}, {40, 52}, {16, 66}, {4, 66}}));
    g.holes.push_back(Poly({{14, 36}, {32, 36}, {32, 46}, {18, 54}}));
    g.body.push_back(R(60, 26, 138, 50, 3));
    g.body.push_back(R(134, 26, 182, 46, 4));
    g.body.push_back(R(178, 31, 206, 39, 2));
    g.body.push_back(R(200, 28, 212, 42, 2));
    g.body.push_back(Grip({74, 48}, {92, 48}, 42, 14));
    g.body.push_back(Magazine({104, 48}, {124, 48}, 40, 6, 4));
    g.body.push_back(Grip({152, 44}, {166, 44}, 30, -4));
    RedDot(g, 84, 116, 26);
    AddGuard(g, 90, 48, 106, 62);
    g.parts.push_back({Magazine({104, 48}, {124, 48}, 40, 6, 4), kDark});
    g.parts.push_back({Grip({74, 48}, {92, 48}, 42, 14), kDark});
    g.parts.push_back({Grip({152, 44}, {166, 44}, 30, -4), kDark});
    g.parts.push_back({Poly({{4, 26}, {40, 28}, {40, 52}, {16, 66}, {4, 66}}), kMid});
    RailTeeth(g, 136, 180, 26);
    return {g};
}

Art CQ16() {
    Gun g;
    Path stock;
    stock.Move(64, 34).Line(2, 36).Line(0, 40).Line(0, 70).Line(10, 72).Line(64, 54);
    g.body.push_back(stock.Fill());
    g.body.push_back(R(62, 28, 134, 46, 3));
    g.body.push_back(R(70, 42, 130, 56, 3));
    g.body.push_back(Stroke({{72, 30}, {76, 14}, {120, 14}, {124, 30}}, 6));
    g.holes.push_back(R(80, 19, 117, 28, 3));
    g.body.push_back(R(130, 30, 196, 52, 10));
    g.body.push_back(R(190, 38, 240, 43, 1));
    g.body.push_back(Poly({{192, 40}, {198, 14}, {206, 14}, {212, 40}}));
    g.body.push_back(R(234, 35, 250, 46, 2));
    g.body.push_back(Grip({76, 54}, {92, 54}, 38, 18));
    g.body.push_back(Magazine({104, 54}, {124, 54}, 44, 6, 5));
    AddGuard(g, 88, 54, 106, 68);
    // Opens the front sight tower. It is added long after the tower, which is fine because
    // Silhouette unites the holes before cutting.
    g.holes.push_back(R(197, 22, 206, 32, 2));
    g.parts.push_back({stock.Fill(), kMid});
    g.parts.push_back({Magazine({104, 54}, {124, 54}, 44, 6, 5), kDark});
    g.parts.push_back({Grip({76, 54}, {92, 54}, 38, 18), kDark});
    g.parts.push_back({R(130, 30, 196, 52, 10), kMid});
    Ridges(g, {140, 34}, {186, 34}, {0, 14}, 6, 2.2f);
    return {g};
}

Art Carbine() {
    Gun g;
    // A tube that bridges the gap between the stock, ending at x = 40, and the receiver, starting
    // at 62. Without it the stock would be a separate island in the outline.
    g.body.push_back(R(30, 34, 66, 42, 3));
    g.body.push_back(Poly({{4, 28}, {36, 28}, {40, 34}, {40, 52}, {26, 60}, {2, 66}}));
    g.body.push_back(R(62, 28, 138, 48, 3));
    g.body.push_back(R(70, 44, 134, 56, 3));
    g.body.push_back(R(134, 28, 204, 46, 4));
    g.body.push_back(R(200, 34, 238, 40, 1));
    g.body.push_back(R(232, 31, 248, 43, 2));
    RedDot(g, 88, 124, 28);
    g.body.push_back(Grip({76, 54}, {92, 54}, 38, 18));
    g.body.push_back(Magazine({104, 54}, {124, 54}, 44, 6, 5));
    AddGuard(g, 88, 54, 106, 68);
    g.parts.push_back({Poly({{4, 28}, {36, 28}, {40, 34}, {40, 52}, {26, 60}, {2, 66}}), kDark});
    g.parts.push_back({Magazine({104, 54}, {124, 54}, 44, 6, 5), kMid});
    g.parts.push_back({Grip({76, 54}, {92, 54}, 38, 18), kDark});
    RailTeeth(g, 136, 202, 28);
    for (float x : {146.0f, 168.0f, 190.0f}) g.parts.push_back({R(x, 36, x + 12, 42, 2), kDark});
    return {g};
}

// --- Snipers and heavy guns ------------------------------------------------

Art Sniper() {
    Gun g;
    Path stock;
    // Butt, grip and fore-end are one continuous outline, running along the top to the front and
    // back along the underside.
    stock.Move(0, 40)
        .Line(30, 40)
        .Line(46, 34)
        .Line(96, 36)
        .Line(190, 38)
        .Line(190, 48)
        .Line(108, 52)
        .Line(84, 56)
        .Line(74, 82)
        .Line(54, 82)
        .Line(50, 62)
        .Line(30, 70)
        .Line(8, 74)
        .Line(0, 74);
    g.body.push_back(stock.Fill());
    g.holes.push_back(Poly({{48, 46}, {70, 44}, {62, 58}, {52, 60}}));
    g.body.push_back(R(96, 32, 130, 42, 2));
    g.body.push_back(R(128, 36, 270, 42, 1.5f));
    g.body.push_back(R(262, 33, 276, 45, 2));
    Scope(g, 78, 168, 18, 6);
    g.body.push_back(Stroke({{110, 36}, {104, 48}}, 3.5f));
    g.body.push_back(Circle({103, 50}, 4));
    g.body.push_back(R(120, 50, 138, 60, 2));
    AddGuard(g, 86, 52, 110, 66);
    g.tone = kLight;
    // Parts are painted over the whole silhouette, so the olive also covers the receiver and
    // barrel wherever they overlap the stock outline.
    g.parts.push_back({stock.Fill(), kOlive});
    g.parts.push_back({R(0, 40, 6, 74), kDark});
    g.lines.push_back(L({{132, 39}, {262, 39}}, 1.0f));
    return {g};
}

Art AMRifle() {
    Gun g;
    Path stock;
    stock.Move(0, 34).Line(40, 34).Line(56, 30).Line(100, 30).Line(100, 58).Line(64, 56).Line(44, 70).Line(0, 72);
    g.body.push_back(stock.Fill());
    g.holes.push_back(Poly({{14, 42}, {44, 42}, {40, 52}, {14, 60}}));
    g.body.push_back(R(96, 26, 176, 56, 4));
    g.body.push_back(R(172, 32, 260, 44, 2));
    g.body.push_back(R(252, 26, 282, 50, 3));
    Scope(g, 96, 176, 14, 7);
    g.body.push_back(Grip({108, 54}, {126, 54}, 34, 16));
    g.body.push_back(R(136, 54, 162, 76, 2));
    // These two legs and the rear one under the stock end at the same y = 92, so the rifle appears
    // to stand level; change them together.
    g.body.push_back(Stroke({{206, 44}, {190, 92}}, 5));
    g.body.push_back(Stroke({{210, 44}, {232, 92}}, 5));
    g.body.push_back(Stroke({{24, 72}, {24, 92}}, 5));
    AddGuard(g, 124, 56, 140, 68);
    g.parts.push_back({stock.Fill(), kMid});
    g.parts.push_back({R(136, 54, 162, 76, 2), kDark});
    g.parts.push_back({Grip({108, 54}, {126, 54}, 34, 16), kDark});
    Ridges(g, {258, 30}, {276, 30}, {0, 16}, 3, 3.0f);
    return {g};
}

Art HMG() {
    Gun g;
    g.body.push_back(Poly({{52, 30}, {8, 34}, {0, 40}, {0, 66}, {10, 68}, {52, 54}}));
    g.body.push_back(R(48, 24, 164, 56, 4));
    g.body.push_back(R(60, 18, 140, 26, 3));
    g.body.push_back(R(160, 28, 230, 48, 6));
    g.body.push_back(R(226, 34, 252, 42, 2));
    g.body.push_back(Stroke({{92, 18}, {100, 6}, {128, 6}, {134, 18}}, 5));
    g.body.push_back(Grip({62, 54}, {80, 54}, 38, 14));
    g.body.push_back(R(100, 56, 144, 92, 3));
    g.body.push_back(Stroke({{212, 48}, {198, 94}}, 4.5f));
    g.body.push_back(Stroke({{216, 48}, {236, 94}}, 4.5f));
    AddGuard(g, 78, 56, 98, 70);
    g.parts.push_back({R(100, 56, 144, 92, 3), kOlive});
    g.parts.push_back({Grip({62, 54}, {80, 54}, 38, 14), kDark});
    g.parts.push_back({Poly({{52, 30}, {8, 34}, {0, 40}, {0, 66}, {10, 68}, {52, 54}}), kMid});
    // Six holes, at x = 168 to 218 in steps of 10; the next would be 228, past the limit.
    for (float x = 168.0f; x < 224.0f; x += 10.0f) g.parts.push_back({Circle({x, 38}, 3), kDark});
    for (int i = 0; i < 4; ++i)
        g.parts.push_back({R(150.0f + float(i) * 6.0f, 44, 154.0f + float(i) * 6.0f, 54, 1), kOrange});
    g.lines.push_back(L({{104, 64}, {140, 64}}, 1.4f));
    return {g};
}

Art MiniGun() {
    Gun g;
    g.body.push_back(R(40, 14, 132, 62, 12));
    // Three barrels 8 high and 11 apart, which leaves gaps of 3 between them. They start at 128,
    // inside the housing that ends at 132, and the two upright clamps that follow tie them
    // together further along.
    for (float y : {22.0f, 33.0f, 44.0f}) g.body.push_back(R(128, y, 250, y + 8, 3));
    g.body.push_back(R(176, 16, 186, 60, 3));
    g.body.push_back(R(234, 18, 244, 58, 3));
    g.body.push_back(Stroke({{62, 14}, {72, 0}, {106, 0}, {114, 14}}, 6));
    g.body.push_back(Stroke({{42, 26}, {12, 26}, {12, 52}, {42, 52}}, 7));
    Path chute;
    chute.Move(72, 62).Cubic(70, 90, 110, 96, 130, 96).Line(130, 106).Cubic(100, 106, 58, 96, 58, 62);
    g.body.push_back(chute.Fill());
    g.parts.push_back({R(46, 20, 126, 56, 8), kMid});
    g.parts.push_back({chute.Fill(), kOlive});
    g.parts.push_back({R(176, 16, 186, 60, 3), kDark});
    g.parts.push_back({R(234, 18, 244, 58, 3), kDark});
    Ridges(g, {60, 24}, {110, 24}, {0, 28}, 6, 2.4f);
    return {g};
}

Art RPG() {
    Gun g;
    g.body.push_back(R(10, 38, 204, 54, 3));
    g.body.push_back(Poly({{0, 32}, {16, 36}, {16, 56}, {0, 60}}));
    g.body.push_back(Ellipse({222, 46}, {28, 17}));
    g.body.push_back(Poly({{226, 31}, {286, 46}, {226, 61}}));
    g.body.push_back(R(196, 40, 206, 52, 2));
    g.body.push_back(R(96, 22, 122, 38, 3));
    g.body.push_back(Grip({84, 52}, {100, 52}, 34, 12));
    g.body.push_back(Grip({128, 52}, {144, 52}, 30, 4));
    AddGuard(g, 98, 54, 122, 68);
    // The round body and the cone are united into one part so that they share one gradient. As two
    // parts, each would get its own gradient and an ink edge, drawing a seam across the warhead.
    g.parts.push_back({Union({Ellipse({222, 46}, {28, 17}), Poly({{226, 31}, {286, 46}, {226, 61}})}), kOlive});
    g.parts.push_back({R(60, 38, 160, 54, 3), kWood});
    g.parts.push_back({R(100, 25, 118, 33, 2), kGlow});
    g.parts.push_back({Grip({84, 52}, {100, 52}, 34, 12), kDark});
    g.parts.push_back({Grip({128, 52}, {144, 52}, 30, 4), kDark});
    g.lines.push_back(L({{236, 34}, {236, 58}}, 1.6f));
    return {g};
}

// --- Drawing ---------------------------------------------------------------

Box Bounds(const Art& art) {
    // Measures silhouettes alone, which is enough because parts and lines are clipped to them.
    // Icon and Draw both use this, so the size chosen for the canvas matches what is later fitted
    // into it.
    Box design;
    for (const Gun& g : art) design = Merge(design, g.Silhouette().Bounds());
    return design;
}

void Draw(Canvas& canvas, const Art& art, bool details, float outline) {
    // A single fit for the whole art keeps layers in their relative positions; fitting each gun
    // separately would centre Thumper's two pistols over each other. The margin leaves room for
    // the outline plus 2.
    const Fit fit(Bounds(art), canvas.Frame(), outline + 2.0f);
    for (const Gun& g : art) {
        const Shape placed = fit(g.Silhouette());
        Sticker(canvas, placed, g.tone.top, g.tone.bottom, outline);
        // Skips the parts and lines of this layer but still goes on to draw the next one.
        if (!details) continue;
        for (const Part& part : g.parts) {
            const Shape shape = fit(part.shape);
            // An ink edge drawn first and then mostly covered by the part itself. The shape is
            // grown after fitting, so the edge is 1 canvas unit wide at any icon size.
            canvas.Fill(Intersect(Grow(shape, 1.0f), placed), palette::kInk, 0.8f);
            // The gradient spans the part's full bounds, not the clipped area, so trimming a part
            // does not shift its colours.
            canvas.Fill(Intersect(shape, placed), Vertical(shape.Bounds(), part.tone.top, part.tone.bottom));
        }
        // Lines come after the parts of their layer, so no part of the same gun can hide them.
        for (const Shape& line : g.lines) canvas.Fill(Intersect(fit(line), placed), palette::kInk, 0.85f);
    }
}

// The art as large as fits in maxWidth x maxHeight, the canvas trimmed to it:
// a compact pistol takes less of the atlas than a rifle.
SpriteDef Icon(const char* name, const char* group, Art art, int maxWidth, int maxHeight, bool details) {
    // A maximum height of 128 gives an outline of 4 and a margin of 6; 64 gives 2 and 4. The
    // margin must equal the one Draw passes to its fit, or the art would no longer fill the
    // trimmed canvas.
    const float outline = std::max(2.0f, float(maxHeight) / 32.0f), margin = outline + 2.0f;
    const Box design = Bounds(art);
    // The tighter direction decides. A design of 180 x 100 in 256 x 128 allows 244 / 180 = 1.36
    // across but 116 / 100 = 1.16 down, so the scale is 1.16. The art must have some width and
    // height, as both are divisors.
    const float scale = std::min((float(maxWidth) - 2.0f * margin) / design.Width(),
                                 (float(maxHeight) - 2.0f * margin) / design.Height());
    // Rounded up so that the art is not squeezed, and capped so that rounding cannot exceed the
    // limit. The 180 x 100 design needs 208.8 + 12 = 220.8, giving a width of 221.
    const int width = std::min(maxWidth, int(std::ceil(design.Width() * scale + 2.0f * margin)));
    const int height = std::min(maxHeight, int(std::ceil(design.Height() * scale + 2.0f * margin)));
    // Drawing is deferred: the callback takes ownership of the art and keeps its own copies of the
    // flags, so it does not depend on this call's locals. The bounds had to be read before the
    // move.
    return {name, group, width, height,
            [art = std::move(art), details, outline](Canvas& c) { Draw(c, art, details, outline); }};
}

// Holds a function rather than finished art, which lets the tables be constexpr; the vectors are
// built when `art` is called.
struct Entry {
    const char* name;
    Art (*art)();
};

// A wrapper, since Entry needs a function without arguments and Pistol takes a spec.
Art PistolArt() { return {Pistol({})}; }
Art Pistol2Art() {
    PistolSpec s;
    s.slide = 166.0f;
    s.compensator = true;
    s.optic = true;
    return {Pistol(s)};
}
// The slide ends at x = 158 and its lower edge is at y = 42, because the greater height moves the
// grip, guard and light down by 2.
Art Pistol3Art() {
    PistolSpec s;
    s.slide = 128.0f;
    s.height = 32.0f;
    s.gripAngle = 10.0f;
    s.magazineOut = 26.0f;
    s.light = true;
    s.slideTone = kMid;
    return {Pistol(s)};
}

}  // namespace

// Appends to `out` and leaves what is already there. The weapons come first, then the group icons,
// each in table order, so reordering rows reorders the sprites.
void AddWeapons(SpriteList& out) {
    // The inventory's weapon types, in their order.
    static constexpr Entry kWeapons[] = {
        {"Knife", Knife},
        {"Bat", Bat},
        {"Revolver", Revolver},
        {"Pistol", PistolArt},
        {"Pistol2", Pistol2Art},
        {"Pistol3", Pistol3Art},
        {"Pulser", Pulser},
        {"Thumper", Thumper},
        {"Shotgun2", Shotgun2},
        {"SMG", SMG},
        {"PDR", PDR},
        {"SCrifle", SCrifle},
        {"SMG3", SMG3},
        {"M64C", M64C},
        {"Slugger", Slugger},
        {"Shotgun", Shotgun},
        {"Blaster", Blaster},
        {"HMG", HMG},
        {"MiniGun", MiniGun},
        {"AMRifle", AMRifle},
        {"Sniper", Sniper},
        {"QK", QK},
        {"CQ16", CQ16},
        {"Carbine", Carbine},
        {"RPG", RPG},
        {"ChainSaw", ChainSaw},
    };
    for (const Entry& e : kWeapons) out.push_back(Icon(e.name, "weapons", e.art(), 256, 128, true));
    // The HUD's group icons: plain silhouettes, since they sit small over the scene.
    static constexpr Entry kGroups[] = {
        {"GroupPistol", PistolArt}, {"GroupShotgun", Shotgun}, {"GroupRifle", M64C}, {"GroupSniper", Sniper},
    };
    // Half the size in each direction and without details. The builders are reused as they are;
    // their parts and lines are still created, but Draw ignores them.
    for (const Entry& e : kGroups) out.push_back(Icon(e.name, "hud", e.art(), 128, 64, false));
}

}  // namespace sprites
