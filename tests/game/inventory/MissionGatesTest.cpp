// The mission claim and upgrade offers of the shipped menu. Content: upgrade
// entries (2 Damage "WEAPON UPGRADE", 3 ClipSize "BIGGER MAGAZINE", ...),
// claim entries (2 Pistol, 3 SMG, ...); a fresh save owns the knife, the bat
// and the pistol, so the pistol is the weapon an upgrade offer is for.
#include "../menu/MenuScene.h"
#include "game/inventory/InventoryDetail.h"
#include "game/inventory/MissionClaimInventory.h"
#include "game/inventory/MissionUpgradeInventory.h"

namespace menu_test {
namespace {

using Vendrel::Enum::InventoryType;

struct Gates : MenuScene {
    // A menu start with mission `unlocked` open and `cash` in the wallet.
    void Start(int unlocked, int cash) {
        Prefs().SetInt("UnlockedMission", unlocked);
        Prefs().SetInt("GameCash", cash);
        Open();
    }
    // The next menu start of the same run.
    void Restart() {
        engine::Scenes().LoadScene("MainMenu");
        t.Frames(2);
        menu = Vendrel::MainMenuController::Instance();
    }
    bool UpgradeShown() { return ActiveAt("Canvas/Upgrade Offer"); }
    bool ClaimShown() { return ActiveAt("Canvas/Claim Offer"); }
    Vendrel::Inventory::Details& Record(InventoryType type) {
        return *Generic::Instance()->ivDetail->getCurrentDetail(type);
    }
};

TEST_F(Gates, TheUpgradeOfferComesFirstAndTheClaimAfterItCloses) {
    Start(2, 950);
    EXPECT_TRUE(UpgradeShown());
    EXPECT_FALSE(ClaimShown());
    menu->upgradeIV->OnCloseButton();
    EXPECT_FALSE(UpgradeShown());
    EXPECT_TRUE(ClaimShown());
    EXPECT_EQ(TextAt("Canvas/Claim Offer/Name"), "Pistol");
    // put off, the upgrade is offered again at the next start
    menu->claimIV->OnClaimButton();
    Restart();
    EXPECT_TRUE(UpgradeShown());
    EXPECT_EQ(StoredCash(), 950);
}

TEST_F(Gates, UpgradeEntriesComeInOrderFromTheirMissionOnOncePaid) {
    Start(3, 5000);
    EXPECT_EQ(TextAt("Canvas/Upgrade Offer/Name"), "WEAPON UPGRADE");
    EXPECT_EQ(TextAt("Canvas/Upgrade Offer/Price/Value"), "500");
    menu->upgradeIV->OnUpgradeButton();
    EXPECT_EQ(StoredCash(), 4500);
    EXPECT_EQ(Prefs().GetInt("PistolDamage"), 1);
    EXPECT_EQ(Prefs().GetInt("Mission2Damage"), 1);
    Restart();
    EXPECT_EQ(TextAt("Canvas/Upgrade Offer/Name"), "BIGGER MAGAZINE");
    menu->upgradeIV->OnUpgradeButton();
    EXPECT_EQ(Prefs().GetInt("PistolClipSize"), 1);
    EXPECT_EQ(StoredCash(), 4000);
    Restart();
    EXPECT_FALSE(UpgradeShown());  // mission 4's entry waits for mission 4
}

TEST_F(Gates, TooLittleCashShowsNoUpgradeButTheClaim) {
    Start(2, 400);
    EXPECT_FALSE(UpgradeShown());
    EXPECT_TRUE(ClaimShown());
}

TEST_F(Gates, AClaimIsOfferedOnlyWhileItsMissionIsTheUnlockedOne) {
    Start(3, 0);
    ASSERT_TRUE(ClaimShown());
    EXPECT_EQ(TextAt("Canvas/Claim Offer/Name"), Record(InventoryType::SMG).name);
    menu->claimIV->OnClaimButton();
    EXPECT_TRUE(Record(InventoryType::SMG).purchased);
    EXPECT_EQ(Prefs().GetInt("SMG"), 1);
    EXPECT_EQ(Prefs().GetInt("ClaimSMG3"), 1);
    EXPECT_EQ(Prefs().GetInt("SMG3"), 0);  // the Storm SMG is not bought by it
    Restart();
    EXPECT_FALSE(ClaimShown());  // nor is the pistol of mission 2 offered now
    EXPECT_FALSE(Prefs().HasKey("ClaimPistol2"));
}

TEST_F(Gates, ClaimAndPurchaseKeysStayApart) {
    // having bought the service pistol ("Pistol2") does not take the claim of the pistol for mission 2
    Prefs().SetInt("Pistol2", 1);
    Start(2, 0);
    ASSERT_TRUE(ClaimShown());
    const int bullets = Record(InventoryType::Pistol).amount;
    menu->claimIV->OnClaimButton();
    EXPECT_EQ(Record(InventoryType::Pistol).amount, bullets + Record(InventoryType::Pistol).pickAmount);
    EXPECT_EQ(Prefs().GetInt("ClaimPistol2"), 1);
    EXPECT_EQ(Prefs().GetInt("Pistol2"), 1);
    // and claiming leaves the purchase state of "Pistol2" as it was
    Prefs().DeleteAll();
    Prefs().SetString("ConsentReceived", "true");
    Prefs().SetInt("UnlockedMission", 2);
    Generic::Instance()->ivDetail->Load();
    Restart();
    ASSERT_TRUE(ClaimShown());
    menu->claimIV->OnClaimButton();
    EXPECT_FALSE(Record(InventoryType::Pistol2).purchased);
    EXPECT_EQ(Prefs().GetInt("Pistol2", 0), 0);
    EXPECT_EQ(Prefs().GetInt("Pistol"), 1);
}

}  // namespace
}  // namespace menu_test
