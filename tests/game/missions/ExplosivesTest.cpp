// Explosive barrels, the player's trigger and the mission inventory's rules,
// on the real gameplay scene.
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/physics/BoxCollider.h"
#include "game/data/Generic.h"
#include "game/inventory/InventoryDetail.h"
#include "game/inventory/InventoryItem.h"
#include "game/inventory/InventorySystem.h"
#include "game/missions/CollisionDetector.h"
#include "game/missions/ExplosiveItem.h"
#include "game/missions/ExtraPickUp.h"
#include "game/player/playercontroller.h"
#include "game/player/weaponselector.h"
#include "game/GameTypes.h"
#include "support/GameRuntime.h"

namespace {

using Vendrel::Enum::InventoryType;
using Vendrel::Inventory::InventorySystem;

// Loads the gameplay scene anew for each test. The player and the inventory belong to that scene,
// so the pointers hold only while it is loaded.
struct MissionProps : ::testing::Test {
    testing_support::GameRuntime t;
    playercontroller* player = nullptr;
    InventorySystem* inventory = nullptr;

    void SetUp() override {
        ASSERT_TRUE(t.runtime.Scenes().LoadScene("GamePlay")) << t.runtime.Scenes().LastError();
        t.Frames(2);
        player = engine::FindObjectOfType<playercontroller>();
        inventory = InventorySystem::Instance();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(inventory, nullptr);
    }
    // Gives null for an unknown barrel name, but the scene must have a "Pickups" object.
    Vendrel::ExplosiveItem* Barrel(const char* name) {
        engine::Transform* t = engine::GameObject::Find("Pickups")->transform()->Find(name);
        return t ? t->gameObject()->GetComponent<Vendrel::ExplosiveItem>() : nullptr;
    }
    // Rounds to the nearest frame at 60 a second: 0.1 s gives 6.5, cut to 6 frames. Without the
    // added half, a product just under a whole number would lose a frame.
    void Seconds(double s) { t.Frames(int(s * 60.0 + 0.5)); }
    // Returns the live record, so a test can set stock or ownership directly without a purchase.
    Vendrel::Inventory::Details& Item(InventoryType type) {
        return *Generic::Instance()->ivDetail->getCurrentDetail(type);
    }
};

// A barrel starts with 100 power: 60 leaves 40 and nothing happens, then 50 more takes it below
// zero. The player goes from 1000 to 960 because the neighbour's blast counts as well.
TEST_F(MissionProps, SixtyThenFiftySetsABarrelOffItsNeighbourFollowsAndThePlayerLosesTwentyPerBlast) {
    Vendrel::ExplosiveItem* first = Barrel("Barrel 1");
    Vendrel::ExplosiveItem* second = Barrel("Barrel 2");
    ASSERT_TRUE(first && second);
    first->Damage(60.0f);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(player->hitpoints, 1000.0f);
    EXPECT_FLOAT_EQ(second->power, 100.0f);
    first->Damage(50.0f);
    Seconds(0.1);
    EXPECT_LE(second->power, 0.0f) << "the blast reaches the barrel beside it";
    EXPECT_FLOAT_EQ(player->hitpoints, 960.0f) << "20 for each of the two blasts";
    first->Damage(50.0f);  // a wreck takes no more
    Seconds(0.6);
    EXPECT_FLOAT_EQ(player->hitpoints, 960.0f);
    EXPECT_TRUE(first->itemEffect->ActiveSelf());
    EXPECT_TRUE(second->itemEffect->ActiveSelf());
}

TEST_F(MissionProps, ThePlayersTriggerSwitchesOffOnlyPickupColliders) {
    auto* detector = player->GetComponent<Vendrel::CollisionDetector>();
    ASSERT_NE(detector, nullptr);
    engine::GameObject* hitBox = t.runtime.CreateObject("Enemy Arm");
    // Layer 14 is the layer of enemy hit boxes. The handler is called directly, so no physical
    // overlap has to be arranged.
    hitBox->Layer(14);
    auto* enemyCollider = hitBox->AddComponent<engine::BoxCollider>();
    detector->OnTriggerEnter(*enemyCollider);
    EXPECT_TRUE(enemyCollider->Enabled()) << "an enemy brushing the player can still be shot";

    engine::GameObject* coins = engine::GameObject::Find("Pickups")->transform()->Find("Coins")->gameObject();
    auto* coinCollider = coins->GetComponent<engine::BoxCollider>();
    const int cash = Generic::Instance()->Cash();
    detector->OnTriggerEnter(*coinCollider);
    EXPECT_FALSE(coinCollider->Enabled());
    EXPECT_EQ(Generic::Instance()->Cash(), cash + 150);
    // The collider is already off, so this call shows that the handler itself refuses a second
    // payment and does not rely on physics to stop reporting the contact.
    detector->OnTriggerEnter(*coinCollider);
    EXPECT_EQ(Generic::Instance()->Cash(), cash + 150) << "counted once";
    Seconds(0.6);
    EXPECT_FALSE(coins->ActiveSelf());
}

TEST_F(MissionProps, ThePanelGivesBackTheTimeScaleItFound) {
    // One call opens the panel and the next closes it. The 0 case matters because closing the
    // panel over a paused game must not set the game running.
    for (float found : {1.0f, 0.0f}) {
        t.runtime.GetTime().TimeScale(found);
        inventory->ShowPlayerInventory();
        EXPECT_FLOAT_EQ(t.runtime.GetTime().TimeScale(), 0.0f);
        EXPECT_EQ(inventory->IsUsed, found != 0.0f) << "opened over a paused game, uses are dropped";
        inventory->ShowPlayerInventory();
        EXPECT_FLOAT_EQ(t.runtime.GetTime().TimeScale(), found);
    }
}

TEST_F(MissionProps, ADelayedUseReplacedWithinASecondAppliesOnlyTheLaterOne) {
    player->hitpoints = 500.0f;
    Item(InventoryType::Health).amount = 50.0f;
    Item(InventoryType::Shield).amount = 50.0f;
    inventory->DirectUse(InventoryType::Health, 25.0f, false);
    Seconds(0.5);
    inventory->DirectUse(InventoryType::Shield, 50.0f, false);
    // By now 1.6 s have passed since the health use and 1.1 s since the shield use, so a health
    // use still pending would have shown. Only the shield's stock drops, from 50 to 0.
    Seconds(1.1);
    EXPECT_FLOAT_EQ(player->hitpoints, 500.0f);
    EXPECT_FLOAT_EQ(Item(InventoryType::Health).amount, 50.0f);
    EXPECT_FLOAT_EQ(Item(InventoryType::Shield).amount, 0.0f);
    EXPECT_TRUE(engine::GameObject::Find("Canvas")->transform()->Find("HUD/Player Shield")->gameObject()->ActiveSelf());
}

TEST_F(MissionProps, AThirdWeaponTakesTheSlotOfTheLastOneUsedNeverTheSecondary) {
    for (InventoryType bought : {InventoryType::SMG, InventoryType::M64C}) {
        Item(bought).purchased = true;
        InventorySystem::OnInventoryItemUse(bought, 0.0f);
    }
    // M64C, used last, ends in slot 1 and the pistol keeps slot 0, so the SMG used before it is
    // the one that gave way.
    ASSERT_EQ(inventory->quickItemList.size(), 2u);
    EXPECT_EQ(inventory->quickItemList[0]->getType(), InventoryType::Pistol);
    EXPECT_EQ(inventory->quickItemList[1]->getType(), InventoryType::M64C);
}

TEST_F(MissionProps, PickingAddsToTheStockAndCashGoesToTheWallet) {
    Item(InventoryType::Grenade).amount = 5.0f;
    InventorySystem::OnInventoryItemPick(InventoryType::Grenade, 10.0f);
    EXPECT_FLOAT_EQ(Item(InventoryType::Grenade).amount, 15.0f);
    EXPECT_EQ(t.runtime.Prefs().GetInt("GrenadeGrenades", -1), 15) << "stored at once";
    // The stored amount is checked before this frame, since it must not depend on a later update;
    // the weapon selector is checked only after it.
    t.Frames(1);
    EXPECT_EQ(player->GetComponent<weaponselector>()->grenade, 15) << "the run's grenades are the item";
    const int cash = Generic::Instance()->Cash();
    // Cash takes another path than the grenades: it raises the wallet by the full amount.
    InventorySystem::OnInventoryItemPick(InventoryType::Cash, 250.0f);
    EXPECT_EQ(Generic::Instance()->Cash(), cash + 250);
}

// Does not use the fixture above, because the unlocked and selected mission must be set before the
// scene loads, and the fixture loads it during its setup.
TEST(SecondMission, ThePointerHoldsTheGameUntilThePanelOpensAndClosingItResumes) {
    testing_support::GameRuntime t;
    t.runtime.Prefs().SetInt("UnlockedMission", 2);
    Vendrel::SelectMission(t.runtime, 2);
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("GamePlay")) << t.runtime.Scenes().LastError();
    t.Frames(2);
    InventorySystem* inventory = InventorySystem::Instance();
    ASSERT_TRUE(inventory->ivTutorialIndicator->ActiveSelf());
    EXPECT_FLOAT_EQ(t.runtime.GetTime().TimeScale(), 0.0f);
    inventory->ShowPlayerInventory();
    EXPECT_FALSE(inventory->ivTutorialIndicator->ActiveSelf());
    EXPECT_TRUE(inventory->IsUsed) << "the pointer's own pause does not drop uses";
    // Closing normally restores the time scale found on opening, which was 0 here. The pointer's
    // pause is the exception: it ends with the panel, so the scale becomes 1.
    inventory->ShowPlayerInventory();
    EXPECT_FLOAT_EQ(t.runtime.GetTime().TimeScale(), 1.0f);
}

}  // namespace
