#include "FamilyScene.h"
#include "game/weapons/minigun.h"

namespace {

using family_test::FamilyScene;

class Minigun : public FamilyScene {
public:
    minigun* gun = nullptr;
    void SetUp() override {
        FamilyScene::SetUp();
        gun = Hold<minigun>();
    }
};

TEST_F(Minigun, FiresOnlyOnceTheAimButtonHasSpunTheBarrelsPast500) {
    Ready();
    Settings().fire1 = true;
    Seconds(2.0);
    EXPECT_EQ(gun->currentammo, 20);  // no spin without the aim button
    EXPECT_FLOAT_EQ(gun->BarrelSpeed(), 0.0f);

    Settings().aim = true;
    const float spinUp = RunUntil([&] { return gun->currentammo < 20; }, 3.0);
    EXPECT_GE(gun->BarrelSpeed(), minigun::kFireSpeed);
    // speed = 600 (1 - e^(-2t)) passes 500 after ln 6 / 2 seconds
    EXPECT_NEAR(spinUp, 0.9f, 0.1f);
    EXPECT_TRUE(crosshair->ActiveSelf());  // shown whenever it can fire, aiming or not

    Settings().aim = false;
    Seconds(0.3);  // the barrels wind down below the firing speed
    const int left = gun->currentammo;
    Seconds(1.0);
    EXPECT_EQ(gun->currentammo, left);
    EXPECT_LT(gun->BarrelSpeed(), minigun::kFireSpeed);
}

TEST_F(Minigun, RunningSpinsTheBarrelsDown) {
    Ready();
    Settings().aim = true;
    Seconds(2.0);
    player->running = true;
    Seconds(2.0);
    EXPECT_LT(gun->BarrelSpeed(), 20.0f);
}

}  // namespace
