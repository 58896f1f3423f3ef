/*
 * Runs one scripted scenario over a table of weapon behaviours: build the weapon, hold fire at a
 * crate in front of the wall, let go, then press reload. Each table row carries a function that
 * sets the weapon up in the scene and the traits by which the test picks its timing and
 * expectations. The weapon has to be built before Ready() starts the scene. After firing, and
 * again after the reload, the gun's two counts are compared with the selector's copies of them.
 */
#include "FamilyScene.h"
#include "game/weapons/RPG.h"
#include "game/weapons/Thumper.h"
#include "game/weapons/akimboShooter.h"
#include "game/weapons/baseballbat.h"
#include "game/weapons/blaster.h"
#include "game/weapons/chainsaw.h"
#include "game/weapons/flashlight.h"
#include "game/weapons/knife.h"
#include "game/weapons/machinegun.h"
#include "game/weapons/minigun.h"
#include "game/weapons/pulser.h"
#include "game/weapons/revolver.h"
#include "game/weapons/shield.h"
#include "game/weapons/shotgun.h"
#include "game/weapons/slugger.h"
#include "game/weapons/sniper.h"

namespace {

using family_test::DamageProbe;
using family_test::FamilyScene;

enum class Shot { Rays, Projectile, Swing, Saw };

struct Member {
    const char* name;
    // Builds the weapon in the given scene and returns it as the common base; called before
    // Ready().
    genericShooter* (*hold)(FamilyScene&);
    Shot shot = Shot::Rays;
    bool roundByRound = false;  // a reload moves single rounds instead of swapping the clip
    bool spinsUp = false;       // fires only with the aim button on
};

template <class T>
genericShooter* Firearm(FamilyScene& s) {
    return s.Hold<T>();
}
template <class T>
genericShooter* Launcher(FamilyScene& s) {
    T* gun = s.Hold<T>();
    gun->projectile = s.Effect("Slug");
    gun->projectilePos = s.camera->transform();
    return gun;
}
// Returns the concrete type, since the callers go on to set clip lists that genericShooter* would
// not give them. The single round and empty reserve let the test see that a swing spends neither.
template <class T>
T* Melee(FamilyScene& s) {
    T* gun = s.Hold<T>(Vendrel::Enum::InventoryType::Knife);
    gun->ammo = 0;
    gun->currentammo = 1;
    return gun;
}
template <class T>
genericShooter* Bat(FamilyScene& s) {
    T* bat = Melee<T>(s);
    bat->fireAnims = {"swingA"};
    return bat;
}

const Member kMembers[] = {
    {"machinegun", Firearm<machinegun>},
    {"minigun", Firearm<minigun>, Shot::Rays, false, true},
    {"shotgun", Firearm<shotgun>, Shot::Rays, true},
    {"blaster", Firearm<blaster>},
    {"sniper", Firearm<sniper>},
    {"revolver", Firearm<revolver>, Shot::Rays, true},
    {"Thumper", Firearm<Thumper>},
    {"akimboShooter", Firearm<akimboShooter>},
    {"shield", Firearm<shield>},
    {"slugger", Launcher<slugger>, Shot::Projectile},
    {"pulser", Launcher<pulser>, Shot::Projectile},
    {"RPG", Launcher<RPG>, Shot::Projectile},
    {"baseballbat", Bat<baseballbat>, Shot::Swing},
    {"flashlight", Bat<flashlight>, Shot::Swing},
    {"knife",
     [](FamilyScene& s) -> genericShooter* {
         knife* k = Melee<knife>(s);
         k->fireAnimsA = {"swingA"};
         return k;
     },
     Shot::Swing},
    {"chainsaw",
     [](FamilyScene& s) -> genericShooter* {
         chainsaw* saw = Melee<chainsaw>(s);
         // Only the fire clip loops, so the 0.1 s clip can still be playing when the test looks
         // after a one-second hold.
         for (auto& clip : s.Clips().Clips()) clip.loop = clip.name == "fire";
         return saw;
     },
     Shot::Saw},
};

class Family : public FamilyScene, public ::testing::WithParamInterface<Member> {};

TEST_P(Family, FiresAndKeepsItsClipReserveAndTheSelectorsRecordInStep) {
    const Member& m = GetParam();
    genericShooter* gun = m.hold(*this);
    auto* crate = Child(root, "Crate");
    crate->transform()->Position({0.0f, 1.6f, 2.0f});
    crate->AddComponent<engine::BoxCollider>()->Size(engine::Vec3(1.0f));
    auto* probe = crate->AddComponent<DamageProbe>();
    Ready();
    const int clip = gun->currentammo;
    const int reserve = gun->ammo;
    // Hold() gives the selector's record no reserve, so this match shows that the gun's own count
    // reached it during the start.
    EXPECT_EQ(selector->CurrentWeapon().ammo, reserve);

    Settings().aim = m.spinsUp;
    Settings().fire1 = true;
    // One second at 0.1 s a shot costs at most about 10 of the 20 rounds, so no automatic reload
    // disturbs the count of rounds fired.
    Seconds(m.spinsUp ? 2.0 : 1.0);
    if (m.shot == Shot::Saw) {
        EXPECT_TRUE(Clips().IsPlaying("fire"));
    }
    Settings().fire1 = false;
    Settings().aim = false;
    // The weapon needs a frame with the buttons up to notice the release; the saw's check below
    // depends on it.
    t.Frames(1);

    const int fired = clip - gun->currentammo;
    switch (m.shot) {
        case Shot::Rays:
            EXPECT_GT(fired, 0);
            EXPECT_GE(CopiesOf("Dust"), fired);  // pellets mark the crate too
            break;
        case Shot::Projectile:
            EXPECT_GT(fired, 0);
            EXPECT_EQ(CopiesOf("Slug"), fired);
            EXPECT_EQ(CopiesOf("Dust"), 0);
            break;
        case Shot::Swing:
            EXPECT_EQ(fired, 0);
            EXPECT_GT(probe->hits, 0);
            break;
        case Shot::Saw:
            EXPECT_EQ(fired, 0);
            EXPECT_EQ(CopiesOf("Dust"), 0);
            EXPECT_FALSE(Clips().IsPlaying());  // letting go stops the saw
            break;
    }
    EXPECT_EQ(selector->currentammo, gun->currentammo);
    EXPECT_EQ(selector->CurrentWeapon().ammo, gun->ammo);
    if (m.shot == Shot::Swing || m.shot == Shot::Saw) {
        EXPECT_EQ(gun->ammo, reserve);
        // Melee weapons have no reserve to load from, so the reload half is for the others.
        return;
    }

    Seconds(0.5);  // the press only counts once the fire, pump or bolt clip is over
    PressReload();
    // A clip swap takes 1 s. Single rounds take 0.2 s each, so 4 s has room for twenty such steps.
    Seconds(m.roundByRound ? 4.0 : 1.5);
    EXPECT_FALSE(gun->IsReloading());
    EXPECT_EQ(gun->currentammo, clip);
    // With 10 rounds fired, for example, the clip goes from 10 back to 20 and the reserve from 100
    // to 90.
    EXPECT_EQ(gun->ammo, reserve - fired);  // every family member tops its clip up
    EXPECT_EQ(selector->CurrentWeapon().ammo, gun->ammo);
    EXPECT_EQ(selector->currentammo, clip);
    EXPECT_TRUE(selector->canswitch);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(EveryMember, Family, ::testing::ValuesIn(kMembers),
                         [](const ::testing::TestParamInfo<Member>& info) { return std::string(info.param.name); });

}  // namespace
