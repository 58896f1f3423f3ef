// Frame time of the render test scene under load: its arena and HUD, 100 more
// posed characters and a canvas full of widgets, at 1280x720 on the software
// renderer (SDL's offscreen driver, Mesa llvmpipe). Each iteration is one whole
// frame (update, animation, UI layout, drawing) and reading the frame back,
// which waits for the drawing to finish as a swap would.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/animation/AnimationTypes.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "engine/window/OffscreenView.h"

namespace {

void RegisterTypes(engine::TypeRegistry& types) {
    engine::RegisterAnimationTypes(types);
    engine::RegisterParticleTypes(types);
    engine::RegisterUiTypes(types);
    engine::RegisterRenderTypes(types);
}

void AddCharacters(engine::Runtime& rt, int count) {
    // kinds and states are read with the same index, so their entries must stay paired and equal
    // in number. Zombie stands in two of the five places, so 100 characters include 40 of them and
    // 20 of each other kind.
    const engine::RigKind kinds[] = {engine::RigKind::Zombie, engine::RigKind::Crawler, engine::RigKind::Dog,
                                     engine::RigKind::Zombie, engine::RigKind::BossAxe};
    const char* states[] = {"Walk", "Crawl", "Run", "Attack", "Walk"};
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = rt.CreateObject("Horde");
        // Kept inactive while the rig is added and set up, so that it first becomes active with
        // its final kind and state.
        go->SetActive(false);
        // Rows of ten, 1.6 m apart and centred on x = 0: x runs from -7.2 to 7.2, and 100
        // characters reach from z = 2 to z = 16.4.
        go->transform()->Position({float(i % 10) * 1.6f - 7.2f, 0.0f, 2.0f + float(i / 10) * 1.6f});
        go->transform()->EulerAngles({0, 180, 0});
        auto* rig = go->AddComponent<engine::CharacterRig>();
        rig->Kind(kinds[i % 5]);
        rig->PreviewState(states[i % 5]);
        go->SetActive(true);
    }
}

void AddFullCanvas(engine::Runtime& rt) {
    engine::GameObject* root = rt.CreateObject("Panel Canvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->ReferenceResolution({1280, 720});
    for (int i = 0; i < 48; ++i) {
        engine::GameObject* cell = rt.CreateObject("Cell", root->transform());
        auto* r = cell->AddComponent<engine::RectTransform>();
        r->SizeDelta({120, 40});
        // Eight columns and six rows centred on the anchor: x runs from -490 to 490 and y from
        // -125 to 125. Steps of 140 and 50 leave gaps of 20 and 10 between cells of 120 by 40.
        r->AnchoredPosition({float(i % 8) * 140.0f - 490.0f, float(i / 8) * 50.0f - 125.0f});
        cell->AddComponent<engine::Image>()->Color({0.1f, 0.1f, 0.1f, 0.5f});
        engine::GameObject* label = rt.CreateObject("Label", cell->transform());
        auto* lr = label->AddComponent<engine::RectTransform>();
        // Anchors at opposite corners tie the label's rectangle to its cell, so it follows the
        // cell's size.
        lr->AnchorMin({0, 0});
        lr->AnchorMax({1, 1});
        auto* text = label->AddComponent<engine::Text>();
        text->Value("Item " + std::to_string(i));
        text->FontSize(16);
    }
}

void BM_RenderTestSceneFrame(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::RuntimeOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "vendrel-bench-render";
    options.logToStderr = false;
    // Has to be set before the options are moved into the runtime.
    options.registerTypes = RegisterTypes;
    engine::Runtime rt(std::move(options));
    std::string error;
    const auto view = engine::OffscreenView::Create(rt, {1280, 720, false}, error);
    // Without a context the benchmark is reported as skipped, with the reason Create left in
    // error.
    if (!view) {
        state.SkipWithError(("no OpenGL context: " + error).c_str());
        return;
    }
    if (!rt.Scenes().LoadScene("RenderTest")) {
        state.SkipWithError(rt.Scenes().LastError().c_str());
        return;
    }
    AddCharacters(rt, int(state.range(0)));
    AddFullCanvas(rt);
    for (int i = 0; i < 10; ++i) rt.Step(1.0 / 60.0);  // texts rasterised, shader variants compiled

    const engine::Renderer& renderer = rt.Get<engine::Renderer>();
    double renderMs = 0.0;
    for (auto _ : state) {
        rt.Step(1.0 / 60.0);
        benchmark::DoNotOptimize(view->Capture());
        // Summed over the frames and averaged at the end, whereas the draw and triangle counters
        // come from a single reading after the loop.
        renderMs += renderer.Stats().renderMilliseconds;
    }
    state.counters["draws"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = renderer.Stats().triangles;
    state.counters["render_cpu_ms"] = renderMs / double(state.iterations());
}

}  // namespace

// Measured in wall time because llvmpipe rasterises on worker threads, whose work the main
// thread's CPU clock would miss.
BENCHMARK(BM_RenderTestSceneFrame)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
