// The bodies of CharacterRig, built from primitives: sizes in metres, a
// person about 1.8 m tall standing on the rig object's origin and facing +Z;
// weapons lie along +Z with the grip at the origin.
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/RigImpl.h"

namespace engine::rig {

namespace {

using J = CharacterRig::Joint;

// Assembles bodies and weapons out of primitive meshes hung on a tree of joint transforms.
// BuildBody is the way in: it empties the joint table, lays a dark disc on the ground for walking
// bodies, then picks a builder by kind. The human-shaped builders fill in a HumanLook, let
// BuildHuman make the skeleton and fill the table, and only then hang extras on joints they look
// up there, so that order matters. Objects are created through Maker, which carries the runtime,
// layer and palette. The joint table is the result that the poses and the ragdoll work from.
constexpr Color kBlack{0, 0, 0, 1};

Color Rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

// Creates the objects of one body. It keeps a reference to the palette, so the palette must
// outlive it; BuildBody holds one only for the length of a build.
class Maker {
public:
    Maker(Runtime& runtime, int layer, const Palette& palette) : rt_(runtime), layer_(layer), palette_(palette) {}

    // Makes an empty object and places it in its parent's space. It sets no scale, so a joint made
    // this way leaves its children's positions and sizes in metres.
    Transform* Node(Transform& parent, const char* name, const Vec3& position, const Vec3& euler = Vec3(0.0f)) {
        GameObject* o = rt_.CreateObject(name, &parent);
        o->Layer(layer_);
        o->transform()->LocalPosition(position);
        o->transform()->LocalEulerAngles(euler);
        return o->transform();
    }

