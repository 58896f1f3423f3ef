// What the renderer draws, read back from an offscreen frame: colours at known
// places rather than exact images.
#include <algorithm>

#include "RenderFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/render/Light.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

namespace render_test {
namespace {

using engine::CameraClear;

// Used both as an object's layer and as a bit in a camera's mask, where it is 1 << 8.
constexpr int kWeaponLayer = 8;

TEST_F(OffscreenTest, DrawsAnObjectOverTheClearColourAndOnlyTheLayersTheCameraSees) {
    engine::Camera* camera = MakeCamera("Camera", {0, 0, 0}, CameraClear::SolidColor, kBlue);
    MakeShape("Cube", {0, 0, 5}, Vec3(1.0f), MakeMaterial(kRed), 3);

    engine::Bitmap frame = Frame();
    EXPECT_TRUE(Near(Centre(frame), kRed));
    EXPECT_TRUE(Near(frame.At(2, 2), kBlue));
    EXPECT_TRUE(Near(frame.At(kWidth - 3, kHeight - 3), kBlue));

    // Bit n of the mask stands for layer n. This mask has every bit but the cube's, and the next
    // one has the cube's alone.
    camera->CullingMask(~(1 << 3));
    EXPECT_TRUE(Near(Centre(Frame()), kBlue)) << "layer 3 is not in the mask";
    camera->CullingMask(1 << 3);
    EXPECT_TRUE(Near(Centre(Frame()), kRed));
}

TEST_F(OffscreenTest, MeshDataDrawsWithItsVertexColours) {
    MakeCamera("Camera", {0, 0, 0}, CameraClear::SolidColor, kBlue);
    auto* mesh = MakeAsset<engine::MeshData>();
    mesh->positions = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}};  // clockwise seen from the camera
    // The material is white, so the green in the frame can only come from the vertices.
    mesh->colors = {kGreen, kGreen, kGreen};
    mesh->indices = {0, 1, 2};
    MakeShape("Triangle", {0, 0, 3}, Vec3(1.0f), MakeMaterial(kWhite))->CustomMesh(mesh);
    EXPECT_TRUE(Near(Centre(Frame()), kGreen));
}

TEST_F(OffscreenTest, CamerasDrawInDepthOrderSoTheWeaponCameraDrawsOverTheWorld) {
    // The weapon's cube is further away than the world's; only the order of the cameras puts it in front.
    MakeCamera("Main", {0, 0, 0}, CameraClear::SolidColor, kBlue, 0, ~(1 << kWeaponLayer));
    // Clearing depth alone keeps the world's picture, yet lets the cube at distance 10 pass the
    // depth test in front of the one at 3. Its mask holds only the weapon layer, the one that the
    // main camera leaves out.
    engine::Camera* weapon = MakeCamera("Weapon", {0, 0, 0}, CameraClear::DepthOnly, kBlack, 1, 1 << kWeaponLayer);
    MakeShape("World", {0, 0, 3}, Vec3(1.0f), MakeMaterial(kRed));
    MakeShape("Weapon", {0, 0, 10}, Vec3(1.0f), MakeMaterial(kGreen), kWeaponLayer);

    EXPECT_TRUE(Near(Centre(Frame()), kGreen));

    // Drawn first, the weapon camera is wiped by the main camera's clear.
    weapon->Depth(-1);
    const engine::Bitmap frame = Frame();
    // The weapon's cube was drawn before the main camera cleared the frame, so only the world's
    // cube remains.
    EXPECT_TRUE(Near(Centre(frame), kRed));
    EXPECT_TRUE(Near(frame.At(2, 2), kBlue));
}

TEST_F(OffscreenTest, LightsBrightenLitSurfacesWhileEnabledAndFollowTheirIntensity) {
    MakeCamera("Camera", {0, 0, 0}, CameraClear::SolidColor, kBlue);
    MakeShape("Wall", {0, 0, 4}, {6, 6, 1}, MakeMaterial(kWhite, false));
    engine::GameObject* lamp = rt.CreateObject("Lamp");
    // The lamp hangs between the camera at 0 and the wall at 4, and its range of 5 reaches the
    // wall.
    lamp->transform()->Position({0, 0, 2});
    auto* light = lamp->AddComponent<engine::Light>();
    light->Range(5);
    light->Intensity(1.5f);

    const float lit = Brightness(Centre(Frame()));
    light->Enabled(false);
    // What is left without the lamp is the base that the other two readings are measured against.
    const float dark = Brightness(Centre(Frame()));
    light->Enabled(true);
    light->Intensity(0.5f);
    const float dim = Brightness(Centre(Frame()));
    EXPECT_GT(lit, dark + 0.3f);
    // The readings are compared by order and margin, as the exact brightness depends on the
    // shading.
    EXPECT_GT(dim, dark + 0.05f);
    EXPECT_LT(dim, lit - 0.1f);
}

