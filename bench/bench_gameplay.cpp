// One headless gameplay frame with a horde of zombies round the player on the
// arena's navmesh: brains, crowd, physics (hit colliders follow their bodies),
// animation and the player's own update. No drawing. The frames are timed
// once the pile round the player has stopped growing (before that each frame
// costs a little more than the last, which is no hitch). Each frame is timed
// on its own: the median and the 99th percentile are the figures, and
// p99/median shows the hitches. Each frame is timed twice: on the wall clock
// (what a player waits) and on the thread's CPU clock (the frame's own work,
// without the time a busy machine takes the core away); both are reported.
// Under callgrind each frame also ends a dump of its own, so that
// bench/frame_instructions.py can give the frames' spread in instructions,
// which no load on the machine moves.
#include <benchmark/benchmark.h>
#include <time.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VENDREL_FRAME_DUMP() CALLGRIND_DUMP_STATS
#else
#define VENDREL_FRAME_DUMP() ((void)0)
#endif

#include "HordeScene.h"

namespace {

constexpr int kSettledFrames = 900;

std::chrono::nanoseconds ThreadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

void BM_GameplayFrameWithHorde(benchmark::State& state) {
    bench_support::HordeScene scene(int(state.range(0)), kSettledFrames);
    if (!scene.error.empty()) {
        state.SkipWithError(scene.error.c_str());
        return;
    }
    bench_support::FrameTimes times, cpu;
    for (auto _ : state) {
        const auto cpuStart = ThreadCpu();
        const auto start = std::chrono::steady_clock::now();
        scene.rt.Step(1.0 / 60.0);
        VENDREL_FRAME_DUMP();
        const auto took = std::chrono::steady_clock::now() - start;
        cpu.Add(ThreadCpu() - cpuStart);
        times.Add(took);
        state.SetIterationTime(std::chrono::duration<double>(took).count());
    }
    const double median = times.Percentile(0.5), p99 = times.Percentile(0.99);
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    state.counters["p99/median"] = median > 0.0 ? p99 / median : 0.0;
    const double cpuMedian = cpu.Percentile(0.5), cpuP99 = cpu.Percentile(0.99);
    state.counters["cpu_median_us"] = cpuMedian;
    state.counters["cpu_p99/median"] = cpuMedian > 0.0 ? cpuP99 / cpuMedian : 0.0;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_GameplayFrameWithHorde)
    ->Arg(10)
    ->Arg(200)
    ->Arg(500)
    ->Iterations(1200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
