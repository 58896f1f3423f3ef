/*
 * Checks which reload clip a machine gun picks, when the new rounds arrive during a reload, and
 * how many belt rounds are visible. Each test writes the ammo counts straight into the gun and
 * then steps time.
 */
#include "FamilyScene.h"
#include "game/weapons/machinegun.h"

namespace {

using family_test::FamilyScene;

class Machinegun : public FamilyScene {
public:
    machinegun* gun = nullptr;
    void SetUp() override {
        FamilyScene::SetUp();
        gun = Hold<machinegun>();
        gun->reload2Anim = "reload2";
    }
};

TEST_F(Machinegun, TakesTheShortReloadWithAFewRoundsLeftOrALowReserve) {
    // The cases sit on both sides of the limit: 6 rounds left take the short reload and 7 the full
    // one. An empty clip takes the full one too, unless the reserve is low, as with 0 + 4.
    const struct {
        int clip, reserve;
        const char* clipPlayed;
    } cases[] = {{1, 100, "reload2"}, {6, 100, "reload2"}, {7, 100, "reload"},
                 {0, 100, "reload"},  {15, 5, "reload2"},  {0, 4, "reload2"}};
    Ready();
    for (const auto& c : cases) {
        gun->currentammo = c.clip;
        gun->ammo = c.reserve;
        if (c.clip > 0) {
            PressReload();
        } else {
            t.Frames(1);  // an empty clip reloads itself
        }
        EXPECT_TRUE(Clips().IsPlaying(c.clipPlayed)) << c.clip << " + " << c.reserve;
        Seconds(kReload + 0.1);
        EXPECT_FALSE(gun->IsReloading());
    }
}

TEST_F(Machinegun, TheRoundsGoInAfterAThirdOfTheReload) {
    Ready();
    gun->currentammo = 10;
    PressReload();
    // Reading at 0.3 and 0.4 of the reload brackets the third at which the count jumps from 10 to
    // 20. The last wait brings the total to 1.05 reloads, just past the end.
    Seconds(0.3 * kReload);
    EXPECT_EQ(gun->currentammo, 10);
    Seconds(0.1 * kReload);
    EXPECT_EQ(gun->currentammo, 20);
    EXPECT_TRUE(gun->IsReloading());
    Seconds(0.65 * kReload);
    EXPECT_FALSE(gun->IsReloading());
}

TEST_F(Machinegun, TheBeltShowsTheLastEightRounds) {
    for (auto& round : gun->bullets) round = Child(weapon, "Round");
    Ready();
    const struct {
        int clip, shown;
    } cases[] = {{20, 8}, {8, 8}, {5, 5}, {1, 1}};
    for (const auto& c : cases) {
        gun->currentammo = c.clip;
        t.Frames(1);
        int shown = 0;
        for (int i = 0; i < machinegun::kBeltRounds; ++i) {
            shown += gun->bullets[i]->ActiveSelf();
            // Visible rounds fill the belt from index 0: with 5 left, rounds 0 to 4 are active and
            // 5 to 7 are not.
            EXPECT_EQ(gun->bullets[i]->ActiveSelf(), i < c.shown) << c.clip << " left, round " << i;
        }
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
