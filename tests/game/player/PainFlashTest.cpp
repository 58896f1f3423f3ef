// The pain flash as the player sees it, read back from an offscreen frame of
// the gameplay scene.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/window/OffscreenView.h"
#include "game/missions/GameController.h"
#include "game/player/playercontroller.h"
#include "support/GameRuntime.h"

namespace {

TEST(PainFlash, AHitTintsTheEdgesAndLeavesTheMiddleClear) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    testing_support::GameRuntime t;
    std::string error;
    auto view = engine::OffscreenView::Create(t.runtime, {320, 180, false}, error);
    if (!view) GTEST_SKIP() << "no OpenGL context on this machine: " << error;
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("GamePlay")) << t.runtime.Scenes().LastError();
    t.Frames(40);
    playercontroller& player = *Vendrel::GameController::Instance()->playerController;
    player.HitEffect = nullptr;  // the faint full-screen tint of a hit frame is another overlay
    const engine::Bitmap before = view->Capture();
    player.Damage(50.0f, false);
    t.Frames(1);
    const engine::Bitmap after = view->Capture();

    // The middle, where the enemies come, looks as it did.
    const engine::Color middleBefore = before.Average(130, 70, 60, 40), middleAfter = after.Average(130, 70, 60, 40);
    EXPECT_NEAR(middleAfter.r, middleBefore.r, 0.03f);
    EXPECT_NEAR(middleAfter.g, middleBefore.g, 0.03f);
    // The edges turn red, but the scene still shows through.
    const engine::Color edgeBefore = before.Average(0, 0, 24, 180), edgeAfter = after.Average(0, 0, 24, 180);
    EXPECT_GT(edgeAfter.r - edgeAfter.g, edgeBefore.r - edgeBefore.g + 0.1f);
    EXPECT_GT(edgeAfter.g, edgeBefore.g * 0.3f);
}

}  // namespace
