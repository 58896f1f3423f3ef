/*
 * Checks reloads that feed rounds one at a time, for a shotgun and a revolver. The table test
 * starts a reload from a given clip and reserve, samples the counts every frame and notes a step
 * when the clip changes, then compares the steps with the rounds expected. A separate shotgun case
 * follows the animation clips, the shell in the hand and the ejected case. In both, the clip is
 * lowered only after Ready, because the count the gun comes up with acts as its full size.
 */
#include <vector>

#include "FamilyScene.h"
#include "game/weapons/revolver.h"
#include "game/weapons/shotgun.h"

namespace {

using family_test::FamilyScene;

struct Loading {
    const char* name;
    genericShooter* (*hold)(FamilyScene&);
    int clip, reserve;  // before the reload, in a clip of 6
    // The smaller of the free places and the reserve: 6 - 2 = 4 with 100 in reserve, but 3 for an
    // empty clip with 3 left.
    int rounds;         // rounds moved
};

template <class T>
genericShooter* Gun(FamilyScene& s) {
    return s.Hold<T>();
}

const Loading kLoadings[] = {
    {"shotgunUntilFull", Gun<shotgun>, 2, 100, 4},
    {"shotgunUntilTheReserveIsEmpty", Gun<shotgun>, 0, 3, 3},
    {"revolverUntilFull", Gun<revolver>, 1, 100, 5},
    {"revolverUntilTheReserveIsEmpty", Gun<revolver>, 4, 1, 1},
};

class RoundByRound : public FamilyScene, public ::testing::WithParamInterface<Loading> {};

// Each round moves on its own step, and the selector's record follows at once.
TEST_P(RoundByRound, MovesOneRoundPerStepUntilTheClipIsFullOrTheReserveEmpty) {
    const Loading& l = GetParam();
    genericShooter* gun = l.hold(*this);
    gun->currentammo = 6;
    gun->ammo = l.reserve;
    Ready();
    gun->currentammo = l.clip;
    if (l.clip > 0) PressReload();  // an empty clip reloads itself

    struct Step {
        float time;
        int clip, reserve, recorded;
    };
    std::vector<Step> steps;
    int last = l.clip;
    // The check for no steps keeps the loop alive until the first round moves, and 300 frames end
    // it if none does.
    for (int frame = 0; frame < 5 * 60 && (gun->IsReloading() || steps.empty()); ++frame) {
        t.Frames(1);
        // Two rounds arriving in the same frame would make one step, and the count below would
        // fail.
        if (gun->currentammo != last)
            steps.push_back({Time(), gun->currentammo, gun->ammo, selector->CurrentWeapon().ammo});
        last = gun->currentammo;
    }
    ASSERT_EQ(int(steps.size()), l.rounds);
    for (int i = 0; i < l.rounds; ++i) {
        EXPECT_EQ(steps[i].clip, l.clip + i + 1);
        EXPECT_EQ(steps[i].reserve, l.reserve - i - 1);
        EXPECT_EQ(steps[i].recorded, steps[i].reserve);
        // The first step has no earlier one to measure from.
        if (i > 0) {
            EXPECT_NEAR(steps[i].time - steps[i - 1].time, kStep, 0.04f);
        }
    }
    EXPECT_FALSE(gun->IsReloading());
    EXPECT_TRUE(selector->canswitch);
}

INSTANTIATE_TEST_SUITE_P(Reloads, RoundByRound, ::testing::ValuesIn(kLoadings),
                         [](const ::testing::TestParamInfo<Loading>& info) { return std::string(info.param.name); });

using ShotgunReload = FamilyScene;

TEST_F(ShotgunReload, HoldsEachShellInTheHandAndEjectsACaseAtTheEnd) {
    shotgun* gun = Hold<shotgun>();
    auto* hand = Child(weapon, "Hand Shell");
    hand->SetActive(false);
    gun->handshell = hand;
    gun->shell = Effect("Case");
    gun->shellPos = camera->transform();
    // Two is the full clip here, so dropping to 1 later leaves a single shell to load.
    gun->currentammo = 2;
    Ready();
    gun->currentammo = 1;
    PressReload();
    Seconds(kStep + 0.05);  // the opening clip, then the shell goes in
    EXPECT_TRUE(Clips().IsPlaying("reloadonce"));
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_EQ(CopiesOf("Case"), 0);
    Seconds(kStep);
    EXPECT_TRUE(Clips().IsPlaying("reloadlast"));
    EXPECT_FALSE(hand->ActiveSelf());
    Seconds(kStep);
    EXPECT_EQ(CopiesOf("Case"), 1);
    EXPECT_EQ(gun->currentammo, 2);
}

}  // namespace
