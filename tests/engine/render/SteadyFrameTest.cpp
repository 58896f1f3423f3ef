// Drawing a steady frame must not allocate: meshes, posed characters, lights,
// particles, UI quads and texts, and the developer overlay.
#include "RenderFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/AllocationCounter.h"

namespace render_test {
namespace {

// Fills one scene with each sort of thing the renderer draws, runs it until its buffers and caches
// have grown, then requires 120 more frames to leave the allocation count unchanged. The scene
// keeps moving while it is measured: rigs are posed, particles are emitted and a lamp flickers, so
// steady means the same objects and not the same picture.
TEST_F(OffscreenTest, SteadyFramesAllocateNothing) {
    engine::RegisterParticleTypes(rt.Types());
    // The two masks are complements: this camera leaves out layer 8 and the next draws that layer
    // alone, at the higher depth value.
    engine::Camera* main = MakeCamera("Main", {0, 1.5f, -6}, engine::CameraClear::Sky, kBlack, 0, ~(1 << 8));
    main->gameObject()->Tag("MainCamera");
    MakeCamera("Weapon", {0, 1.5f, -6}, engine::CameraClear::DepthOnly, kBlack, 1, 1 << 8);
    rt.CreateObject("World")->AddComponent<engine::RenderSettings>()->Fog(true);
    MakeShape("Ground", {0, -0.5f, 0}, {20, 1, 20}, MakeMaterial({0.3f, 0.4f, 0.3f, 1}, false));
    engine::Material* glass = MakeMaterial({0.5f, 0.7f, 1.0f, 0.4f}, false);
    glass->Transparent(true);
    MakeShape("Glass", {1, 1, 2}, {2, 2, 0.1f}, glass);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go = rt.CreateObject("Zombie");
        go->transform()->Position({float(i) - 1, 0, 0});
        // Rig 0 walks and rigs 1 and 2 attack, so more than one pose is in play.
        go->AddComponent<engine::CharacterRig>()->PreviewState(i == 0 ? "Walk" : "Attack");
    }
    engine::GameObject* lamp = rt.CreateObject("Lamp");
    auto* light = lamp->AddComponent<engine::Light>();
    auto* sun = rt.CreateObject("Sun")->AddComponent<engine::Light>();
    sun->Type(engine::LightType::Directional);
    auto* smoke = rt.CreateObject("Smoke")->AddComponent<engine::ParticleSystem>();
    smoke->rateOverTime = 30;
    engine::GameObject* canvas = rt.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* label = rt.CreateObject("Label", canvas->transform());
    label->AddComponent<engine::RectTransform>()->SizeDelta({100, 30});
    label->AddComponent<engine::Text>()->Value("KILLS 07 / 20");
    engine::GameObject* bar = rt.CreateObject("Bar", canvas->transform());
    bar->AddComponent<engine::RectTransform>()->SizeDelta({60, 10});
    bar->AddComponent<engine::Image>();
    rt.Get<engine::Renderer>().OverlayVisible(true);

    // The lamp is off when i is a multiple of 4 and its intensity runs from 1.0 to 1.6 over 7
    // frames, so the pattern repeats every 28. The 420 warm-up frames are 15 whole rounds, and the
    // measured loop, starting again at 0, carries on without a jump.
    auto frame = [&](int i) {
        light->Enabled(i % 4 != 0);  // a flickering muzzle flash
        light->Intensity(1.0f + float(i % 7) * 0.1f);
        t.Frames(1);
    };
    // Long enough for the overlay's changing texts to start reusing the text cache's entries.
    for (int i = 0; i < 420; ++i) frame(i);
    const std::size_t before = engine::test::AllocationCount();
    for (int i = 0; i < 120; ++i) frame(i);
    EXPECT_EQ(engine::test::AllocationCount(), before);
    // Without live particles the unchanged count would say nothing about drawing them.
    EXPECT_GT(smoke->ParticleCount(), 0);
}

}  // namespace
}  // namespace render_test