TEST_F(OffscreenTest, LowerQualityLevelsDrawTheSceneAtALowerResolution) {
    MakeCamera("Camera", {0, 0, 0}, CameraClear::SolidColor, kBlue);
    MakeShape("Cube", {0.13f, 0.07f, 5}, Vec3(1.0f), MakeMaterial(kRed));
    // Stretched up, a smaller picture blends the colours along the cube's edges.
    auto blended = [&](int level) {
        rt.Quality().Level(level);
        const engine::Bitmap frame = Frame();
        int count = 0;
        for (int x = 0; x < kWidth; ++x) {
            const Color c = frame.At(x, kHeight / 2);
            if (!Near(c, kRed, 0.05f) && !Near(c, kBlue, 0.05f)) ++count;
        }
        EXPECT_TRUE(Near(Centre(frame), kRed)) << level;
        return count;
    };
    // At full size each pixel of the row is either cube or background, so none is blended.
    EXPECT_EQ(blended(2), 0) << "High draws at full size";
    // A level below full size must blend at least one pixel, and the lowest at least two.
    EXPECT_GE(blended(1), 1);
    EXPECT_GE(blended(0), 2);
}

TEST_F(OffscreenTest, LowerQualityLevelsLightWithFewerLamps) {
    MakeCamera("Camera", {0, 0, 0}, CameraClear::SolidColor, kBlue);
    MakeShape("Wall", {0, 0, 4}, {6, 6, 1}, MakeMaterial(kWhite, false));
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* lamp = rt.CreateObject("Lamp");
        // Eight lamps from x = -0.35 to 0.35 in steps of 0.1, all close to the wall's centre,
        // where the brightness is read.
        lamp->transform()->Position({0.1f * float(i) - 0.35f, 0, 2});
        auto* light = lamp->AddComponent<engine::Light>();
        light->Range(5);
        // Each lamp is weak, so that even all eight together (0.64) leave room below full white.
        // Once the wall was saturated, more lamps would make no difference.
        light->Intensity(0.08f);
    }
    float brightness[3];
    for (int level = 0; level < 3; ++level) {
        rt.Quality().Level(level);
        brightness[level] = Brightness(Centre(Frame()));
    }
    // Low takes two lamps, Medium four, High all eight.
    EXPECT_GT(brightness[1], brightness[0] + 0.05f);
    // This step adds four lamps where the one before added two, hence the larger margin.
    EXPECT_GT(brightness[2], brightness[1] + 0.08f);
}

TEST_F(OffscreenTest, SkyGradientAndFogComeFromTheSceneSettings) {
    MakeCamera("Camera", {0, 0, 0}, CameraClear::Sky, kBlack);
    engine::GameObject* world = rt.CreateObject("World");
    auto* settings = world->AddComponent<engine::RenderSettings>();
    settings->SkyTop(kRed);
    settings->SkyHorizon(kGreen);
    settings->SkyBottom(kBlue);

    engine::Bitmap sky = Frame();
    // Row 0 is the top of the picture, so it looks up into the sky.
    EXPECT_GT(sky.At(kWidth / 2, 0).r, 0.5f) << "looking up shows the top colour";
    EXPECT_GT(sky.At(kWidth / 2, kHeight - 1).b, 0.5f) << "looking down shows the bottom colour";
    EXPECT_TRUE(Near(Centre(sky), kGreen, 0.2f)) << "level, the horizon colour";

    settings->Fog(true);
    settings->FogMode(engine::FogMode::Linear);
    // With linear fog from 0 to 10, the share of fog is about the distance divided by 10: nearly
    // all of it at the far cube and around a tenth at the near one.
    settings->FogStart(0);
    settings->FogEnd(10);
    settings->FogColor({1, 1, 0, 1});
    // Both cubes are lit materials and there is no lamp, so the ambient light is what shows their
    // dark grey.
    settings->AmbientColor(kWhite);
    MakeShape("Near", {-0.6f, 0, 1}, {0.5f, 0.5f, 0.5f}, MakeMaterial({0.2f, 0.2f, 0.2f, 1}, false));
    MakeShape("Far", {0, 0, 9.5f}, {3, 3, 1}, MakeMaterial({0.2f, 0.2f, 0.2f, 1}, false));
    const engine::Bitmap fogged = Frame();
    EXPECT_TRUE(Near(Centre(fogged), {1, 1, 0, 1}, 0.12f)) << "nearly at the fog's end";
    EXPECT_LT(Brightness(fogged.At(kWidth / 2 - 50, kHeight / 2)), 0.4f) << "close by, little fog";
}

