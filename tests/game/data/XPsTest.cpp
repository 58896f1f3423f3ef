/*
 * Checks the XP bar: how stored points become a fill amount or a new level, and how long a gain's
 * label shows. Each test builds a bar with Make and then either steps frames, so that Start and
 * the timed flight run, or calls the bar directly. Level and points live in the preferences, which
 * the tests set beforehand and read back.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/XPs.h"
#include "support/GameRuntime.h"

namespace {

using Vendrel::XPs;

struct Bar : ::testing::Test {
    testing_support::GameRuntime t;
    XPs* bar = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* level = nullptr;

    // A bar with its level text and fill image; Start runs on the first frame.
    void Make() {
        auto* go = t.runtime.CreateObject("XP Bar");
        // The bar stays inactive until its fill and text are assigned, so it does not wake without
        // them.
        go->SetActive(false);
        bar = go->AddComponent<XPs>();
        auto* fillObject = t.runtime.CreateObject("Fill", go->transform());
        fillObject->AddComponent<engine::RectTransform>();
        fill = fillObject->AddComponent<engine::Image>();
        auto* levelObject = t.runtime.CreateObject("Level", go->transform());
        levelObject->AddComponent<engine::RectTransform>();
        level = levelObject->AddComponent<engine::Text>();
        bar->progressFiller = fill;
        bar->noText = level;
        go->SetActive(true);
    }
    engine::PrefStore& prefs() { return t.runtime.Prefs(); }
};

TEST_F(Bar, FreshInstallReachesLevelOneAndSpendsTheStartingPoints) {
    Make();
    t.Frames(60 + 2);  // start, the 0.5 s flight and the 1 s landing
    t.Frames(30);
    EXPECT_EQ(prefs().GetInt("GameLevel"), 1);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs().GetInt("GameXP", -1), 0);
    EXPECT_EQ(level->Value(), "1");
}

TEST_F(Bar, ThresholdsFillOrLevelUpOnceAndDropTheRest) {
    struct Case {
        int xp;
        int level;
        float fill;
        int xpAfter;
    };
    // Level 1 needs 224 points. 223 fills 223/224 of the bar and is kept; 224 gives level 2 and
    // resets the points. 1000 would also cover the 348 of level 2, yet gives one level, and the
    // rest is lost.
    for (const Case& c : {Case{223, 1, 223.0f / 224.0f, 223}, Case{224, 2, 0.0f, 0}, Case{1000, 2, 0.0f, 0}}) {
        prefs().SetInt("GameLevel", 1);
        prefs().SetInt("GameXP", c.xp);
        Make();
        // Called before any frame, so Start has not run and its own gain cannot disturb the
        // numbers.
        bar->UpdateLevel();
        EXPECT_EQ(prefs().GetInt("GameLevel"), c.level) << c.xp;
        EXPECT_FLOAT_EQ(fill->FillAmount(), c.fill) << c.xp;
        EXPECT_EQ(prefs().GetInt("GameXP"), c.xpAfter) << c.xp;
        // Destroyed at once, so the next case does not share the preferences with this bar.
        t.runtime.DestroyImmediate(bar->gameObject());
    }
}

TEST_F(Bar, EveryGainShowsItsLabelUntilItLands) {
    Make();
    auto* labelObject = t.runtime.CreateObject("Gain", bar->transform());
    labelObject->AddComponent<engine::RectTransform>();
    bar->countUpdate = labelObject->AddComponent<engine::Text>();
    t.Frames(60 + 2 + 30);  // the start's own gain of 0 has landed
    EXPECT_FALSE(labelObject->ActiveSelf());
    for (int gain : {40, 7}) {
        bar->UpdateXps(gain);
        t.Frames(1);
        EXPECT_TRUE(labelObject->ActiveSelf()) << gain;
        // Gains are padded to two digits: 7 shows as "+ 07" and 40 as "+ 40".
        EXPECT_EQ(bar->countUpdate->Value(), fmt::format("+ {:02}", gain));
        t.Frames(60 + 30);
        EXPECT_FALSE(labelObject->ActiveSelf()) << gain;
    }
}

TEST_F(Bar, ThresholdGrowsWithTheFactor) {
    Make();
    // Level 0 needs no points, which is why a fresh install reaches level 1 straight away.
    EXPECT_EQ(bar->getXP(0), 0);
    EXPECT_EQ(bar->getXP(1), 224);
    EXPECT_EQ(bar->getXP(2), 348);
}

}  // namespace
