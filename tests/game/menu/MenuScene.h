#pragma once
// The shipped main-menu scene, with an ads manager whose rewarded videos the
// test answers itself, for the menu's tests.
#include <gtest/gtest.h>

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
    Vendrel::AdsManager* ads = nullptr;
    Vendrel::MainMenuController* menu = nullptr;

    // Loads the menu and lets it open its main screen.
    void Open() {
        auto* go = t.runtime.CreateObject("Ads");
        ads = go->AddComponent<Vendrel::AdsManager>();
        engine::DontDestroyOnLoad(go);
        engine::Scenes().LoadScene("MainMenu");
        t.Frames(2);
        menu = Vendrel::MainMenuController::Instance();
        ASSERT_NE(menu, nullptr);
    }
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
    // The ad network's answer to the request being shown.
    void Answer(RewardVideoResults result) {
        Vendrel::AdsManager::OnRewardedVideoCallBack.Raise(result, ads->_rewardType, ads->_rewardValue);
    }
};

}  // namespace menu_test
