// A popup's box grows in when the popup shows and shrinks on "Out", on a game
// that stands still as well as on a running one.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Api.h"
#include "game/ads/PopUpTween.h"
#include "support/GameRuntime.h"

namespace {

TEST(PopUpTween, TheBoxGrowsInWhenShownAndShrinksOnOutEvenWhilePaused) {
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        testing_support::GameRuntime t;
        std::string error;
        auto* graph = t.runtime.GetContent().AssetAs<engine::AnimatorController>("animators/PopUp.json", &error);
        ASSERT_NE(graph, nullptr) << error;
        auto* popup = t.runtime.CreateObject("Offer");
        auto* box = t.runtime.CreateObject("Box", popup->transform());
        popup->SetActive(false);
        auto* animator = popup->AddComponent<engine::Animator>();
        animator->Controller(graph);
        animator->UnscaledTime(true);
        auto* tween = popup->AddComponent<Vendrel::PopUpTween>();
        tween->target = box->transform();
        engine::GetTime().TimeScale(timeScale);

        popup->SetActive(true);
        t.Frames(2);
        const float early = box->transform()->LocalScale().x;
        EXPECT_LT(early, 0.8f) << "it starts small";
        t.Frames(20);  // past the 0.25 s of "In"
        EXPECT_NEAR(box->transform()->LocalScale().x, 1.0f, 1e-3f);

        animator->SetTrigger(Vendrel::PopUpTween::kOut);
        t.Frames(20);
        EXPECT_NEAR(box->transform()->LocalScale().x, tween->hiddenScale, 1e-3f);

        // Hidden and shown again, it grows in again from small.
        popup->SetActive(false);
        EXPECT_FLOAT_EQ(box->transform()->LocalScale().x, 1.0f);
        popup->SetActive(true);
        t.Frames(2);
        EXPECT_LT(box->transform()->LocalScale().x, 0.8f);
    }
}

}  // namespace
