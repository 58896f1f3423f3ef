/*
 * Checks that the aim button changes a knife's grip instead of aiming, and that a press made
 * during a swing is kept until the swing is over. The tests set the shared input flag, step frames
 * and read the grip and the playing clip.
 */
#include "FamilyScene.h"
#include "game/weapons/knife.h"

namespace {

using family_test::FamilyScene;

class KnifeGrip : public FamilyScene {
public:
    knife* blade = nullptr;
    void SetUp() override {
        FamilyScene::SetUp();
        blade = Hold<knife>(Vendrel::Enum::InventoryType::Knife);
        blade->fireAnimsA = {"swingA"};
        blade->fireAnimsB = {"swingB"};
        // One round and no reserve: the grip test still gets a swing from each of its two shots.
        blade->ammo = 0;
        blade->currentammo = 1;
    }
};

TEST_F(KnifeGrip, TheAimButtonSwitchesTheGripAndIsLetGo) {
    Ready();
    const struct {
        bool gripB;
        const char* switchClip;
        const char* swing;
    } presses[] = {{true, "switchB", "swingB"}, {false, "switchA", "swingA"}};
    for (const auto& p : presses) {
        Settings().aim = true;
        t.Frames(1);
        // The flag is cleared on the weapon's side, so one press makes one switch.
        EXPECT_FALSE(Settings().aim);
        EXPECT_EQ(blade->GripB(), p.gripB);
        EXPECT_TRUE(Clips().IsPlaying(p.switchClip));
        EXPECT_FLOAT_EQ(blade->Inaccuracy(), blade->spreadNormal);  // it never aims
        Seconds(0.3);
        Shoot();
        EXPECT_TRUE(Clips().IsPlaying(p.swing));
        Seconds(0.4);
    }
}

TEST_F(KnifeGrip, APressDuringASwingWaitsForItsEnd) {
    Ready();
    Shoot();
    Settings().aim = true;
    t.Frames(3);
    // The flag staying set is what keeps the early press waiting.
    EXPECT_TRUE(Settings().aim);
    EXPECT_FALSE(blade->GripB());
    Seconds(0.3);
    EXPECT_FALSE(Settings().aim);
    EXPECT_TRUE(blade->GripB());
}

}  // namespace
