// The popups' boxes grow in when they show and shrink on "Out", on a game that
// stands still as well as on a running one.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Api.h"
#include "support/GameRuntime.h"

namespace {

TEST(PopUp, TheBoxGrowsInWhenShownAndShrinksOnOutEvenWhilePaused) {
    for (const char* popup : {"templates/GameBox.json", "templates/DialogBox.json"})
        for (float timeScale : {1.0f, 0.0f}) {
            SCOPED_TRACE(std::string(popup) + " at time scale " + std::to_string(timeScale));
            testing_support::GameRuntime t;
            std::string error;
            engine::GameObject* tmpl = t.runtime.GetContent().Template(popup, &error).Get();
            ASSERT_NE(tmpl, nullptr) << error;
            engine::GameObject* box = engine::Instantiate(*tmpl);
            box->SetActive(false);
            engine::Transform* panel = box->transform()->Find("Panel");
            ASSERT_NE(panel, nullptr);
            engine::GetTime().TimeScale(timeScale);

            box->SetActive(true);
            t.Frames(2);
            EXPECT_LT(panel->LocalScale().x, 0.8f) << "it starts small";
            t.Frames(20);  // past the quarter second of "In"
            EXPECT_NEAR(panel->LocalScale().x, 1.0f, 1e-3f);

            box->GetComponent<engine::Animator>()->SetTrigger("Out");
            t.Frames(20);
            EXPECT_NEAR(panel->LocalScale().x, 0.6f, 1e-3f);

            // Shown again, it grows in again from small.
            box->SetActive(false);
            box->SetActive(true);
            t.Frames(2);
            EXPECT_LT(panel->LocalScale().x, 0.8f);
        }
}

}  // namespace
