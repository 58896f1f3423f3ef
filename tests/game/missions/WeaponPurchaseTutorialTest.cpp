/*
 * Drives the weapon purchase tutorial against a small store scene and watches it from outside,
 * through hint visibility, the store's selection and the stored WeaponTutorial preference. The
 * fixture builds everything under an inactive root, so a test can set the unlocked mission or the
 * preference before Start activates the tree and runs one frame. From there StepComplete moves the
 * tutorial on, and a call whose type is not the current step changes nothing. The preference is
 * written once the last step is done, and it keeps a later start from registering an instance.
 */
#include "game/missions/WeaponPurchaseTutorial.h"

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/platform/PrefStore.h"
#include "game/data/Generic.h"
#include "game/meta/InventoryStore.h"
#include "game/meta/ItemGroupHandler.h"
#include "support/GameRuntime.h"

namespace {

using Vendrel::WeaponPurchaseTutorial;
using Type = WeaponPurchaseTutorial::StepType;

// The wallet on the game's data, a closed store with two tabs, and the
// tutorial with a mask and two steps: Buy, then Play (which hides the mask of
// the first screen).
class StoreTutorial : public ::testing::Test {
public:
    testing_support::GameRuntime t;
    Generic* generic = nullptr;
    Vendrel::Store::InventoryStore* store = nullptr;
    engine::GameObject *root = nullptr, *mask = nullptr, *menuHint = nullptr, *buyHint = nullptr, *playHint = nullptr;
    WeaponPurchaseTutorial* tutorial = nullptr;

    // Nothing here may activate root: the components have to wake up after the test has chosen its
    // mission and preference.
    void SetUp() override {
        generic =
            engine::Instantiate(*t.runtime.GetContent().Template("templates/Generic.json"))->GetComponent<Generic>();
        root = Child(nullptr, "Menu");
        root->SetActive(false);
        auto* storeObject = Child(root, "Store");
        storeObject->SetActive(false);
        store = storeObject->AddComponent<Vendrel::Store::InventoryStore>();
        for (const char* name : {"Tab A", "Tab B"}) {
            auto* tab = Child(storeObject, name);
            tab->SetActive(false);
            store->itemGroupHandlers.emplace_back(tab->AddComponent<Vendrel::Store::ItemGroupHandler>());
        }
        mask = Child(root, "Mask");
        menuHint = Child(root, "Menu Hint");
        buyHint = Child(root, "Buy Hint");
        playHint = Child(root, "Play Hint");
        for (auto* o : {mask, menuHint, buyHint, playHint}) o->SetActive(false);
        tutorial = Child(root, "Tutorial")->AddComponent<WeaponPurchaseTutorial>();
        auto& ui = tutorial->tutorialUI;
        ui.ivStore = store;
        // Tab 1 and item 4 differ from the store's untouched selection of 0, so a preselection
        // shows up in the checks.
        ui.groupHandlerIndex = 1;
        ui.ItemIndex = 4;
        ui.purchaseSteps = {{"buy", Type::Buy, buyHint, nullptr}, {"play", Type::Play, playHint, menuHint}};
        ui.Masks = {mask, menuHint};
    }
    engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        return t.runtime.CreateObject(name, parent ? parent->transform() : nullptr);
    }
    // The mission is set before the activation because the frame that follows is where the
    // tutorial decides whether to run.
    void Start(int unlocked) {
        generic->gameData->detail.unlockedMission = unlocked;
        root->SetActive(true);
        t.Frames(1);
    }
    // The default of -1 tells a preference that was not written apart from a stored value.
    int Key() { return engine::Prefs().GetInt("WeaponTutorial", -1); }
};

TEST_F(StoreTutorial, RunsOnlyWhileTheSecondMissionIsTheUnlockedOne) {
    Start(1);
    // One mission on each side of 2 shows that the condition is equality, not a lower bound.
    for (int unlocked : {1, 3}) {
        generic->gameData->detail.unlockedMission = unlocked;
        tutorial->StartTutorial();
        EXPECT_FALSE(mask->ActiveSelf()) << unlocked;
        EXPECT_FALSE(buyHint->ActiveSelf()) << unlocked;
        EXPECT_EQ(store->SelectIndex, 0) << unlocked;
    }
    tutorial->StepComplete(Type::Buy);  // no step is current
    EXPECT_EQ(Key(), -1);
}

TEST_F(StoreTutorial, PreselectsTheWeaponAndWalksFromBuyToPlay) {
    Start(2);
    EXPECT_EQ(WeaponPurchaseTutorial::Instance(), tutorial);
    EXPECT_EQ(store->SelectIndex, 1);
    EXPECT_EQ(store->itemGroupHandlers[1]->itemIndex, 4);
    EXPECT_TRUE(mask->ActiveSelf());
    EXPECT_TRUE(menuHint->ActiveSelf());
    EXPECT_TRUE(buyHint->ActiveSelf());

    tutorial->StepComplete(Type::Play);  // playing before buying is not the step
    EXPECT_TRUE(buyHint->ActiveSelf());
    EXPECT_FALSE(playHint->ActiveSelf());

    tutorial->StepComplete(Type::Buy);
    EXPECT_FALSE(buyHint->ActiveSelf());
    EXPECT_TRUE(playHint->ActiveSelf());
    EXPECT_FALSE(menuHint->ActiveSelf());
    tutorial->StepComplete(Type::Buy);  // a second purchase is no step either
    EXPECT_TRUE(playHint->ActiveSelf());
    // Buying alone leaves no completion mark, so the tutorial counts as unfinished until Play is
    // done too.
    EXPECT_EQ(Key(), -1);

    tutorial->StepComplete(Type::Play);
    EXPECT_FALSE(playHint->ActiveSelf());
    EXPECT_FALSE(mask->ActiveSelf());
    EXPECT_EQ(Key(), 1);
    EXPECT_EQ(WeaponPurchaseTutorial::Instance(), nullptr);
}

TEST_F(StoreTutorial, ADoneTutorialRegistersNothing) {
    // Mission 2 would start the tutorial, so the stored 1 is what holds it back here.
    engine::Prefs().SetInt("WeaponTutorial", 1);
    Start(2);
    EXPECT_TRUE(tutorial->IsCompleted);
    EXPECT_EQ(WeaponPurchaseTutorial::Instance(), nullptr);
    EXPECT_FALSE(mask->ActiveSelf());
    EXPECT_EQ(store->SelectIndex, 0);
}

}  // namespace
