#pragma once
// Launches of the game on one data folder, as runs of the app on one device,
// each opening the main menu's weapon store over a scripted ad network:
// the tests tap the store's own buttons and finish its videos.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/core/Api.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/Generic.h"
#include "game/meta/InventoryStore.h"
#include "game/meta/ItemGroupHandler.h"
#include "support/GameRuntime.h"

namespace store_test {

using Vendrel::Enum::InventoryType;

class StoreSession : public ::testing::Test {
public:
    testing_support::TempDir data;
    std::unique_ptr<engine::Runtime> runtime;
    engine::ScriptedAdNetwork* net = nullptr;
    Vendrel::Store::InventoryStore* store = nullptr;

    // Starts the app with `cash` (unless it already has some) and opens the store on tab `tab`.
    void Launch(int cash = -1, int tab = 0) {
        runtime = std::make_unique<engine::Runtime>(testing_support::TestRuntime::Options(
            testing_support::RegisterAllTypes, VENDREL_SOURCE_CONTENT_DIR, data.Path(), true));
        auto network = std::make_unique<engine::ScriptedAdNetwork>();
        net = network.get();
        net->Ready(engine::AdUnit::RewardedVideo, true);
        runtime->Ads(std::move(network));
        if (cash >= 0) runtime->Prefs().SetInt("GameCash", cash);
        testing_support::BonusCollectedNow(*runtime);
        ASSERT_TRUE(runtime->Scenes().LoadScene("MainMenu")) << runtime->Scenes().LastError();
        Frames(2);
        Tap("Canvas/Main Menu/Body/Store");
        store = Vendrel::Store::InventoryStore::Instance();
        ASSERT_NE(store, nullptr);
        store->OpenWeaponPanel(tab);
        Frames(2);
    }
    void Quit() { runtime.reset(); }
    // A device on which the game never ran.
    void Wipe() {
        Quit();
        engine::Runtime fresh(testing_support::TestRuntime::Options(testing_support::RegisterAllTypes,
                                                                    VENDREL_SOURCE_CONTENT_DIR, data.Path(), true));
        fresh.Prefs().DeleteAll();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->Step(1.0 / 60.0);
    }
    engine::GameObject* Find(const std::string& path) const {
        const auto slash = path.find('/');
        engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::Transform* t = root->transform()->Find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }
    void Tap(const std::string& path) {
        engine::GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        auto* button = o->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Click();
        Frames(1);
    }
    std::string Text(const std::string& path) const {
        engine::GameObject* o = Find(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->Value() : "<no text at " + path + ">";
    }
    bool Active(const std::string& path) const {
        engine::GameObject* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    // Ends the video on screen.
    void Finish(engine::AdResult result) {
        net->Finish(result);
        Frames(2);
    }
    Vendrel::Store::ItemGroupHandler& Tab() const { return *store->itemGroupHandlers[store->SelectIndex]; }
    Vendrel::Inventory::Details& Item(InventoryType type) const {
        return *Generic::Instance()->ivDetail->getCurrentDetail(type);
    }
    engine::PrefStore& Prefs() const { return runtime->Prefs(); }
    int Cash() const { return Generic::Instance()->Cash(); }
};

}  // namespace store_test
