#include "FamilyScene.h"
#include "game/weapons/blaster.h"
#include "game/weapons/shotgun.h"
#include "game/weapons/sniper.h"

namespace {

using family_test::FamilyScene;

// Pump and bolt guns: the action is worked once the fire clip ends and throws
// out the case; until it has played the gun does not fire again.
struct Cycled {
    const char* name;
    genericShooter* (*hold)(FamilyScene&);
    const char* clip;
    bool afterLastRound;
};

template <class T>
genericShooter* Gun(FamilyScene& s) {
    return s.Hold<T>();
}

const Cycled kCycled[] = {
    {"shotgun", Gun<shotgun>, "pump", false},
    {"blaster", Gun<blaster>, "pump", true},
    {"sniper", Gun<sniper>, "bolt", false},
};

class Cycling : public FamilyScene, public ::testing::WithParamInterface<Cycled> {};

TEST_P(Cycling, TheActionFollowsEachShotAndTheLastOneOnlyWhereItShould) {
    const Cycled& c = GetParam();
    genericShooter* gun = c.hold(*this);
    gun->shell = Effect("Case");
    gun->shellPos = camera->transform();
    gun->currentammo = 2;
    gun->ammo = 10;
    Ready();

    Settings().fire1 = true;
    Seconds(kShot + 0.05);
    EXPECT_EQ(gun->currentammo, 1);
    EXPECT_TRUE(Clips().IsPlaying(c.clip));
    EXPECT_EQ(CopiesOf("Case"), 1);
    Seconds(kStep * 0.5);  // fire still held
    EXPECT_EQ(gun->currentammo, 1);
    Settings().fire1 = false;
    Seconds(kStep);

    Shoot();  // the last round
    EXPECT_EQ(gun->currentammo, 0);
    Seconds(kShot + 0.05);
    EXPECT_EQ(Clips().IsPlaying(c.clip), c.afterLastRound);
    EXPECT_EQ(CopiesOf("Case"), c.afterLastRound ? 2 : 1);
    // The empty clip reloads itself once the action is done.
    RunUntil([&] { return gun->currentammo == 2 && !gun->IsReloading(); }, 4.0);
}

INSTANTIATE_TEST_SUITE_P(PumpAndBolt, Cycling, ::testing::ValuesIn(kCycled),
                         [](const ::testing::TestParamInfo<Cycled>& info) { return std::string(info.param.name); });

}  // namespace