TEST_F(OffscreenTest, ParticlesDrawAsCameraFacingQuads) {
    // The particle types must be known to the runtime before a ParticleSystem is added below.
    engine::RegisterParticleTypes(rt.Types());
    MakeCamera("Camera", {0, 0, 0}, CameraClear::SolidColor, kBlue);
    engine::GameObject* go = rt.CreateObject("Sparks");
    go->transform()->Position({0, 0, 4});
    go->transform()->EulerAngles({0, 90, 0});  // the quad still faces the camera
    auto* sparks = go->AddComponent<engine::ParticleSystem>();
    // With no automatic start, no speed and no radius, the one particle emitted by hand stays at
    // the object's position, in the middle of the picture. Its lifetime of 10 seconds keeps it
    // alive until the frame is drawn.
    sparks->playOnAwake = false;
    sparks->startSpeed = engine::FloatRange(0.0f);
    sparks->startSize = engine::FloatRange(3.0f);
    sparks->startLifetime = engine::FloatRange(10.0f);
    sparks->startColor = {{1, 1, 0, 1}, {1, 1, 0, 1}};
    sparks->shape.radius = 0.0f;
    sparks->Emit(1);

    const Color c = Centre(Frame());
    EXPECT_GT(c.r, 0.8f);
    EXPECT_GT(c.g, 0.8f);
    // Little blue is left, so the yellow quad covers the blue background instead of missing the
    // centre.
    EXPECT_LT(c.b, 0.3f);
}

TEST_F(OffscreenTest, UiWidgetsDrawInTheirRectanglesOverTheScene) {
    MakeCamera("Camera", {0, 0, 0}, CameraClear::SolidColor, kBlue);
    engine::GameObject* root = rt.CreateObject("Canvas");
    root->AddComponent<engine::RectTransform>();
    // The reference resolution equals the frame's size, so one canvas unit is one pixel and the
    // offsets below can be read as pixels.
    root->AddComponent<engine::Canvas>()->ReferenceResolution({float(kWidth), float(kHeight)});
    // Makes a child of the canvas with its own rectangle; the widget is added to it by the caller.
    auto element = [&](const char* name, engine::Vec2 position, engine::Vec2 size) {
        engine::GameObject* go = rt.CreateObject(name, root->transform());
        auto* r = go->AddComponent<engine::RectTransform>();
        r->SizeDelta(size);
        r->AnchoredPosition(position);
        return go;
    };
    auto* red = element("Red", {-50, 0}, {30, 30})->AddComponent<engine::Image>();
    red->Color(kRed);
    auto* bar = element("Bar", {20, 20}, {60, 16})->AddComponent<engine::Image>();
    bar->Color(kGreen);
    bar->Type(engine::Image::ImageType::Filled);
    bar->FillMethod(engine::Image::ImageFill::Horizontal);
    // Half of a bar 60 wide: the left 30 pixels are filled, and the two samples at 15 either side
    // of its centre fall in the middle of each half.
    bar->FillAmount(0.5f);
    auto* label = element("Label", {20, -20}, {70, 24})->AddComponent<engine::Text>();
    label->Value("OK");
    label->FontSize(18);
    label->Color(kWhite);

    const engine::Bitmap frame = Frame();
    auto centre = [](const engine::Component* c) {
        // The rectangles are read from the widgets after the frame has run, so the samples follow
        // the layout instead of repeating its sums.
        const engine::UiRect r = c->GetComponent<engine::RectTransform>()->ScreenRect();
        return std::pair{int(r.x + r.width / 2), int(r.y + r.height / 2)};
    };
    auto [rx, ry] = centre(red);
    EXPECT_TRUE(Near(frame.At(rx, ry), kRed));
    auto [bx, by] = centre(bar);
    EXPECT_TRUE(Near(frame.At(bx - 15, by), kGreen)) << "the filled half";
    EXPECT_TRUE(Near(frame.At(bx + 15, by), kBlue)) << "the empty half";
    const engine::UiRect text = label->GetComponent<engine::RectTransform>()->ScreenRect();
    // Where the strokes of a letter fall depends on the font, so the whole box is searched. The
    // green channel tells white text from the blue behind it.
    float brightest = 0.0f;
    for (int y = int(text.y); y < int(text.y + text.height); ++y)
        for (int x = int(text.x); x < int(text.x + text.width); ++x) brightest = std::max(brightest, frame.At(x, y).g);
    EXPECT_GT(brightest, 0.8f) << "white glyphs inside the text's box";
}

