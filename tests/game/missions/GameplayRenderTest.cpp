// The real gameplay scene drawn offscreen: memory stays flat over many frames,
// and the OpenGL ES path phones use draws the same picture as the desktop one.
// Skipped (with the reason) where no GL context can be made.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/window/OffscreenView.h"
#include "support/GameRuntime.h"

namespace missions_test {
namespace {

constexpr int kWidth = 320, kHeight = 180;

// Resident memory of this process in bytes.
long ResidentBytes() {
    long pages = 0, resident = 0;
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return resident * 4096L;
}

struct GameplayView {
    explicit GameplayView(bool gles) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        view = engine::OffscreenView::Create(t.runtime, {kWidth, kHeight, gles}, error);
        if (!view) return;
        loaded = t.runtime.Scenes().LoadScene("GamePlay");
        if (!loaded) error = t.runtime.Scenes().LastError();
    }
    ~GameplayView() { view.reset(); }
    testing_support::GameRuntime t;
    std::unique_ptr<engine::OffscreenView> view;
    std::string error;
    bool loaded = false;
};

TEST(GameplayRender, SixHundredOffscreenFramesKeepResidentMemoryFlat) {
    GameplayView g(false);
    if (!g.view) GTEST_SKIP() << "no OpenGL context on this machine: " << g.error;
    ASSERT_TRUE(g.loaded) << g.error;
    g.t.Frames(120);  // textures, texts and caches made, the mission under way
    const long before = ResidentBytes();
    ASSERT_GT(before, 0);
    g.t.Frames(600);
    const long after = ResidentBytes();
    EXPECT_LE(double(after), double(before) * 1.05)
        << "resident memory grew from " << before / 1024 << " KiB to " << after / 1024 << " KiB";
}

TEST(GameplayRender, TheOpenGlEsPathDrawsWhatTheDesktopPathDraws) {
    engine::Bitmap pictures[2];
    for (const bool gles : {false, true}) {
        GameplayView g(gles);
        if (!g.view) GTEST_SKIP() << "no OpenGL " << (gles ? "ES 3.0" : "3.3") << " context: " << g.error;
        ASSERT_TRUE(g.loaded) << g.error;
        g.t.Frames(30);
        pictures[gles] = g.view->Capture();
    }
    const engine::Bitmap& desktop = pictures[0];
    const engine::Bitmap& es = pictures[1];
    ASSERT_EQ(desktop.width, es.width);
    ASSERT_EQ(desktop.height, es.height);
    ASSERT_EQ(desktop.rgba.size(), es.rgba.size());
    // The same scene, rounding apart: a shader the ES compiler read otherwise
    // (or not at all) changes whole regions, far beyond these bounds.
    long total = 0;
    int far = 0, distinct = 0;
    for (std::size_t i = 0; i < desktop.rgba.size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const int d = std::abs(int(desktop.rgba[i + c]) - int(es.rgba[i + c]));
            total += d;
            worst = std::max(worst, d);
        }
        if (worst > 24) ++far;
        if (desktop.rgba[i] != desktop.rgba[0] || desktop.rgba[i + 1] != desktop.rgba[1]) ++distinct;
    }
    const int pixels = kWidth * kHeight;
    EXPECT_GT(distinct, pixels / 10) << "the desktop picture is nearly blank: nothing to compare";
    EXPECT_LT(double(total) / double(pixels * 3), 2.0) << "mean channel difference";
    EXPECT_LT(far, pixels / 100) << "pixels that differ by more than 24 levels";
}

}  // namespace
}  // namespace missions_test
