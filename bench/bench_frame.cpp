// Cost of one frame's update pass: over components that update, over
// components that have no Update (they leave the update list after their first
// frame, so that frame should cost what an empty one does), and an empty frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Runtime.h"

namespace {

class Spinner : public engine::Component {
public:
    void Update() override { angle += 1.0f; }
    float angle = 0.0f;
};

class Idle : public engine::Component {};

template <class T>
void FrameOver(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "vendrel-bench-frame";
    engine::RuntimeOptions options;
    options.dataDir = dir;
    options.logToStderr = false;
    engine::Runtime runtime(std::move(options));
    for (int i = 0; i < state.range(0); ++i) runtime.CreateObject("o")->AddComponent<T>();
    runtime.Step(1.0 / 60.0);  // Start pass
    for (auto _ : state) runtime.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FrameUpdatingComponents(benchmark::State& state) { FrameOver<Spinner>(state); }
void BM_FrameSkippingIdleComponents(benchmark::State& state) { FrameOver<Idle>(state); }

}  // namespace

BENCHMARK(BM_FrameUpdatingComponents)->Arg(10000);
BENCHMARK(BM_FrameSkippingIdleComponents)->Arg(10000);
BENCHMARK(BM_FrameSkippingIdleComponents)->Name("BM_EmptyFrame")->Arg(0);