TEST(OffscreenTextures, LoadFromTheContentFolderAndAMissingOneIsACheckerLoggedOnce) {
    testing_support::TempDir content;
    std::filesystem::create_directories(content / "textures");
    engine::Bitmap green;
    green.width = green.height = 4;
    green.rgba.assign(4 * 4 * 4, 0);
    // Four bytes per pixel: index 1 is green and index 3 is alpha, which gives an opaque green
    // image.
    for (std::size_t i = 0; i < green.rgba.size(); i += 4) green.rgba[i + 1] = green.rgba[i + 3] = 255;
    ASSERT_TRUE(engine::WritePng(green, content / "textures" / "green.png"));

    // The fixture takes its content folder in the constructor, which TEST_F has no way to pass, so
    // it is derived and built by hand. TestBody is pure virtual in the base and needs a body,
    // though it is not used.
    struct Textured : OffscreenTest {
        explicit Textured(const std::filesystem::path& root) : OffscreenTest(root) {}
        void TestBody() override {}
    } f(content.Path());
    // A machine without a graphics context skips the test instead of failing it.
    if (!f.Open(false)) GTEST_SKIP() << "no OpenGL context on this machine: " << f.error;
    engine::Camera* camera = f.MakeCamera("Camera", {0, 0, 0}, CameraClear::SolidColor, kBlue);
    engine::Material* good = f.MakeMaterial(kWhite);
    good->Texture("textures/green.png");
    engine::Material* missing = f.MakeMaterial(kWhite);
    missing->Texture("textures/nothing-here.png");
    f.MakeShape("Good", {-1, 0, 4}, Vec3(1.5f), good, 0, engine::PrimitiveType::Quad);
    f.MakeShape("Missing", {1, 0, 4}, Vec3(1.5f), missing, 0, engine::PrimitiveType::Quad);
    // The scene is drawn twice, so the count of log lines below also covers a second use of the
    // missing texture.
    f.Frame();
    const engine::Bitmap frame = f.Frame();

    // The quads' centres are projected to pixels, so the samples stay on them if the frame's size
    // or field of view changes.
    const Vec3 left = camera->WorldToScreenPoint({-1, 0, 4}), right = camera->WorldToScreenPoint({1, 0, 4});
    EXPECT_TRUE(Near(frame.Average(int(left.x) - 4, int(left.y) - 4, 8, 8), kGreen, 0.05f));
    // The average over 16 x 16 pixels mixes both colours of the checker: some red and blue, almost
    // no green.
    const Color checker = frame.Average(int(right.x) - 8, int(right.y) - 8, 16, 16);
    EXPECT_GT(checker.r, 0.2f);
    EXPECT_GT(checker.b, 0.2f);
    EXPECT_LT(checker.g, 0.1f) << "magenta and black";
    int lines = 0;
    // The comparison counts as 1 for each line that names the missing file.
    for (const std::string& line : f.rt.Log().Lines()) lines += line.find("nothing-here.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(OffscreenTest, TheSameShadersRunOnAnOpenGlEsContext) {
    // Open(true) asks for the ES context, where the test above asks for the desktop one with
    // false.
    if (!Open(true)) GTEST_SKIP() << "no OpenGL ES context on this machine: " << error;
    MakeCamera("Camera", {0, 0, 0}, CameraClear::Sky, kBlack);
    MakeShape("Lit", {-1, 0, 5}, Vec3(1.0f), MakeMaterial(kWhite, false));
    MakeShape("Unlit", {1, 0, 5}, Vec3(1.0f), MakeMaterial(kRed));
    const engine::Bitmap frame = Frame();
    EXPECT_TRUE(Near(frame.At(kWidth / 2 + 16, kHeight / 2), kRed));
    // There is no lamp in this scene, so the lit cube is only required to be visibly bright and
    // not to have an exact colour.
    EXPECT_GT(Brightness(frame.At(kWidth / 2 - 16, kHeight / 2)), 0.2f);
}

}  // namespace
}  // namespace render_test