    // The mesh goes on a leaf object of its own, so the stretch applied here reaches no joint or
    // other part. Materials come from the renderer's palette, one per colour pair, so parts of
    // equal colour share one and changing it in place would recolour them all.
    void Shape(Transform& parent, const char* name, PrimitiveType type, const Vec3& position, const Vec3& scale,
               const Color& color, const Vec3& euler = Vec3(0.0f), const Color& emission = kBlack) {
        Transform* t = Node(parent, name, position, euler);
        t->LocalScale(scale);
        auto* r = t->gameObject()->AddComponent<MeshRenderer>();
        r->Mesh(type);
        r->SharedMaterial(palette_.renderer.ColorMaterial(color, emission));
    }
    void Box(Transform& parent, const char* name, const Vec3& position, const Vec3& size, const Color& color,
             const Vec3& euler = Vec3(0.0f)) {
        Shape(parent, name, PrimitiveType::Cube, position, size, color, euler);
    }
    // A cylinder of `diameter` and `length` lying along +Z, centred at `position`.
    void Rod(Transform& parent, const char* name, const Vec3& position, float diameter, float length,
             const Color& color) {
        // The 90 degree turn about X lays the cylinder's Y axis along Z. The primitive is two
        // units tall, hence the half: a length of 1.1 gives a Y scale of 0.55. Code that calls
        // Shape with a Cylinder directly has to pass the half height itself.
        Shape(parent, name, PrimitiveType::Cylinder, position, {diameter, length * 0.5f, diameter}, color, {90, 0, 0});
    }
    // Eyes that glow, or dark ones.
    void Eyes(Transform& head, float y, float z, float spacing, float size, const Color& glow) {
        // Without glow the eyes turn nearly black and emit nothing, whatever colour was asked for.
        // `spacing` is measured from the middle of the face, so 0.065 puts the eyes 0.13 apart.
        const Color c = palette_.eyeGlow ? glow : Rgb(0.08f, 0.08f, 0.08f);
        const Color e = palette_.eyeGlow ? glow : kBlack;
        Shape(head, "Eye.L", PrimitiveType::Cube, {-spacing, y, z}, {size, size * 0.6f, 0.02f}, c, {}, e);
        Shape(head, "Eye.R", PrimitiveType::Cube, {spacing, y, z}, {size, size * 0.6f, 0.02f}, c, {}, e);
    }
    // Indexes the four-entry colour tables directly, so it must stay within 0 ... 3.
    [[nodiscard]] int Variant() const { return palette_.variant; }

private:
    Runtime& rt_;
    int layer_;
    const Palette& palette_;
};

// Only the width has a default here; a builder sets all six colours before it calls BuildHuman.
struct HumanLook {
    Color skin, shirt, sleeves, trousers, shoes, eyes;
    float width = 1.0f;  // torso and limb thickness
};

// Builds the joint tree and the plain boxes of a person: hips carry the spine and legs, the spine
// carries the head and arms. Limb boxes hang below their joint, so turning the joint swings the
// limb about its upper end. Thicknesses grow with the look's width while heights stay fixed, which
// keeps the feet on the ground for any build. Tail and Tip are not filled here.
float BuildHuman(Maker& m, Transform& root, const HumanLook& look, Joints& j) {
    const float w = look.width;
    j[J::Root] = &root;
    // The height of 1 m is the sum of the leg parts: 0.06 to the hip, 0.46 to the knee and 0.49 to
    // the sole come to 1.01, so the soles sink 1 cm into the floor. Change a leg length and this
    // must follow.
    Transform& hips = *(j[J::Hips] = m.Node(root, "Hips", {0, 1.0f, 0}));
    m.Box(hips, "Pelvis", {0, 0, 0}, {0.34f * w, 0.2f, 0.2f * w}, look.trousers);
    Transform& spine = *(j[J::Spine] = m.Node(hips, "Spine", {0, 0.08f, 0}));
    m.Box(spine, "Torso", {0, 0.3f, 0}, {0.44f * w, 0.56f, 0.26f * w}, look.shirt);
    // The head joint sits 1.7 m up (1.0 + 0.08 + 0.62), and the skull reaches 0.33 above it, to
    // about 1.83 m.
    Transform& head = *(j[J::Head] = m.Node(spine, "Head", {0, 0.62f, 0}));
    m.Box(head, "Neck", {0, 0.02f, 0}, {0.11f, 0.1f, 0.11f}, look.skin);
    m.Box(head, "Skull", {0, 0.18f, 0.01f}, {0.26f, 0.3f, 0.27f}, look.skin);
    // The skull's front face lies at 0.01 + 0.135 = 0.145, so a mouth centred there stands out by
    // half its thickness. The eyes are placed the same way; flush faces would flicker against the
    // skull.
    m.Box(head, "Mouth", {0, 0.09f, 0.145f}, {0.12f, 0.035f, 0.02f}, Rgb(0.18f, 0.05f, 0.05f));
    m.Eyes(head, 0.21f, 0.147f, 0.065f, 0.06f, look.eyes);
    for (int side = 0; side < 2; ++side) {
        // Mirrors the offsets along X: -1 for the left side, 1 for the right.
        const float s = side == 0 ? -1.0f : 1.0f;
        // Half the torso width plus a fixed 0.07. At width 1 the joint is at 0.29 and the 0.13
        // thick arm begins at 0.225, just outside the torso's side at 0.22.
        Transform& shoulder =
            *(j[side == 0 ? J::ShoulderL : J::ShoulderR] =
                  m.Node(spine, side == 0 ? "Shoulder.L" : "Shoulder.R", {s * (0.22f * w + 0.07f), 0.52f, 0}));
        m.Box(shoulder, "UpperArm", {0, -0.16f, 0}, {0.13f * w, 0.34f, 0.14f * w}, look.sleeves);
        // The upper arm box ends at -0.33, 1 cm past this joint, and the forearm begins 1 cm above
        // it, so no gap shows between them.
        Transform& elbow = *(j[side == 0 ? J::ElbowL : J::ElbowR] = m.Node(shoulder, "Elbow", {0, -0.32f, 0}));
        m.Box(elbow, "Forearm", {0, -0.15f, 0}, {0.11f * w, 0.32f, 0.12f * w}, look.skin);
        m.Box(elbow, "Hand", {0, -0.34f, 0.01f}, {0.1f, 0.1f, 0.11f}, look.skin);
        Transform& hip = *(j[side == 0 ? J::HipL : J::HipR] =
                               m.Node(hips, side == 0 ? "Hip.L" : "Hip.R", {s * 0.1f * w, -0.06f, 0}));
        m.Box(hip, "Thigh", {0, -0.22f, 0}, {0.16f * w, 0.46f, 0.18f * w}, look.trousers);
        Transform& knee = *(j[side == 0 ? J::KneeL : J::KneeR] = m.Node(hip, "Knee", {0, -0.46f, 0}));
        m.Box(knee, "Shin", {0, -0.21f, 0}, {0.14f * w, 0.44f, 0.15f * w}, look.trousers);
        // Shifted forward, so the foot reaches 0.19 ahead of the ankle and only 0.09 behind it.
        m.Box(knee, "Foot", {0, -0.45f, 0.05f}, {0.15f, 0.08f, 0.28f}, look.shoes);
    }
    return w;
}

// One shirt per variant. Rgb is not constexpr, so these colours may be filled in during static
// initialisation; a rig must not be built from another file's static initialiser.
const Color kShirts[4] = {Rgb(0.27f, 0.33f, 0.45f), Rgb(0.42f, 0.32f, 0.22f), Rgb(0.55f, 0.53f, 0.45f),
                          Rgb(0.45f, 0.16f, 0.14f)};
const Color kBlood = Rgb(0.36f, 0.04f, 0.03f);
const Color kZombieEyes = Rgb(1.0f, 0.88f, 0.25f);
const Color kRedEyes = Rgb(1.0f, 0.15f, 0.08f);
const Color kMetal = Rgb(0.16f, 0.16f, 0.18f);
const Color kSteel = Rgb(0.62f, 0.63f, 0.68f);
const Color kWood = Rgb(0.45f, 0.28f, 0.14f);
const Color kOlive = Rgb(0.3f, 0.34f, 0.2f);

// A walker and a crawler share this body and differ only in skin tone and the torn shin; lying
// down is left to the poses. The width stays at its default of 1.
float BuildZombie(Maker& m, Transform& root, bool crawler, Joints& j) {
    HumanLook look;
    look.skin = crawler ? Rgb(0.56f, 0.6f, 0.5f) : Rgb(0.47f, 0.56f, 0.4f);
    look.shirt = kShirts[m.Variant()];
    look.sleeves = look.shirt;
    look.trousers = Rgb(0.2f, 0.2f, 0.24f);
    look.shoes = Rgb(0.12f, 0.1f, 0.09f);
    look.eyes = kZombieEyes;
    const float width = BuildHuman(m, root, look, j);
    // The torso's front is at 0.13, so the patch, spanning 0.125 to 0.145, shows 1.5 cm of its
    // depth.
    m.Box(*j[J::Spine], "Wound", {0.08f, 0.36f, 0.135f}, {0.16f, 0.14f, 0.02f}, kBlood, {0, 0, 20});
    // Variants 0 and 2 get hair, 1 and 3 go bald.
    if (m.Variant() % 2 == 0)
        m.Box(*j[J::Head], "Hair", {0, 0.34f, -0.01f}, {0.27f, 0.05f, 0.28f}, Rgb(0.14f, 0.11f, 0.09f));
    if (crawler) m.Box(*j[J::KneeL], "Torn", {0, -0.2f, 0.08f}, {0.15f, 0.18f, 0.02f}, kBlood);
    return width;
}

// Sizes here are those before BuildBody's scaling of the root: at 1.45 the 1.1 m haft ends up
// about 1.6 m long.
float BuildAxeBoss(Maker& m, Transform& root, Joints& j) {
    HumanLook look;
    look.skin = Rgb(0.55f, 0.32f, 0.28f);
    look.shirt = Rgb(0.5f, 0.29f, 0.25f);
    look.sleeves = look.skin;
    look.trousers = Rgb(0.26f, 0.2f, 0.15f);
    look.shoes = Rgb(0.1f, 0.08f, 0.07f);
    look.eyes = kRedEyes;
    look.width = 1.25f;
    const float width = BuildHuman(m, root, look, j);
    m.Box(*j[J::ShoulderL], "Pad", {0, 0.02f, 0}, {0.24f, 0.12f, 0.26f}, kSteel);
    m.Box(*j[J::ShoulderR], "Pad", {0, 0.02f, 0}, {0.24f, 0.12f, 0.26f}, kSteel);
    // Extras have fixed sizes that do not follow the width. This belt clears a pelvis 0.34 * 1.25
    // = 0.425 wide by under 2 cm a side, so a wider look needs a wider belt.
    m.Box(*j[J::Hips], "Belt", {0, 0.08f, 0}, {0.46f, 0.07f, 0.28f}, Rgb(0.15f, 0.1f, 0.06f));
    // There is no hand joint; what the hand holds is a child of the elbow and moves with the
    // forearm.
    Transform& hand = *j[J::ElbowR];
    m.Rod(hand, "Haft", {0, -0.35f, 0.3f}, 0.06f, 1.1f, kWood);
    m.Box(hand, "Blade", {0, -0.27f, 0.72f}, {0.05f, 0.42f, 0.3f}, kSteel);
    // The front end of the haft: its centre at 0.3 plus half of 1.1.
    j[J::Tip] = m.Node(hand, "Tip", {0, -0.35f, 0.85f});
    return width;
}

float BuildBomberBoss(Maker& m, Transform& root, Joints& j) {
    HumanLook look;
    look.skin = Rgb(0.62f, 0.62f, 0.36f);
    look.shirt = Rgb(0.5f, 0.48f, 0.3f);
    look.sleeves = look.skin;
    look.trousers = Rgb(0.3f, 0.26f, 0.2f);
    look.shoes = Rgb(0.12f, 0.1f, 0.09f);
    look.eyes = Rgb(0.5f, 1.0f, 0.2f);
    look.width = 1.4f;
    const float width = BuildHuman(m, root, look, j);
    Transform& spine = *j[J::Spine];
    // Belly and boils hang on the spine, so they lean with the torso.
    m.Shape(spine, "Belly", PrimitiveType::Sphere, {0, 0.2f, 0.14f}, {0.7f, 0.62f, 0.56f}, look.skin);
    const Color glow = Rgb(0.5f, 1.0f, 0.15f);
    m.Shape(spine, "Boil", PrimitiveType::Sphere, {0.15f, 0.34f, 0.38f}, Vec3(0.1f), glow, {}, glow);
    m.Shape(spine, "Boil", PrimitiveType::Sphere, {-0.18f, 0.14f, 0.38f}, Vec3(0.08f), glow, {}, glow);
    const Color stick = Rgb(0.8f, 0.12f, 0.08f);
    // Five sticks spread evenly about the middle: x runs from -0.24 through 0 at i = 2 to 0.24.
    // The Y scale of 0.1 makes them 0.2 tall.
    for (int i = 0; i < 5; ++i) {
        const float x = -0.24f + 0.12f * float(i);
        m.Shape(*j[J::Hips], "Charge", PrimitiveType::Cylinder, {x, 0.02f, 0.2f}, {0.07f, 0.1f, 0.07f}, stick, {},
                Rgb(0.35f, 0.03f, 0.0f));
    }
    // This body carries nothing in its hands, so its Tip sits in front of the belly and follows
    // the spine.
    j[J::Tip] = m.Node(spine, "Tip", {0, 0.2f, 0.45f});
    return width;
}

float BuildGunnerBoss(Maker& m, Transform& root, Joints& j) {
    HumanLook look;
    look.skin = Rgb(0.45f, 0.5f, 0.55f);
    look.shirt = Rgb(0.28f, 0.31f, 0.2f);
    look.sleeves = look.shirt;
    look.trousers = Rgb(0.22f, 0.24f, 0.18f);
    look.shoes = Rgb(0.1f, 0.1f, 0.1f);
    look.eyes = kRedEyes;
    look.width = 1.2f;
    const float width = BuildHuman(m, root, look, j);
    // The torso at width 1.2 is 0.312 deep, so the plate, reaching 0.18 forward, stands about 2.4
    // cm clear of it.
    m.Box(*j[J::Spine], "Plate", {0, 0.32f, 0.15f}, {0.46f, 0.4f, 0.06f}, Rgb(0.3f, 0.3f, 0.33f));
    m.Box(*j[J::Head], "Helmet", {0, 0.3f, 0}, {0.3f, 0.14f, 0.31f}, Rgb(0.2f, 0.22f, 0.18f));
    Transform& arm = *j[J::ElbowR];
    m.Box(arm, "Gun", {0, -0.34f, 0.16f}, {0.12f, 0.12f, 0.5f}, kMetal);
    m.Rod(arm, "Barrel", {0, -0.34f, 0.52f}, 0.05f, 0.3f, kMetal);
    m.Box(arm, "Drum", {0, -0.44f, 0.08f}, {0.1f, 0.12f, 0.14f}, Rgb(0.35f, 0.3f, 0.15f));
    // One centimetre beyond the barrel, which ends at 0.52 + 0.15 = 0.67.
    j[J::Tip] = m.Node(arm, "Tip", {0, -0.34f, 0.68f});
    return width;
}

// Reuses the human joint slots: Hips is the body, shoulders and elbows are the front legs, hips
// and knees the back ones. Spine stays null, so code that walks the table must expect gaps.
void BuildDog(Maker& m, Transform& root, Joints& j) {
    const Color furs[4] = {Rgb(0.42f, 0.3f, 0.2f), Rgb(0.26f, 0.25f, 0.25f), Rgb(0.56f, 0.45f, 0.32f),
                           Rgb(0.16f, 0.14f, 0.13f)};
    const Color fur = furs[m.Variant()];
    // The same fur at 60 percent brightness, so a red of 0.42 becomes 0.252.
    const Color dark = Rgb(fur.r * 0.6f, fur.g * 0.6f, fur.b * 0.6f);
    j[J::Root] = &root;
    // Legs add up as on the human: 0.1 + 0.22 + 0.235 = 0.555, so the paws touch the floor with 5
    // mm to spare.
    Transform& body = *(j[J::Hips] = m.Node(root, "Body", {0, 0.55f, 0}));
    m.Box(body, "Chest", {0, 0.01f, 0.16f}, {0.32f, 0.32f, 0.45f}, fur);
    m.Box(body, "Loin", {0, 0.02f, -0.2f}, {0.27f, 0.26f, 0.4f}, fur);
    Transform& head = *(j[J::Head] = m.Node(body, "Head", {0, 0.14f, 0.38f}));
    m.Box(head, "Neck", {0, -0.02f, 0.0f}, {0.16f, 0.2f, 0.18f}, fur, {-30, 0, 0});
    m.Box(head, "Skull", {0, 0.08f, 0.1f}, {0.24f, 0.22f, 0.24f}, fur);
    m.Box(head, "Snout", {0, 0.03f, 0.28f}, {0.13f, 0.11f, 0.18f}, dark);
    m.Box(head, "Nose", {0, 0.07f, 0.37f}, {0.06f, 0.04f, 0.03f}, Rgb(0.05f, 0.05f, 0.05f));
    m.Box(head, "Ear.L", {-0.08f, 0.21f, 0.05f}, {0.06f, 0.11f, 0.04f}, dark, {0, 0, -12});
    m.Box(head, "Ear.R", {0.08f, 0.21f, 0.05f}, {0.06f, 0.11f, 0.04f}, dark, {0, 0, 12});
    m.Eyes(head, 0.12f, 0.222f, 0.065f, 0.045f, kRedEyes);
    // These three tables run in parallel, in the order front left, front right, back left, back
    // right. A change of order in one must be made in all, and in the position formula below.
    const J upper[4] = {J::ShoulderL, J::ShoulderR, J::HipL, J::HipR};
    const J lower[4] = {J::ElbowL, J::ElbowR, J::KneeL, J::KneeR};
    const char* names[4] = {"Leg.FL", "Leg.FR", "Leg.BL", "Leg.BR"};
    for (int i = 0; i < 4; ++i) {
        // Even indices are on the left and the first two are in front: i = 1 gives x = 0.1, z =
        // 0.3, the front right leg.
        const float x = i % 2 == 0 ? -0.1f : 0.1f, z = i < 2 ? 0.3f : -0.32f;
        Transform& top = *(j[upper[i]] = m.Node(body, names[i], {x, -0.1f, z}));
        m.Box(top, "Upper", {0, -0.1f, 0}, {0.09f, 0.25f, 0.11f}, fur);
        Transform& low = *(j[lower[i]] = m.Node(top, "Lower", {0, -0.22f, 0}));
        m.Box(low, "Shank", {0, -0.1f, 0}, {0.07f, 0.22f, 0.08f}, fur);
        m.Box(low, "Paw", {0, -0.215f, 0.03f}, {0.08f, 0.04f, 0.11f}, dark);
    }
    // Sits at the rear face of the loin (-0.2 - 0.2), with the brush starting at the joint, so the
    // tail wags from its root.
    Transform& tail = *(j[J::Tail] = m.Node(body, "Tail", {0, 0.1f, -0.4f}));
    m.Box(tail, "Brush", {0, 0, -0.15f}, {0.06f, 0.06f, 0.3f}, dark);
    j[J::Tip] = m.Node(head, "Tip", {0, 0.02f, 0.38f});
}

// Where the hands hold a weapon, in the weapon's space.
struct Grip {
    // No model changes the right hand; the left default serves the rifle, whose handguard is above
    // it, and empty hands.
    Vec3 right{0, -0.05f, 0};
    Vec3 left{0, -0.02f, 0.25f};
};

// Builds the model, records its muzzle or far end as Tip and returns the hand positions for the
// arms to reach. Adding a model means setting the tip as well, and the left hand if the default
// does not fit.
Grip BuildWeapon(Maker& m, Transform& root, WeaponModel model, Joints& j) {
    Grip g;
    Vec3 tip{0, 0.04f, 0.3f};
    switch (model) {
        case WeaponModel::None:
            // Leaves before a Tip is made, so that joint stays null for empty hands while the arms
            // still get a grip to reach for.
            return g;
        case WeaponModel::Pistol:
            m.Box(root, "Slide", {0, 0.035f, 0.07f}, {0.035f, 0.045f, 0.2f}, kMetal);
            m.Box(root, "Frame", {0, 0.005f, 0.06f}, {0.03f, 0.03f, 0.15f}, Rgb(0.22f, 0.22f, 0.24f));
            m.Box(root, "Grip", {0, -0.05f, -0.01f}, {0.032f, 0.11f, 0.045f}, Rgb(0.1f, 0.1f, 0.1f), {-15, 0, 0});
            // Both hands close around the grip, the left a little to the side.
            g.left = {-0.02f, -0.07f, 0.0f};
            tip = {0, 0.035f, 0.18f};
            break;
        case WeaponModel::Rifle:
            m.Box(root, "Receiver", {0, 0.03f, 0.08f}, {0.05f, 0.08f, 0.34f}, kMetal);
            m.Box(root, "Handguard", {0, 0.03f, 0.33f}, {0.056f, 0.06f, 0.22f}, kOlive);
            m.Rod(root, "Barrel", {0, 0.04f, 0.52f}, 0.025f, 0.2f, kMetal);
            m.Box(root, "Stock", {0, 0.0f, -0.2f}, {0.045f, 0.09f, 0.24f}, kOlive);
            m.Box(root, "Magazine", {0, -0.08f, 0.15f}, {0.035f, 0.15f, 0.06f}, kMetal, {15, 0, 0});
            m.Box(root, "Grip", {0, -0.05f, 0.0f}, {0.03f, 0.09f, 0.04f}, kMetal, {-15, 0, 0});
            m.Box(root, "Sight", {0, 0.09f, 0.06f}, {0.02f, 0.04f, 0.06f}, kMetal);
            // The barrel's end: 0.52 plus half of 0.2.
            tip = {0, 0.04f, 0.62f};
            break;
        case WeaponModel::Shotgun:
            m.Box(root, "Receiver", {0, 0.03f, 0.03f}, {0.05f, 0.07f, 0.2f}, kMetal);
            m.Rod(root, "Barrel", {0, 0.05f, 0.38f}, 0.032f, 0.55f, kMetal);
            m.Rod(root, "Pump", {0, 0.012f, 0.32f}, 0.05f, 0.18f, kWood);
            m.Box(root, "Stock", {0, -0.01f, -0.22f}, {0.045f, 0.09f, 0.3f}, kWood, {-6, 0, 0});
            // The same Z as the centre of the pump, so the left hand holds it.
            g.left = {0, -0.01f, 0.32f};
            tip = {0, 0.05f, 0.66f};
            break;
        case WeaponModel::Sniper:
            m.Box(root, "Receiver", {0, 0.03f, 0.05f}, {0.05f, 0.07f, 0.3f}, kMetal);
            m.Rod(root, "Barrel", {0, 0.04f, 0.5f}, 0.022f, 0.62f, kMetal);
            m.Rod(root, "Scope", {0, 0.11f, 0.06f}, 0.05f, 0.28f, Rgb(0.08f, 0.08f, 0.08f));
            // The scope ends at 0.06 + 0.14 = 0.2. A half height of 0.005 makes the lens 1 cm
            // thick, so it sits right on that end.
            m.Shape(root, "Lens", PrimitiveType::Cylinder, {0, 0.11f, 0.205f}, {0.04f, 0.005f, 0.04f},
                    Rgb(0.3f, 0.6f, 0.9f), {90, 0, 0}, Rgb(0.15f, 0.3f, 0.45f));
            m.Box(root, "Stock", {0, 0.0f, -0.25f}, {0.05f, 0.1f, 0.3f}, Rgb(0.24f, 0.28f, 0.2f));
            g.left = {0, 0.0f, 0.3f};
            tip = {0, 0.04f, 0.82f};
            break;
        case WeaponModel::Smg:
            m.Box(root, "Receiver", {0, 0.03f, 0.05f}, {0.05f, 0.08f, 0.24f}, kMetal);
            m.Rod(root, "Barrel", {0, 0.04f, 0.22f}, 0.024f, 0.12f, kMetal);
            m.Box(root, "Magazine", {0, -0.11f, 0.09f}, {0.03f, 0.2f, 0.05f}, kMetal);
            m.Box(root, "Grip", {0, -0.05f, -0.02f}, {0.03f, 0.09f, 0.04f}, kMetal, {-15, 0, 0});
            m.Box(root, "Stock", {0, 0.02f, -0.16f}, {0.02f, 0.03f, 0.18f}, Rgb(0.25f, 0.25f, 0.27f));
            // On the magazine, which serves as the front handle.
            g.left = {0, -0.1f, 0.09f};
            tip = {0, 0.04f, 0.29f};
            break;
        case WeaponModel::RocketLauncher:
            m.Rod(root, "Tube", {0, 0.08f, 0.12f}, 0.13f, 1.0f, kOlive);
            m.Shape(root, "Warhead", PrimitiveType::Sphere, {0, 0.08f, 0.66f}, {0.14f, 0.14f, 0.22f},
                    Rgb(0.22f, 0.25f, 0.16f));
            m.Box(root, "Grip", {0, -0.03f, 0.0f}, {0.03f, 0.1f, 0.04f}, kMetal, {-10, 0, 0});
            m.Box(root, "Sight", {-0.08f, 0.12f, 0.2f}, {0.03f, 0.06f, 0.08f}, kMetal);
            g.left = {0, -0.03f, 0.3f};
            tip = {0, 0.08f, 0.78f};
            break;
        case WeaponModel::Melee:
            // Stands upright with a 20 degree lean forward, 0.68 long for its Y scale of 0.34. Its
            // upper end is then at y = 0.28 + 0.34 cos 20 = 0.6 and z = 0.12 + 0.34 sin 20 = 0.24,
            // which is the tip below; move or tilt the bat and the tip must be worked out again.
            m.Shape(root, "Bat", PrimitiveType::Cylinder, {0, 0.28f, 0.12f}, {0.055f, 0.34f, 0.055f}, kWood,
                    {20, 0, 0});
            m.Shape(root, "Tape", PrimitiveType::Cylinder, {0, 0.0f, 0.0f}, {0.045f, 0.07f, 0.045f},
                    Rgb(0.1f, 0.1f, 0.1f), {20, 0, 0});
            g.left = {0, -0.1f, -0.04f};
            tip = {0, 0.6f, 0.24f};
            break;
        case WeaponModel::Grenade:
            m.Shape(root, "Body", PrimitiveType::Sphere, {0, 0.02f, 0.02f}, {0.075f, 0.09f, 0.075f}, kOlive);
            m.Shape(root, "Fuse", PrimitiveType::Cylinder, {0, 0.075f, 0.02f}, {0.025f, 0.015f, 0.025f}, kSteel);
            m.Box(root, "Lever", {0.0f, 0.06f, -0.015f}, {0.015f, 0.06f, 0.01f}, kSteel, {-20, 0, 0});
            g.left = {-0.05f, -0.05f, 0.1f};
            tip = {0, 0.08f, 0.02f};
            break;
    }
    j[J::Tip] = m.Node(root, "Tip", tip);
    return g;
}

// A sleeve and a glove from a point behind the weapon to where the hand holds it.
void Arm(Maker& m, Transform& root, const char* name, const Vec3& from, const Vec3& hand, Transform*& joint) {
    // `from` and `hand` must differ, since a zero vector gives no direction to turn towards. For
    // the right arm with the default grip this is (-0.1, 0.1, 0.3), about 0.33 long.
    const Vec3 along = hand - from;
    const float length = glm::length(along);
    Transform& shoulder = *(joint = m.Node(root, name, from));
    // Points the joint's +Z at the hand, so sleeve and glove need only distances along Z. The
    // arms' poses move the Root joint alone and leave this aim as it is.
    shoulder.LocalRotation(LookRotation(along));
    // Covers the first nine tenths of the way; the glove is centred on the end point and hides the
    // rest.
    m.Box(shoulder, "Sleeve", {0, 0, length * 0.45f}, {0.085f, 0.09f, length * 0.9f}, Rgb(0.24f, 0.29f, 0.36f));
    m.Box(shoulder, "Glove", {0, 0, length}, {0.075f, 0.085f, 0.11f}, Rgb(0.11f, 0.1f, 0.09f));
}

// A soft dark disc on the ground under a body: without shadows, it keeps feet on the floor.
void BlobShadow(Maker& m, Transform& rigObject, float width, float length) {
    // Hung on the rig object rather than on the root, so it stays flat when a pose tips or sinks
    // the body. It floats 11 to 19 mm up to keep clear of the floor's surface, and its alpha of
    // 0.35 gets it a transparent material.
    m.Shape(rigObject, "Shadow", PrimitiveType::Cylinder, {0, 0.015f, 0}, {width, 0.004f, length}, {0, 0, 0, 0.35f});
}

}  // namespace

float BuildBody(Runtime& runtime, RigKind kind, WeaponModel weapon, Transform& root, int layer, const Palette& palette,
                Joints& joints) {
    // Clears what an earlier build may have left, so the slots this kind lacks read as null.
    joints.fill(nullptr);
    Maker m(runtime, layer, palette);
    // Arms and loose weapons get no disc, nor does a root without a parent to hang it on. The
    // root's scale does not reach the disc, which is why bosses are given larger sizes here.
    if (Transform* rigObject = root.Parent(); rigObject && kind != RigKind::PlayerArms && kind != RigKind::Weapon) {
        const bool boss = kind == RigKind::BossAxe || kind == RigKind::BossBomber || kind == RigKind::BossGunner;
        if (kind == RigKind::Dog)
            BlobShadow(m, *rigObject, 0.55f, 1.05f);
        else
            BlobShadow(m, *rigObject, boss ? 1.2f : 0.8f, boss ? 1.0f : 0.65f);
    }
    switch (kind) {
        case RigKind::Zombie:
            return BuildZombie(m, root, false, joints);
        case RigKind::Crawler:
            return BuildZombie(m, root, true, joints);
        case RigKind::Dog:
            BuildDog(m, root, joints);
            return 0.0f;
        case RigKind::BossAxe:
            // Enlarges the whole boss through the root, to about 2.65 m here. The returned
            // thickness does not include this scale: it is 1.25 for this boss.
            root.LocalScale(Vec3(1.45f));
            return BuildAxeBoss(m, root, joints);
        case RigKind::BossBomber:
            root.LocalScale(Vec3(1.3f));
            return BuildBomberBoss(m, root, joints);
        case RigKind::BossGunner:
            root.LocalScale(Vec3(1.4f));
            return BuildGunnerBoss(m, root, joints);
        case RigKind::PlayerArms: {
            // The weapon comes first because its grip decides where the two arms end. The arms
            // take the shoulder slots; elbows stay null.
            joints[J::Root] = &root;
            const Grip grip = BuildWeapon(m, root, weapon, joints);
            Arm(m, root, "Arm.R", {0.1f, -0.15f, -0.3f}, grip.right, joints[J::ShoulderR]);
            Arm(m, root, "Arm.L", {-0.17f, -0.17f, -0.06f}, grip.left, joints[J::ShoulderL]);
            return 0.0f;
        }
        case RigKind::Weapon:
            joints[J::Root] = &root;
            // Nobody holds this one, so the grip is dropped.
            BuildWeapon(m, root, weapon, joints);
            return 0.0f;
    }
    return 0.0f;
}

}  // namespace engine::rig
