// World texts: where they show for the main camera (plain math, no GL), and
// that the renderer draws them there, hides them and allocates nothing doing so.
#include <gtest/gtest.h>

#include <algorithm>

#include "RenderFixture.h"
#include "engine/render/WorldText.h"
#include "support/AllocationCounter.h"
#include "support/TestRuntime.h"

namespace render_test {
namespace {

using engine::Vec2;

TEST(WorldTextScreenPoint, ShowsPointsInFrontAtTheirProjectionAndHidesTheRest) {
    testing_support::TestRuntime t{engine::RegisterRenderTypes};
    t.runtime.GetScreen().width = 1280;
    t.runtime.GetScreen().height = 720;
    auto* camera = t.runtime.CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->transform()->SetPositionAndRotation({2, 1, 0}, engine::Euler(0, 90, 0));  // looking along +X
    camera->NearClipPlane(0.3f);
    struct Case {
        Vec3 world;
        bool shown;
        Vec2 screen;
    } const cases[] = {
        {{12, 1, 0}, true, {640, 360}},
        {{2.5f, 1, 0}, true, {640, 360}},  // just past the near plane
        {{2.2f, 1, 0}, false, {}},         // nearer than the near plane
        {{2, 1, 0}, false, {}},            // at the camera
        {{-8, 1, 0}, false, {}},           // behind
        {{-8, 1, 0.1f}, false, {}},        // behind, slightly aside
        {{12, 1, -20}, true, {640 + 20 * 360 / (10 * std::tan(glm::radians(30.0f))), 360}},  // ahead, off screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.world.x << ", " << c.world.y << ", " << c.world.z);
        const auto at = engine::WorldTextScreenPoint(*camera, c.world);
        ASSERT_EQ(at.has_value(), c.shown);
        if (!c.shown) continue;
        EXPECT_NEAR(at->x, c.screen.x, 0.5f);
        EXPECT_NEAR(at->y, c.screen.y, 0.5f);
    }
}

TEST_F(OffscreenTest, WorldTextsDrawAtTheMainCamerasProjectionOnlyInFrontOfIt) {
    engine::Camera* camera = MakeCamera("Main", {0, 0, 0}, engine::CameraClear::SolidColor, kBlack);
    camera->gameObject()->Tag("MainCamera");
    engine::GameObject* label = rt.CreateObject("Label");
    auto* text = label->AddComponent<engine::WorldText>();
    text->Value("88");
    text->FontSize(20);
    text->Bold(true);
    text->Color(kGreen);
    // Up and to the right of the centre; its projection is where the glyphs must be.
    label->transform()->Position({1, 0.5f, 6});
    const auto at = engine::WorldTextScreenPoint(*camera, label->transform()->Position());
    ASSERT_TRUE(at);
    auto greenestNear = [&](const engine::Bitmap& frame, int radius) {
        float best = 0.0f;
        for (int y = int(at->y) - radius; y <= int(at->y) + radius; ++y)
            for (int x = int(at->x) - radius; x <= int(at->x) + radius; ++x)
                if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) best = std::max(best, frame.At(x, y).g);
        return best;
    };
    EXPECT_GT(greenestNear(Frame(), 8), 0.8f);
    EXPECT_TRUE(Near(Centre(Frame()), kBlack)) << "nothing away from the text";

    // Frames that draw the same text allocate nothing.
    for (int i = 0; i < 5; ++i) Frame();
    const std::size_t before = engine::test::AllocationCount();
    t.Frames(30);
    EXPECT_EQ(engine::test::AllocationCount(), before);

    // Mirrored behind the camera it projects to the same spot, and must not show.
    label->transform()->Position({-1, -0.5f, -6});
    EXPECT_LT(greenestNear(Frame(), 8), 0.1f);
    label->transform()->Position({1, 0.5f, 6});
    camera->gameObject()->Tag("Untagged");
    EXPECT_LT(greenestNear(Frame(), 8), 0.1f) << "no main camera, no world texts";
}

}  // namespace
}  // namespace render_test
