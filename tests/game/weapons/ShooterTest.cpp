#include "FamilyScene.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/ai/ZombieHitPoint.h"
#include "game/inventory/Details.h"
#include "game/inventory/InventoryDetail.h"
#include "game/player/camerarotate.h"
#include "game/player/weaponselector.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/raycastfire.h"
#include "support/Clips.h"

namespace {

using Vendrel::Enum::InventoryType;
using Vendrel::Enum::InventoryUpgradeType;

// The mission scene's player holding one rifle (position 1 of its weapons,
// the one shown first) with a 0.1 s shot and a 1 s reload, in front of a wall.
class Shooter : public family_test::WeaponScene {
public:
    weaponselector* selector = nullptr;
    genericShooter* gun = nullptr;
    raycastfire* firer = nullptr;
    engine::GameObject* crosshair = nullptr;
    engine::GameObject* wall = nullptr;

    void SetUp() override {
        WeaponScene::SetUp();
        // Without upgrades a full clip is 20 rounds, the figure the tests count with.
        for (auto& detail : generic->ivDetail->ivList) detail.upgradeList.clear();
        auto* camera = Child(playerObject, "Camera");
        camera->transform()->LocalPosition({0.0f, 1.6f, 0.0f});
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<camerarotate>();
        firer = camera->AddComponent<raycastfire>();
        firer->impactnormal = Effect("Dust");
        firer->impactblood = Effect("Blood");
        player->mycamera = camera->transform();

        selector = playerObject->AddComponent<weaponselector>();
        crosshair = Child(root, "Crosshair");
        selector->AIM = crosshair;
        for (int i = 0; i < 2; ++i) {
            auto* object = Child(camera, i == 0 ? "Bat" : "Rifle");
            weaponselector::Weapon w;
            w.type = i == 0 ? InventoryType::Bat : InventoryType::M64C;
            w.transform = object->transform();
            w.Index = i;
            selector->WeaponStore.push_back(w);
            // The bat only fills position 0, so that there is something to switch to; it needs no
            // clips or behaviour.
            if (i == 0) continue;
            testing_support::AddClips(*object->AddComponent<engine::ClipPlayer>(),
                                      {{"fire", 0.1f}, {"reload", 1.0f}, {"ready", 0.2f}, {"hide", 0.1f}});
            gun = object->AddComponent<genericShooter>();
            gun->fireAnimSpeed = 1.0f;
            gun->ivType = InventoryType::M64C;
            gun->rayfirer = camera;
            gun->player = playerObject;
            gun->recoilCamera = camera->transform();
            gun->ammo = 100;
            gun->currentammo = 20;
        }
        wall = Child(root, "Wall");
        wall->transform()->Position({0.0f, 1.6f, 10.0f});
        wall->AddComponent<engine::BoxCollider>()->Size({20.0f, 5.0f, 1.0f});
        AddMission({{1}});
    }

    // Brings the rifle up and lets its ready clip end.
    void Ready() {
        Begin();
        playerObject->transform()->SetPositionAndRotation(engine::Vec3(0.0f), engine::Identity());
        Seconds(1.0);
        ASSERT_TRUE(gun->gameObject()->ActiveSelf());
    }

