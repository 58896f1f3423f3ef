/*
 * Runs the menu's tweens, typewriter text and drag rotation on bare objects, without loading a
 * scene, and checks the values they reach after a counted number of frames. Each test builds an
 * inactive element, sets up its component and then activates it, because activation is what starts
 * the effect. Times follow from 60 frames to the second.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/TweenerUI.h"
#include "game/menu/TypeWritingEffect.h"
#include "game/menu/UIBaseRotation.h"
#include "support/GameRuntime.h"

namespace {

using namespace Vendrel;

struct Widgets : ::testing::Test {
    testing_support::GameRuntime t;
    engine::GameObject* Element(const char* name) {
        auto* go = t.runtime.CreateObject(name);
        // Kept inactive so that a component added later does not start before the test has filled
        // in its fields.
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        return go;
    }
};

TEST_F(Widgets, TweenerSnapsToTheStartWaitsAndReplaysOnEveryActivation) {
    auto* go = Element("Panel");
    auto* tweener = go->AddComponent<TweenerUI>();
    Tweens move;
    move.initialVector = {-300, 0, 0};
    move.finalVector = {0, 0, 0};
    move.speed = 0.3f;
    move.startingWait = 0.2f;
    tweener->tweens = {move};
    auto& rect = *go->GetComponent<engine::RectTransform>();
    // The second round starts with the panel resting at 0, so finding -300 again proves that
    // activation resets it.
    for (int round = 0; round < 2; ++round) {
        go->SetActive(true);
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, -300.0f);
        t.Frames(12);  // 0.2 s: not started yet
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, -300.0f);
        t.Frames(6);
        EXPECT_GT(rect.AnchoredPosition().x, -300.0f);
        // 38 frames in all, about 0.63 s, cover both the 0.2 s wait and the movement.
        t.Frames(20);
        EXPECT_NEAR(rect.AnchoredPosition().x, 0.0f, 1e-3f);
        go->SetActive(false);
    }
}

TEST_F(Widgets, TweenerWithSeveralTweensOfAKindPlaysTheLast) {
    auto* go = Element("Badge");
    auto* tweener = go->AddComponent<TweenerUI>();
    Tweens a, b;
    a.tweenType = b.tweenType = TweenType::scale;
    a.initialVector = b.initialVector = {0.5f, 0.5f, 1};
    a.finalVector = {2, 2, 1};
    b.finalVector = {1, 1, 1};
    // Both start at 0.5 and differ in where they end, so a final scale of 2 would mean the first
    // had won.
    tweener->tweens = {a, b};
    go->SetActive(true);
    t.Frames(30);
    EXPECT_NEAR(go->transform()->LocalScale().x, 1.0f, 1e-3f);
}

TEST_F(Widgets, TypeWriterRevealsOneCharacterAtATime) {
    auto* go = Element("Line");
    auto* text = go->AddComponent<engine::Text>();
    text->Value("Go");
    auto* writer = go->AddComponent<TypeWritingEffect>();
    writer->speed = 0.1f;
    go->SetActive(true);
    t.Frames(1);
    EXPECT_EQ(text->Value(), "G");
    // Six frames are 0.1 s, the writer's interval, which brings out the second character.
    t.Frames(6);
    EXPECT_EQ(text->Value(), "Go");
    auto* empty = Element("Empty");
    auto* none = empty->AddComponent<engine::Text>();
    empty->AddComponent<TypeWritingEffect>();
    empty->SetActive(true);
    t.Frames(2);
    EXPECT_EQ(none->Value(), "");
}

TEST_F(Widgets, DraggedModelEasesBackOnlyWhenReversing) {
    for (bool reverse : {true, false}) {
        auto* model = t.runtime.CreateObject("Model");
        auto* go = Element("Turn Area");
        auto* turn = go->AddComponent<UIBaseRotation>();
        turn->rotationObject = model->transform();
        turn->direction = {0, 30, 0};
        turn->isReverse = reverse;
        go->SetActive(true);
        t.Frames(1);
        engine::PointerEventData drag;
        drag.delta = {20, 0};
        turn->OnBeginDrag(drag);
        for (int i = 0; i < 10; ++i) {
            turn->OnDrag(drag);
            t.Frames(1);
        }
        turn->OnEndDrag(drag);
        const float turned = engine::EulerAngles(model->transform()->LocalRotation()).y;
        EXPECT_GT(turned, 50.0f);
        // 1200 frames are 20 s, enough to shrink even a half turn to well under one degree.
        t.Frames(1200);  // a third of the way per second
        const float after = engine::EulerAngles(model->transform()->LocalRotation()).y;
        // Angles wrap at 360, so a tiny remainder below zero reads as almost 360 and both ends
        // count as back at rest.
        if (reverse)
            EXPECT_TRUE(after < 1.0f || after > 359.0f) << after;
        else
            EXPECT_NEAR(after, turned, 1e-3f);
    }
}

}  // namespace
