// Camera queries are plain math on the transform and the screen size: no GL.
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "support/TestRuntime.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Gives each test a runtime with a 1280 x 720 screen; the pixel positions below, such as the
// centre at (640, 360), depend on that size.
class CameraTest : public ::testing::Test {
public:
    CameraTest() {
        rt.GetScreen().width = 1280;
        rt.GetScreen().height = 720;
    }
    engine::Camera* MakeCamera(const std::string& name, const std::string& tag = "Untagged") {
        // The tag is set before the camera is added, so the component joins an object that already
        // carries it.
        engine::GameObject* go = rt.CreateObject(name);
        go->Tag(tag);
        return go->AddComponent<engine::Camera>();
    }
    // Must stay above rt, which is a reference into it; members are initialised in the order they
    // are declared.
    testing_support::TestRuntime t{engine::RegisterRenderTypes};
    engine::Runtime& rt = t.runtime;
};

void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripAndRaysPassThroughThem) {
    engine::Camera* camera = MakeCamera("Camera");
    camera->transform()->Position({3, 1.5f, -7});
    camera->transform()->EulerAngles({12, -35, 0});
    camera->FieldOfView(50);
    // The centre, two opposite corners and two points between, at depths from 0.5 to 30, seen by a
    // camera that is both moved and turned.
    const struct {
        Vec2 screen;
        float depth;
    } cases[] = {{{640, 360}, 5}, {{0, 0}, 1}, {{1280, 720}, 30}, {{100, 650}, 0.5f}, {{1100, 40}, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << ", " << c.screen.y << " at " << c.depth);
        const Vec3 world = camera->ScreenToWorldPoint({c.screen, c.depth});
        // The tolerance is wider than the default because x and y are pixels up to 1280, where
        // float rounding is coarser.
        ExpectNear(camera->WorldToScreenPoint(world), {c.screen, c.depth}, 2e-3f);
        const engine::Ray ray = camera->ScreenPointToRay(c.screen);
        const Vec3 toPoint = world - ray.origin;
        EXPECT_NEAR(glm::length(glm::cross(toPoint, ray.direction)), 0.0f, 1e-3f) << "the point lies on the ray";
        // A zero cross product would also hold for a point behind the origin; the dot product
        // rules that out.
        EXPECT_GT(glm::dot(toPoint, ray.direction), -1e-3f);
    }
}

TEST_F(CameraTest, TheScreenCentreLooksAlongTheCameraAndTheTopLeftIsUpAndLeft) {
    engine::Camera* camera = MakeCamera("Camera");
    camera->transform()->EulerAngles({0, 90, 0});  // looking along +X
    const engine::Ray centre = camera->ScreenPointToRay({640, 360});
    ExpectNear(centre.direction, {1, 0, 0});
    // The ray starts on the near plane and not at the camera, which stands at the world's origin
    // here.
    ExpectNear(centre.origin, {camera->NearClipPlane(), 0, 0});
    const engine::Ray corner = camera->ScreenPointToRay({0, 0});
    // Pixel (0, 0) is the top left and y grows downwards, so its ray points up.
    EXPECT_GT(corner.direction.y, 0.0f);
    EXPECT_GT(corner.direction.z, 0.0f) << "left of +X is +Z";
    // At depth 0 the pixel no longer matters: the point is the camera's own position.
    ExpectNear(camera->ScreenToWorldPoint({200, 100, 0}), Vec3(0.0f));
    const Vec3 ahead = camera->WorldToScreenPoint({10, 0, 0});
    ExpectNear(ahead, {640, 360, 10});
    // The vertical field of view spans the screen's height.
    const float edge = 10.0f * std::tan(glm::radians(camera->FieldOfView() / 2));
    // At distance 10 the upper edge of the view is 10 * tan(fov / 2) above the axis, for example
    // 5.77 at 60 degrees, and must land on pixel row 0.
    EXPECT_NEAR(camera->WorldToScreenPoint({10, edge, 0}).y, 0.0f, 0.05f);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    MakeCamera("Other");
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    engine::Camera* main = MakeCamera("Main", "MainCamera");
    EXPECT_EQ(engine::Camera::Main(), main);
    main->Enabled(false);
    // Disabling takes effect without a frame in between, while the checks after enabling and
    // destroying each run one first.
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    main->Enabled(true);
    t.Frames(1);
    EXPECT_EQ(engine::Camera::Main(), main);
    engine::Destroy(main->gameObject());
    t.Frames(1);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
}

TEST_F(CameraTest, WithoutATargetTheRendererKeepsItsRegistersAndDrawsNothing) {
    MakeCamera("Main", "MainCamera");
    rt.CreateObject("Cube")->AddComponent<engine::MeshRenderer>();
    // Three frames with a camera and a shape must pass even though there is nothing to draw to.
    t.Frames(3);
    engine::Renderer& renderer = rt.Get<engine::Renderer>();
    EXPECT_FALSE(renderer.Attached());
    EXPECT_TRUE(renderer.ReadPixels().Empty());
    EXPECT_NE(engine::Camera::Main(), nullptr);
}

}  // namespace