    Vendrel::GameController::PlayerSettings& Settings() { return *gc->playerSettings; }
    // One frame of the button, then just over the 1 s reload clip, so the rounds have moved on
    // return.
    void Reload() {
        Settings().reload = true;
        t.Frames(1);
        Settings().reload = false;
        Seconds(1.1);
    }
};

// A reload tops the clip up from the reserve: no round is lost or moved twice.
TEST_F(Shooter, AReloadTopsTheClipUpFromTheReserve) {
    // The clip takes what it lacks or what is left, whichever is less: 5 + 100 moves 15 and leaves
    // 85, 15 + 3 moves only 3. A full clip and an empty reserve both stay as they are.
    const struct {
        int clip, reserve;
        int clipAfter, reserveAfter;
    } cases[] = {{5, 100, 20, 85}, {0, 7, 7, 0}, {20, 50, 20, 50}, {3, 0, 3, 0}, {11, 5, 16, 0}, {15, 3, 18, 0}};
    Ready();
    for (const auto& c : cases) {
        gun->currentammo = c.clip;
        gun->ammo = c.reserve;
        Reload();
        EXPECT_EQ(gun->currentammo, c.clipAfter) << c.clip << " + " << c.reserve;
        EXPECT_EQ(gun->ammo, c.reserveAfter) << c.clip << " + " << c.reserve;
        EXPECT_EQ(selector->currentammo, c.clipAfter);
    }
    // The last case used up the reserve, and the selector's record must say so too.
    EXPECT_EQ(selector->CurrentWeapon().ammo, 0);
    EXPECT_TRUE(selector->canswitch);
}

TEST_F(Shooter, HoldingFireEmptiesTheClipAtTheClipRateAndReloadsItself) {
    Ready();
    Settings().fire1 = true;
    Seconds(1.0);
    EXPECT_NEAR(20 - gun->currentammo, 10, 1);  // one shot per 0.1 s fire clip
    // At 2.2 s in all, the 20 rounds have been gone for about 0.2 s and the reload should have
    // begun by itself.
    Seconds(1.2);
    EXPECT_TRUE(gun->IsReloading() || gun->currentammo == 20 || gun->ammo == 80);
    // Let go before the reload ends, or the new rounds would be fired as well and the counts below
    // would not hold.
    Settings().fire1 = false;
    Seconds(1.2);
    EXPECT_EQ(gun->currentammo, 20);
    EXPECT_EQ(gun->ammo, 80);
    EXPECT_EQ(CopiesOf("Dust"), 20);  // every shot marked the wall
}

TEST_F(Shooter, RunningLowersTheWeaponAndFiresNothing) {
    Ready();
    player->running = true;
    Settings().fire1 = true;
    // Long enough for about five shots if running did not prevent them.
    Seconds(0.5);
    EXPECT_EQ(gun->currentammo, 20);
    EXPECT_FALSE(crosshair->ActiveSelf());
}

TEST_F(Shooter, AimingNarrowsTheSpreadHidesTheCrosshairAndSoftensTheRecoil) {
    Ready();
    EXPECT_FLOAT_EQ(gun->Inaccuracy(), gun->spreadNormal);
    EXPECT_FLOAT_EQ(gun->Recoil(), 5.0f);
    EXPECT_TRUE(crosshair->ActiveSelf());
    Settings().aim = true;
    t.Frames(2);
    EXPECT_FLOAT_EQ(gun->Inaccuracy(), gun->spreadAim);
    // The firer has its own copy of the spread, passed on by the gun each frame, so it is checked
    // apart from the gun's value.
    EXPECT_FLOAT_EQ(firer->inaccuracy, gun->spreadAim);
    EXPECT_FLOAT_EQ(gun->Recoil(), 1.0f);
    EXPECT_FALSE(crosshair->ActiveSelf());
}

TEST_F(Shooter, TheFirstClipIsTheConfiguredOneAndReloadsFillToTheUpgradedSize) {
    Vendrel::Inventory::Details::Upgrade clipUpgrade;
    clipUpgrade.type = InventoryUpgradeType::ClipSize;
    clipUpgrade.tempValue = 30.0f;
    // Added after SetUp() emptied the lists and before the start, so the gun begins with the
    // upgrade present. It still starts with its 20 rounds; the reload then takes 10 more out of
    // 100.
    generic->ivDetail->getCurrentDetail(InventoryType::M64C)->upgradeList.push_back(clipUpgrade);
    Ready();
    EXPECT_EQ(gun->currentammo, 20);
    Reload();
    EXPECT_EQ(gun->currentammo, 30);
    EXPECT_EQ(gun->ammo, 90);
}

TEST_F(Shooter, AReloadCutShortByASwitchMovesOnlyWhatTheClipLacksAndSwitchingStillWorks) {
    // The rounds move at some point between these two times of the 1 s clip. Cut early, the clip
    // still has 5 and must be filled after the return; cut late, it is full already and must not
    // draw on the reserve again. Both ways 15 rounds leave the reserve.
    for (const double cutAfter : {0.2, 0.7}) {  // before and after the rounds went in
        SCOPED_TRACE(cutAfter);
        Ready();
        gun->currentammo = 5;
        gun->ammo = 100;
        Settings().reload = true;
        t.Frames(1);
        Settings().reload = false;
        Seconds(cutAfter);
        ASSERT_TRUE(gun->IsReloading());
        gc->SwitchWeapon(0);
        Seconds(1.0);
        ASSERT_FALSE(gun->gameObject()->ActiveSelf());
        EXPECT_TRUE(selector->canswitch);
        gc->SwitchWeapon(1);
        // Covers bringing the rifle up and a whole reload, which here must come without a press.
        Seconds(2.5);
        EXPECT_EQ(gun->currentammo, 20);
        EXPECT_EQ(gun->ammo, 85);
        EXPECT_EQ(selector->CurrentWeapon().ammo, 85);
        EXPECT_TRUE(selector->canswitch);
        Settings().weapons = true;
        t.Frames(2);
        // A cut reload that left the selector locked would show here.
        EXPECT_TRUE(selector->InSelectionMode());
        Settings().weapons = false;
        Settings().fire1 = true;  // leaves the selection mode
        t.Frames(1);
        Settings().fire1 = false;
        Seconds(1.0);
    }
}

TEST_F(Shooter, DryWeaponOnlyClicksUntilAmmunitionIsPickedUp) {
    Ready();
    gun->currentammo = 0;
    gun->ammo = 0;
    // The counts above were written straight into the gun, so the selector's record has to be
    // brought in line by hand.
    selector->UpdateCurrentWeaponAmmo(0);
    Settings().fire1 = true;
    Seconds(0.5);
    EXPECT_EQ(CopiesOf("Dust"), 0);
    EXPECT_FALSE(gun->CanFire());

    // Released first, so that none of the picked-up rounds is fired before they are counted.
    Settings().fire1 = false;
    selector->PickAmmo(1, 30);  // the shown weapon hears of its new reserve
    Seconds(1.2);
    // Of the 30 rounds picked up, 20 go into the clip without a reload press and 10 stay in
    // reserve.
    EXPECT_EQ(gun->currentammo, 20);
    EXPECT_EQ(gun->ammo, 10);
}

TEST_F(Shooter, ShotsPushBodiesMarkWallsAndHandEnemiesARecordScaledByTheirPart) {
    gun->spreadNormal = 0.0f;  // the gun hands the firer its spread every frame
    Ready();
    firer->damage = 50.0f;
    // Called directly, so neither the fire clip nor the gun's rounds play a part and each call is
    // one shot.
    firer->fire();
    ASSERT_EQ(CopiesOf("Dust"), 1);
    ASSERT_EQ(wall->transform()->ChildCount(), 1);  // it moves with what it marks
    EXPECT_TRUE(wall->transform()->GetChild(0)->gameObject()->Name().starts_with("Dust"));

    auto* crate = Child(root, "Crate");
    crate->transform()->Position({0.0f, 1.6f, 5.0f});
    crate->AddComponent<engine::BoxCollider>()->Size(engine::Vec3(1.0f));
    auto* body = crate->AddComponent<engine::Rigidbody>();
    // Without gravity the crate stays in the line of fire, and any speed along z comes from the
    // shot.
    body->UseGravity(false);
    firer->fire();
    t.Frames(2);
    EXPECT_GT(body->Velocity().z, 0.1f);
    // Out of the way, as it stands at the distance where the zombie's head will be.
    crate->SetActive(false);

    auto* zombie = Child(root, "Zombie");
    // Kept inactive while it is put together, so it becomes active with its health, layer and part
    // already set.
    zombie->SetActive(false);
    zombie->transform()->Position({0.0f, 0.0f, 5.0f});
    auto* brain = zombie->AddComponent<Vendrel::AI::ZombiesManger>();
    brain->health = 1000.0f;
    auto* head = Child(zombie, "Head");
    head->Layer(raycastfire::kEnemyLayer);
    // At the camera's height, so the level ray meets the head.
    head->transform()->LocalPosition({0.0f, 1.6f, 0.0f});
    head->AddComponent<engine::BoxCollider>()->Size(engine::Vec3(0.5f));
    head->AddComponent<Vendrel::AI::ZombieHitPoint>()->part = Vendrel::AI::HitPart::Head;
    zombie->SetActive(true);
    t.Frames(1);
    firer->fire();
    // The head takes three times the firer's 50: 1000 - 150 = 850.
    EXPECT_FLOAT_EQ(brain->health, 850.0f);
    EXPECT_EQ(CopiesOf("Blood"), 1);
}

}  // namespace
