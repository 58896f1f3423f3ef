#pragma once
// The shipped main-menu scene on a scripted ad network whose videos the test
// makes ready and ends, for the menu's tests. Consent was given before.
#include <gtest/gtest.h>

#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/core/Api.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/data/Generic.h"
#include "game/menu/MainMenuController.h"
#include "support/GameRuntime.h"

namespace menu_test {

struct MenuScene : ::testing::Test {
    testing_support::GameRuntime t;
    engine::ScriptedAdNetwork* net = nullptr;
    Vendrel::AdsManager* ads = nullptr;
    Vendrel::MainMenuController* menu = nullptr;
    bool bonusTaken = true;  // today's daily bonus was collected before

    // Loads the menu and lets it open its main screen.
    void Open() {
        auto network = std::make_unique<engine::ScriptedAdNetwork>();
        net = network.get();
        t.runtime.Ads(std::move(network));
        Prefs().SetString("ConsentReceived", "true");
        if (bonusTaken) testing_support::BonusCollectedNow(t.runtime);
        engine::Scenes().LoadScene("MainMenu");
        t.Frames(2);
        menu = Vendrel::MainMenuController::Instance();
        ads = Vendrel::AdsManager::Instance();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(ads, nullptr);
    }
    void VideoReady(bool ready) { net->Ready(engine::AdUnit::RewardedVideo, ready); }
    static engine::GameObject* At(const std::string& path) {
        engine::GameObject* o = engine::ScenarioRunner::FindByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    static std::string TextAt(const std::string& path) {
        auto* o = At(path);
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->Value() : "<no text>";
    }
    static bool ActiveAt(const std::string& path) {
        auto* o = At(path);
        return o && o->ActiveInHierarchy();
    }
    engine::PrefStore& Prefs() { return t.runtime.Prefs(); }
    int StoredCash() { return Prefs().GetInt("GameCash", 100); }
    // The end of the video being shown.
    void Answer(engine::AdResult result) {
        net->Finish(result);
        t.Frames(1);
    }
};

}  // namespace menu_test
