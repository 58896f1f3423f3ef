// UI built from data files: calls bound by name, sprites as assets, clones.
#include <gtest/gtest.h>

#include <filesystem>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "support/FixtureTypes.h"
#include "support/TempDir.h"

namespace ui_test {
namespace {

using testing_support::Listener;
using testing_support::WriteFile;

// Writes a small project to disk: a build list with one scene, a sprite asset and the scene that
// uses both.
struct MenuContent {
    MenuContent() {
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "assets");
        WriteFile(dir / "build.json", R"({"scenes": ["Menu"]})");
        // The sprite is a 128x64 piece of a 512x256 texture, starting halfway down its left edge.
        WriteFile(dir / "assets" / "play.json", R"({"type": "Sprite", "fields": {"texture": "sprites/ui.png",
            "textureSize": [512, 256], "position": [0, 128], "size": [128, 64]}})");
        // Targets are ids from the same file. Ping names the object 10, Damage the component 11 on
        // it, and both come after the controls that refer to them, so loading has to resolve
        // forward references. No handler is called Reload.
        WriteFile(dir / "scenes" / "Menu.json", R"({"objects": [
          {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
            {"name": "Play", "components": [
              {"type": "RectTransform", "fields": {"sizeDelta": [200, 100], "anchoredPosition": [-400, 0]}},
              {"type": "Image", "fields": {"sprite": {"asset": "assets/play.json"}}},
              {"type": "Button", "fields": {"onClick": [{"target": 10, "method": "Ping"}]}}]},
            {"name": "Fire", "components": [
              {"type": "RectTransform", "fields": {"sizeDelta": [100, 100], "anchoredPosition": [400, 0]}},
              {"type": "Image", "fields": {"color": [1, 0, 0, 0.5]}},
              {"type": "PointerTrigger", "fields": {
                "onDown": [{"target": 11, "method": "Damage", "arg": "Float", "float": 2.5}],
                "onUp": [{"target": 10, "method": "Reload"}]}}]}]},
          {"id": 10, "name": "Listener", "components": [{"type": "Listener", "id": 11}]}]})");
    }
    testing_support::TempDir dir;
};

// Handed to the runtime as a callback: the scene needs both the UI types and the fixture's
// Listener registered before it loads.
void Register(engine::TypeRegistry& types) {
    engine::RegisterUiTypes(types);
    testing_support::RegisterFixtureTypes(types);
}

class UiContentTest : public ::testing::Test {
public:
    UiContentTest() : menu(Register, content.dir.Path()) {
        // The screen size is set before the load so that the first layout already uses it.
        menu.runtime.GetScreen() = {1920, 1080, 96.0f};
        // A constructor cannot use ASSERT, which returns from the function, so a failed load is
        // only recorded here.
        EXPECT_TRUE(menu.runtime.Scenes().LoadScene("Menu"));
        menu.Frames(1);
        listener = engine::FindObjectOfType<Listener>();
    }
    // The named object must exist and have a RectTransform, as neither lookup is checked. It must
    // also have been laid out, since its centre is where the pointer goes. Press and release get a
    // frame each.
    void TapOn(const char* name) {
        const Vec2 at = UiTest::Centre(*engine::GameObject::Find(name)->GetComponent<engine::RectTransform>());
        auto& feed = menu.runtime.Get<engine::InputSystem>();
        feed.PointerDown(0, at);
        menu.Frames(1);
        feed.PointerUp(0, at);
        menu.Frames(1);
    }

    // Declared before the runtime, so the files exist when it is built and outlast it on teardown.
    MenuContent content;
    testing_support::TestRuntime menu;
    Listener* listener = nullptr;
};

TEST_F(UiContentTest, BoundCallsReachTheirNamedHandlers) {
    // The checks below read through this pointer, so the test stops here if the scene brought no
    // listener.
    ASSERT_NE(listener, nullptr);
    TapOn("Play");
    EXPECT_EQ(listener->pings, 1);

    TapOn("Fire");
    EXPECT_FLOAT_EQ(listener->damage, 2.5f);
    EXPECT_TRUE(menu.runtime.Log().Contains("\"Reload\""));  // no such handler: logged, nothing else

    // A copy keeps its binding to the object outside the copied tree.
    engine::GameObject* play = engine::GameObject::Find("Play");
    engine::GameObject* copy = engine::Instantiate(*play, play->transform()->Parent());
    copy->Name("Copy");
    // Moved away from the original at (-400, 0), so a tap on one cannot hit the other.
    copy->GetComponent<engine::RectTransform>()->AnchoredPosition({0.0f, -300.0f});
    menu.Frames(1);
    TapOn("Copy");
    // The second ping comes from the copy and reaches the same listener, since the target was not
    // cloned.
    EXPECT_EQ(listener->pings, 2);
}

TEST_F(UiContentTest, ImagesDrawTheirSpriteRectangle) {
    auto* image = engine::GameObject::Find("Play")->GetComponent<engine::Image>();
    // Replaces the 200x100 from the scene file with the sprite's own size.
    image->SetNativeSize();
    menu.Frames(1);
    EXPECT_EQ(image->Rect()->SizeDelta(), Vec2(128.0f, 64.0f));
    const auto& draw = menu.runtime.Get<engine::UiSystem>().DrawList().canvases.at(0);
    const engine::UiQuad& q = draw.quads.at(0);
    EXPECT_EQ(q.texture, "sprites/ui.png");
    // v is 128 / 256 = 0.5 at the top and (128 + 64) / 256 = 0.75 at the bottom; u ends at 128 /
    // 512 = 0.25.
    EXPECT_EQ(q.uvs[0], Vec2(0.0f, 0.5f));
    EXPECT_EQ(q.uvs[2], Vec2(0.25f, 0.75f));
    EXPECT_EQ(q.corners[2].x - q.corners[0].x, 128.0f);
    // The second quad is Fire, which has a colour but no sprite and is drawn all the same.
    EXPECT_EQ(draw.quads.at(1).color, (engine::Color{1, 0, 0, 0.5f}));
}

}  // namespace
}  // namespace ui_test
