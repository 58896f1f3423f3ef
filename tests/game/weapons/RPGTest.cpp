/*
 * Fires a launcher that has one round in the tube and three in reserve, so a single shot empties
 * it and brings on a reload without a press. The tests look at the launched copy, at the model of
 * the loaded rocket and at the round count.
 */
#include "FamilyScene.h"
#include "game/weapons/RPG.h"

namespace {

using family_test::FamilyScene;

class RPGLaunch : public FamilyScene {
public:
    RPG* launcher = nullptr;
    engine::GameObject* rocketModel = nullptr;
    engine::GameObject* spawn = nullptr;

    void SetUp() override {
        FamilyScene::SetUp();
        launcher = Hold<RPG>(Vendrel::Enum::InventoryType::RPG);
        launcher->currentammo = 1;
        launcher->ammo = 3;
        rocketModel = Child(weapon, "Loaded Rocket");
        launcher->rocket = rocketModel;
        spawn = Child(weapon, "Tube End");
        // Shifted and turned 20 degrees from the weapon, so a rocket launched from the camera's
        // place or along its view would fail the checks.
        spawn->transform()->LocalPosition({0.0f, 0.1f, 0.8f});
        spawn->transform()->LocalEulerAngles({0.0f, 20.0f, 0.0f});
        launcher->projectilePos = spawn->transform();
    }
};

TEST_F(RPGLaunch, AShotLaunchesTheProjectileFromTheTubeAndEmptiesIt) {
    // Set here and not in SetUp(), because the other test needs a launcher without one.
    launcher->projectile = Effect("Rocket");
    Ready();
    EXPECT_TRUE(rocketModel->ActiveSelf());
    Shoot();
    engine::GameObject* flying = nullptr;
    t.runtime.ForEachObject(true, [&](engine::GameObject& o) {
        // The loaded model is named "Loaded Rocket" and so does not match the prefix; the template
        // does and is left out by its address.
        if (o.Name().starts_with("Rocket") && &o != launcher->projectile.Get()) flying = &o;
        return true;
    });
    ASSERT_NE(flying, nullptr);
    EXPECT_TRUE(flying->ActiveSelf());
    EXPECT_NEAR(engine::Distance(flying->transform()->Position(), spawn->transform()->Position()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(flying->transform()->Forward(), spawn->transform()->Forward()), 1.0f, 1e-4f);
    EXPECT_EQ(CopiesOf("Dust"), 0);  // no ray: the rocket does the damage
    t.Frames(1);
    EXPECT_FALSE(rocketModel->ActiveSelf());
    // 0.1 s of shot, 1 s of reload and 0.2 s to spare bring the next round and the model back.
    Seconds(kShot + kReload + 0.2);
    EXPECT_EQ(launcher->currentammo, 1);
    EXPECT_TRUE(rocketModel->ActiveSelf());
}

TEST_F(RPGLaunch, WithoutAProjectileTheRoundIsStillSpent) {
    Ready();
    Shoot();
    EXPECT_EQ(launcher->currentammo, 0);
    EXPECT_EQ(CopiesOf("Rocket"), 0);
}

}  // namespace
