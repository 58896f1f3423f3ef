// The gameplay display: round touch buttons (a see-through disc with a white
// rim and a white glyph), markers, the crosshair, the joystick and the health
// bar. Glyphs are drawn in a 128 x 128 frame.
#include "Glyphs.h"
#include "SpriteSet.h"
#include "Style.h"

namespace sprites {

namespace {

using namespace palette;
constexpr float kGlyphOutline = 3.5f;
constexpr V kCentre{64, 64};

void Disc(Canvas& c, Color glass) {
    c.Fill(Circle(kCentre, 61), kInk, 0.55f);
    c.Fill(Circle(kCentre, 59), glass);
    c.Fill(Ring(kCentre, 55, 5), kWhite, 0.9f);
}

void Glyph(Canvas& c, const Shape& shape) { Sticker(c, shape, kLightTop, kLightBottom, kGlyphOutline); }

// A round button with a glyph; the fire button's disc is red.
void Button(Canvas& c, const Shape& glyph, Color glass = kGlass) {
    Disc(c, glass);
    Glyph(c, glyph);
}

Shape Chevron(V tip, float halfWidth, float depth, float thickness) {
    return Stroke({{tip.x - halfWidth, tip.y + depth}, tip, {tip.x + halfWidth, tip.y + depth}}, thickness);
}

Shape ArrowHead(V tip, V along, float size) {
    const V side{-along.y, along.x};
    return Poly({tip, tip - along * size + side * (size * 0.6f), tip - along * size - side * (size * 0.6f)});
}

void Fire(Canvas& c) {
    Disc(c, Hex("#b3261eb0"));
    Glyph(c, glyph::Bullet(50, 26, 78, 98));
    c.Fill(glyph::BulletTip(50, 26, 78, 98), Hex("#f0c08a"));
}

// A sight picture: a lens ring with its cross hairs.
void Aim(Canvas& c) {
    Button(c, Union({Ring(kCentre, 28, 8), Capsule({64, 22}, {64, 50}, 3.5f), Capsule({64, 78}, {64, 106}, 3.5f),
                     Capsule({22, 64}, {50, 64}, 3.5f), Capsule({78, 64}, {106, 64}, 3.5f)}));
    c.Fill(Circle(kCentre, 4), kRed);
}

void Reload(Canvas& c) {
    const float r = 30.0f;
    Button(c, Union({Arc(kCentre, r, 200, 330, 9), ArrowHead(Polar(kCentre, r, 350), {0.34f, 0.94f}, 20),
                     Arc(kCentre, r, 20, 150, 9), ArrowHead(Polar(kCentre, r, 170), {-0.34f, -0.94f}, 20)}));
}

void Jump(Canvas& c) {
    Button(c, Union({Chevron({64, 30}, 26, 22, 11), Chevron({64, 58}, 26, 22, 11), Capsule({40, 98}, {88, 98}, 5)}));
}

// Sprinting: two chevrons pointing ahead.
void Run(Canvas& c) {
    const auto ahead = [](float x) { return Stroke({{x, 34}, {x + 24, 64}, {x, 94}}, 11); };
    Button(c, Union({ahead(34), ahead(62)}));
}

void Crouch(Canvas& c) {
    Button(c, Union({Chevron({64, 74}, 26, -22, 11), Chevron({64, 50}, 26, -22, 11), Capsule({40, 96}, {88, 96}, 5)}));
}

void GrenadeButton(Canvas& c) {
    Disc(c, kGlass);
    const Shape grenade = Place(Union({glyph::GrenadeBody(), glyph::GrenadeTop()}), {12, 10}, 0.8f);
    Glyph(c, grenade);
    c.Fill(Intersect(Union({Capsule({20, 76}, {108, 76}, 1.3f), Capsule({64, 50}, {64, 110}, 1.3f)}),
                     Place(glyph::GrenadeBody(), {12, 10}, 0.8f)),
           kMidBottom);
}

void Weapons(Canvas& c) {
    Button(c, Union({Capsule({30, 48}, {86, 48}, 5), ArrowHead({102, 48}, {1, 0}, 22), Capsule({42, 80}, {98, 80}, 5),
                     ArrowHead({26, 80}, {-1, 0}, 22)}));
}

Shape KnifeGlyph() {
    Path blade;
    blade.Move(0, -7).Line(50, -7).Quad(62, -6, 74, 0).Quad(60, 8, 40, 8).Line(0, 8);
    return Place(Union({blade.Fill(), Rect({-6, -14}, {2, 14}, 2), Rect({-34, -7}, {-6, 7}, 4), Circle({-36, 0}, 8)}),
                 {60, 68}, 1.0f, -40.0f);
}

void Melee(Canvas& c) { Button(c, KnifeGlyph()); }

void Pause(Canvas& c) { Button(c, Union({Rect({40, 34}, {58, 94}, 4), Rect({70, 34}, {88, 94}, 4)})); }

void Inventory(Canvas& c) {
    Disc(c, kGlass);
    const Shape bag = Rect({32, 40}, {96, 104}, 16);
    Glyph(c, Union({Stroke({{48, 42}, {50, 28}, {78, 28}, {80, 42}}, 7), bag}));
    Sticker(c, Rect({44, 72}, {84, 96}, 6), kMidTop, kMidBottom, 2.0f);
    c.Fill(Capsule({32, 58}, {96, 58}, 1.5f), kMidBottom);
}

void Dog(Canvas& c) {
    Button(c, Union({Ellipse({64, 80}, {22, 18}), Ellipse({38, 56}, {9, 12}), Ellipse({54, 40}, {9, 12}),
                     Ellipse({74, 40}, {9, 12}), Ellipse({90, 56}, {9, 12})}));
}

// The auto-fire toggle's on and off lamps (64 x 64).
void Lamp(Canvas& c, Color top, Color bottom, bool lit) {
    if (lit) c.Fill(Circle({32, 32}, 30), Paint::Radial({32, 32}, 30, WithAlpha(top, 0.7f), WithAlpha(top, 0.0f)));
    Sticker(c, Circle({32, 32}, 18), top, bottom, 3.0f);
    c.Fill(Ellipse({27, 25}, {8, 5}), kWhite, 0.6f);
}
void AutoFireOn(Canvas& c) { Lamp(c, Hex("#7dff8a"), kGreenDark, true); }
void AutoFireOff(Canvas& c) { Lamp(c, Hex("#8a939d"), Hex("#4a525b"), false); }

void Crosshair(Canvas& c) { Sticker(c, glyph::Reticle(kCentre, 14, 30, 7), kWhite, kWhite, 2.5f); }

void JoystickBackground(Canvas& c) {
    const V centre{128, 128};
    c.Fill(Circle(centre, 124), kInk, 0.35f);
    c.Fill(Circle(centre, 122), kGlass);
    c.Fill(Ring(centre, 117, 5), kWhite, 0.75f);
    c.Fill(Ring(centre, 64, 2), kWhite, 0.25f);
    for (float degrees : {-90.0f, 0.0f, 90.0f, 180.0f}) {
        const V dir = Polar({0, 0}, 1, degrees);
        c.Fill(Grow(ArrowHead(Polar(centre, 104, degrees), dir, 16), 1.5f), kWhite, 0.8f);
    }
}

void JoystickHandle(Canvas& c) {
    const Shape knob = Circle(kCentre, 54);
    Sticker(c, knob, Paint::Radial({54, 50}, 64, kWhite, kLightBottom), 4.0f);
    c.Fill(Ring(kCentre, 36, 3), kMidTop, 0.7f);
    c.Fill(Ellipse({52, 40}, {22, 10}), kWhite, 0.5f);
}

// Points up; turn it to point elsewhere.
void DirectionArrow(Canvas& c) {
    const Shape arrow = Grow(Poly({{64, 14}, {108, 108}, {64, 84}, {20, 108}}), 3.0f);
    Sticker(c, arrow, Hex("#ffe27a"), kOrangeDark, 4.0f);
    c.Fill(Poly({{64, 24}, {64, 78}, {28, 100}}), kWhite, 0.3f);
}

// The frame's see-through inside is 248 x 32 from (4, 4): where the fill goes.
void HealthBarFrame(Canvas& c) {
    const Shape outer = Rect({0, 0}, {256, 40}, 14);
    c.Fill(outer, kInk);
    c.Fill(Grow(outer, -2.0f), kWhite);
    c.Fill(Grow(outer, -4.0f), Hex("#151a21c0"));
}

// White so the display can tint it; drawn as a horizontal fill inside the frame.
void HealthBarFill(Canvas& c) {
    const Shape bar = Rect({0, 0}, {248, 32}, 10);
    c.Fill(bar, Vertical(bar.Bounds(), kWhite, Hex("#c8c8c8")));
    c.Fill(Intersect(bar, Rect({6, 5}, {242, 12}, 3.5f)), kWhite, 0.6f);
}

// The shield countdown's icon (64 x 64).
// The pain flash, stretched over the whole screen (256 x 144, the screen's
// shape): dark red, strongest in the corners, clear over the middle half, so
// the enemies, the counter and the weapon stay in sight. Nested ellipses each
// add a little, which the texture filter smooths into a ramp.
void PainVignette(Canvas& c) {
    constexpr int kRings = 16;
    const V centre{128, 72};
    for (int i = 0; i < kRings; ++i) {
        const float k = 1.2f - 0.65f * float(i) / float(kRings - 1);  // of the half size
        c.Fill(Subtract(Rect({0, 0}, {256, 144}), Ellipse(centre, {128 * k, 72 * k})), Hex("#8c0606"), 0.045f);
    }
}

// A slider's grip: a white knob with a dark rim (64 x 64).
void SliderKnob(Canvas& c) {
    c.Fill(Circle({32, 33}, 29), kInk, 0.5f);
    c.Fill(Circle({32, 32}, 27), Paint::Radial({26, 24}, 34, kWhite, kLightBottom));
    c.Fill(Ring({32, 32}, 27, 2.5f), kInk, 0.35f);
}

}  // namespace

void AddHud(SpriteList& out) {
    using Draw = void (*)(Canvas&);
    struct Entry {
        const char* name;
        int width, height;
        Draw draw;
    };
    static constexpr Entry kHud[] = {
        {"ButtonFire", 128, 128, Fire},
        {"ButtonAim", 128, 128, Aim},
        {"ButtonReload", 128, 128, Reload},
        {"ButtonJump", 128, 128, Jump},
        {"ButtonCrouch", 128, 128, Crouch},
        {"ButtonRun", 128, 128, Run},
        {"ButtonGrenade", 128, 128, GrenadeButton},
        {"ButtonWeapons", 128, 128, Weapons},
        {"ButtonMelee", 128, 128, Melee},
        {"ButtonPause", 128, 128, Pause},
        {"ButtonInventory", 128, 128, Inventory},
        {"ButtonDog", 128, 128, Dog},
        {"AutoFireOn", 64, 64, AutoFireOn},
        {"AutoFireOff", 64, 64, AutoFireOff},
        {"Crosshair", 128, 128, Crosshair},
        {"JoystickBackground", 256, 256, JoystickBackground},
        {"JoystickHandle", 128, 128, JoystickHandle},
        {"DirectionArrow", 128, 128, DirectionArrow},
        {"HealthBarFrame", 256, 40, HealthBarFrame},
        {"HealthBarFill", 248, 32, HealthBarFill},
        {"PainVignette", 256, 144, PainVignette},
        {"SliderKnob", 64, 64, SliderKnob},
    };
    for (const Entry& e : kHud) out.push_back({e.name, "hud", e.width, e.height, e.draw});
}

}  // namespace sprites
