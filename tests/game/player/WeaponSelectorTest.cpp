/*
 * Drives a weaponselector on the mission scene's player and checks which weapon object is shown,
 * what the ammo text says and which messages reach the weapons. The fixture fills the store with
 * four weapons, each with a probe that records the calls it gets. A case marks purchases, calls
 * Begin and then lets simulated time run, because weapons are shown and put away over later
 * frames. Purchases and bonuses have to be in place before Begin, since the list of usable weapons
 * is already built when it returns.
 */
#include <string>
#include <vector>

#include "../missions/MissionScene.h"
#include "engine/audio/AudioSource.h"
#include "game/inventory/Details.h"
#include "game/inventory/InventoryDetail.h"
#include "game/inventory/InventorySystem.h"
#include "game/player/weaponselector.h"

namespace {

using Vendrel::Enum::InventoryType;

// Stands in for a weapon behaviour: records the selector's messages.
class WeaponProbe : public engine::Component {
public:
    // Registering the methods under these names lets the selector reach them without knowing the
    // probe's type.
    void Reflect(engine::Reflector& r) override {
        r.Method("doRetract", &WeaponProbe::doRetract);
        r.Method("doNormal", &WeaponProbe::doNormal);
        r.Method("pickAmmo", &WeaponProbe::pickAmmo);
    }
    void doRetract() { log.push_back("retract"); }
    void doNormal() { log.push_back("normal"); }
    void pickAmmo(int ammo) { reserve = ammo; }
    std::vector<std::string> log;
    // Starts at a value no case hands out, so a test can tell that pickAmmo was not called.
    int reserve = -100;
};

// The mission scene's player with four carried weapons: bat, pistol, rifle, knife.
class Selector : public missions_test::MissionScene {
public:
    weaponselector* selector = nullptr;
    // Kept in the same order as WeaponStore, so one position serves for both.
    std::vector<engine::GameObject*> weapons;
    engine::AudioSource* toggleSource = nullptr;

    void SetUp() override {
        MissionScene::SetUp();
        t.runtime.Types().Register<WeaponProbe>("WeaponProbe");
        // Only what each case buys counts.
        for (auto& detail : generic->ivDetail->ivList) detail.purchased = false;
        data->bonusWeapons.clear();

        selector = playerObject->AddComponent<weaponselector>();
        const InventoryType types[] = {InventoryType::Bat, InventoryType::Pistol, InventoryType::M64C,
                                       InventoryType::Knife};
        // Store position, Index and probe position all agree, and the reserve is ten times the
        // position: bat 0, pistol 10, rifle 20, knife 30. The ammo cases below count on these
        // numbers.
        for (int i = 0; i < 4; ++i) {
            auto* object = Child(playerObject, std::string(engine::EnumToString(types[i])));
            object->AddComponent<WeaponProbe>();
            weapons.push_back(object);
            weaponselector::Weapon w;
            w.type = types[i];
            w.transform = object->transform();
            w.Index = i;
            w.ammo = 10 * i;
            selector->WeaponStore.push_back(w);
        }
        toggleSource = playerObject->AddComponent<engine::AudioSource>();
        selector->myaudio = toggleSource;
        selector->myaudioSource = playerObject->AddComponent<engine::AudioSource>();
        selector->switchsound = t.runtime.GetContent().AssetAs<engine::AudioClip>("assets/sounds/weapon_switch.json");
        ASSERT_NE(selector->switchsound, nullptr);
        selector->ammotext = Child(root, "Ammo")->AddComponent<engine::Text>();
        selector->AIM = Child(root, "Crosshair");
        AddMission({{1}});
    }

    // The type needs an entry in the inventory list, as the result is used at once.
    void Buy(InventoryType type) { generic->ivDetail->getCurrentDetail(type)->purchased = true; }
    WeaponProbe& Probe(int i) { return *weapons[i]->GetComponent<WeaponProbe>(); }
    bool Shown(int i) { return weapons[i]->ActiveSelf(); }
    int ShownCount() {
        int n = 0;
        for (auto* w : weapons) n += w->ActiveSelf() ? 1 : 0;
        return n;
    }
    Vendrel::GameController::PlayerSettings& Settings() { return *gc->playerSettings; }
    // Goes through the game controller instead of calling the selector, so the cases also cover
    // the link between the two.
    void StartSwitch(int id) { gc->SwitchWeapon(id); }
};

TEST_F(Selector, UsableWeaponsArePurchasedFirearmsPlusTheBonusWeaponOnce) {
    const struct {
        std::vector<InventoryType> bought;
        int bonusIndex;  // 0: no bonus weapon for this mission
        std::vector<int> unlocked;
    } cases[] = {
        {{InventoryType::Knife, InventoryType::Bat}, 0, {1}},        // the default bonus is position 1
        {{InventoryType::M64C}, 0, {2, 1}},                          // unbought bonus still usable
        {{InventoryType::Pistol, InventoryType::M64C}, 2, {1, 2}},  // bought bonus listed once
        {{InventoryType::Pistol}, 7, {1}},                          // no such weapon: ignored
    };
    for (const auto& c : cases) {
        // The fixture is set up once for the whole table, so purchases and bonus from the previous
        // row have to be cleared here.
        for (auto& detail : generic->ivDetail->ivList) detail.purchased = false;
        data->bonusWeapons.clear();
        if (c.bonusIndex) data->bonusWeapons.push_back({"bonus", generic->GetUnlockMission(), c.bonusIndex, {}});
        for (InventoryType type : c.bought) Buy(type);
        // Purchased firearms come first and the bonus last: with only the rifle bought the default
        // bonus follows it, giving {2, 1}. Bat and knife add nothing, which leaves {1}.
        selector->CheckPurchased();
        EXPECT_EQ(selector->UnlockedWeapons, c.unlocked);
    }
    // Position 7 lies past the four stored weapons, so it is left out of the list but must leave a
    // trace in the log.
    EXPECT_TRUE(t.runtime.Log().Contains("bonus weapon 7"));
}

TEST_F(Selector, ShowsTheLastUsableWeaponHalfASecondAfterStartAndNothingElse) {
    // Melee weapons do not join the usable list, so the only candidate is the default bonus at
    // position 1, the pistol.
    Buy(InventoryType::Knife);
    Buy(InventoryType::Bat);
    engine::Content& content = t.runtime.GetContent();
    for (const char* icon : {"sprites/Bat.json", "sprites/Pistol.json"})
        ui->iconSprites.emplace_back(content.AssetAs<engine::Sprite>(icon));
    ui->iconImage = Child(root, "Weapon Icon")->AddComponent<engine::Image>();
    Begin();
    // Icon and index are already right when Begin returns, while the weapon object itself is only
    // looked for after the half second.
    EXPECT_EQ(ui->iconImage->Sprite(), ui->iconSprites[1].Get());
    EXPECT_EQ(selector->weaponIndex, 1);
    EXPECT_EQ(Probe(0).log, std::vector<std::string>{"retract"});
    Seconds(0.55);
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(ShownCount(), 1);
    EXPECT_EQ(Probe(1).log, std::vector<std::string>{"normal"});
    EXPECT_EQ(gc->playerSettings->weaponSelector.Get(), selector);
}

TEST_F(Selector, SwitchPutsTheWeaponAwayThenBringsTheNewOneUpAndTurnsAutoFireOff) {
    Buy(InventoryType::M64C);
    Begin();
    Seconds(0.6);
    ASSERT_TRUE(Shown(1));  // the bonus default comes last, so it is shown first
    player->IsAutoFire = true;
    StartSwitch(2);
    // No frame has run since the request: auto fire ends and the switch sound starts within the
    // call itself.
    EXPECT_FALSE(player->IsAutoFire);
    EXPECT_TRUE(toggleSource->IsPlaying());
    Seconds(0.3);  // put away after 0.15 s, switched after 0.1 s
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(selector->weaponIndex, 2);
    // The index changes before the new object appears, so a second wait is needed before looking
    // for the rifle.
    Seconds(0.6);
    EXPECT_TRUE(Shown(2));
    EXPECT_EQ(ShownCount(), 1);
    EXPECT_TRUE(player->respondstoInput);
}

TEST_F(Selector, SwitchToTheShownWeaponDoesNothingAndOutOfRangeClamps) {
    Begin();
    Seconds(0.6);
    // Silences anything the start may have played, so a sound after this can only come from the
    // request below.
    toggleSource->Stop();
    StartSwitch(1);
    EXPECT_FALSE(toggleSource->IsPlaying());
    EXPECT_FALSE(selector->InSelectionMode());

    StartSwitch(99);
    Seconds(0.2);
    // With four weapons stored, 99 becomes the last position, 3. Nothing was bought here, so the
    // clamp goes by the store and not by the list of usable weapons.
    EXPECT_EQ(selector->weaponIndex, 3);
}

TEST_F(Selector, NextWeaponTwiceWithinASecondSwitchesOnce) {
    Buy(InventoryType::Pistol);
    Buy(InventoryType::M64C);
    // Position 3 is the knife, which joins as the bonus after the two bought firearms and makes a
    // list of three to step through.
    data->bonusWeapons.push_back({"bonus", 1, 3, {}});
    Begin();
    ASSERT_EQ(selector->UnlockedWeapons, (std::vector<int>{1, 2, 3}));
    Seconds(0.6);
    selector->NextWeapon();
    Seconds(0.3);
    selector->NextWeapon();
    Seconds(0.3);
    EXPECT_EQ(selector->weaponIndex, 2);
    Seconds(0.5);
    // The second call came 0.3 s after the first and was dropped. This one comes 0.3 + 0.3 + 0.5 =
    // 1.1 s after the first, so it counts and moves one place on, from 2 to 3.
    selector->NextWeapon();
    Seconds(0.3);
    EXPECT_EQ(selector->weaponIndex, 3);
}

// Nothing is shown before the weapon is up to report its own count.
TEST_F(Selector, AmmoTextIsEmptyUntilTheWeaponIsUp) {
    Begin();
    // Looks at every frame and not just the last, so a count that flashed up briefly would fail
    // too.
    for (int frame = 0; frame < 25; ++frame) {
        t.Frames(1);
        ASSERT_EQ(selector->ammotext->Value(), "") << "frame " << frame;
    }
    Seconds(0.5);
    // The second number is the pistol's reserve from the setup, 10 * 1.
    EXPECT_EQ(selector->ammotext->Value(), "10 / 10");
}

TEST_F(Selector, AmmoTextShowsClipAndReserveOrNothingForMinusOne) {
    Begin();
    Seconds(0.6);
    selector->currentammo = 18;
    selector->UpdateCurrentWeaponAmmo(120);
    // The text is refreshed by a frame, not by the call, so one has to run before each comparison.
    t.Frames(1);
    EXPECT_EQ(selector->ammotext->Value(), "18 / 120");
    selector->UpdateCurrentWeaponAmmo(-1);
    t.Frames(1);
    EXPECT_EQ(selector->ammotext->Value(), "");

    selector->PickAmmo(1, 30);  // the shown weapon hears of its new reserve
    // The -1 set above is still the stored reserve, so 30 more rounds make 29.
    EXPECT_EQ(Probe(1).reserve, 29);
    selector->PickAmmo(2, 5);
    // The rifle is not the shown weapon: 20 + 5 goes into the store, and its probe keeps the
    // starting value.
    EXPECT_EQ(selector->WeaponStore[2].ammo, 25);
    EXPECT_EQ(Probe(2).reserve, -100);
}

TEST_F(Selector, WeaponsButtonHoldsThePlayerUntilFireAndIsRefusedOnLaddersAndReloads) {
    Begin();
    Seconds(0.6);
    Settings().weapons = true;
    t.Frames(2);
    EXPECT_TRUE(selector->InSelectionMode());
    EXPECT_FALSE(player->respondstoInput);
    Seconds(0.2);
    EXPECT_FALSE(Shown(1));

    Settings().fire1 = true;
    t.Frames(2);
    Settings().fire1 = false;
    EXPECT_FALSE(selector->InSelectionMode());
    EXPECT_TRUE(player->respondstoInput);
    // Input is back as soon as fire ends the selection, but the weapon has to come up again first.
    Seconds(0.6);
    EXPECT_TRUE(Shown(1));

    for (const bool ladder : {true, false}) {
        player->climbladder = ladder;
        selector->canswitch = ladder;  // one refusal each: on a ladder, then mid-reload
        Settings().weapons = true;
        t.Frames(2);
        EXPECT_FALSE(selector->InSelectionMode());
        // A refused press leaves the flag set, so the case clears it by hand before the next turn.
        EXPECT_TRUE(Settings().weapons);
        Settings().weapons = false;
    }
}

TEST_F(Selector, AQuickLadderTouchPutsTheWeaponAwayAndBringsItBack) {
    Begin();
    Seconds(0.6);
    selector->hideweapons = true;
    // Three frames are enough to start the put-away. The flag then drops, and the log must hold
    // one retract and one more normal after the normal from the start.
    t.Frames(3);
    selector->hideweapons = false;
    Seconds(0.5);
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(Probe(1).log, (std::vector<std::string>{"normal", "retract", "normal"}));

    selector->hideweapons = true;
    Seconds(0.5);
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(Probe(1).log.size(), 4u);  // one put-away, not one a frame
}

TEST_F(Selector, QuickMeleeHoldsFireOneSecondThenReturnsToTheRememberedWeapon) {
    Begin();
    Seconds(0.6);
    ASSERT_EQ(selector->weaponIndex, 1);
    // The waits below chart one swing: the bat is up after about 0.1 s, fire is held for 1 s, and
    // the pistol returns about 1.1 s after fire is released. Counted from the moment the bat is
    // up, that is 0 + 1.0 + 1.1 = 2.1 s, so fire has to start almost at once.
    selector->OnBatButtonClick();
    const float cameUp = RunUntil([&] { return selector->weaponIndex == 0; }, 1.0);
    EXPECT_NEAR(cameUp, 0.1f, 0.02f);
    const float fireOn = RunUntil([&] { return Settings().fire1; }, 0.1);
    selector->OnKnifeButtonClick();  // already running: ignored
    StartSwitch(2);                  // switches wait for the swing
    const float held = RunUntil([&] { return !Settings().fire1; }, 2.0);
    EXPECT_NEAR(held, 1.0f, 0.02f);
    const float back = RunUntil([&] { return selector->weaponIndex == 1; }, 2.0);
    EXPECT_NEAR(back, 1.1f, 0.03f);
    EXPECT_NEAR(fireOn + held + back, 2.1f, 0.05f);
}

TEST_F(Selector, UsingAWeaponFromTheInventorySwitchesToItOthersChangeNothing) {
    Begin();
    Seconds(0.6);
    // The event carries items of every kind, so the selector has to ignore those that are not
    // weapons; health leaves the pistol selected.
    Vendrel::Inventory::InventorySystem::ItemUse.Raise(InventoryType::Health, 1.0f);
    Seconds(0.2);
    EXPECT_EQ(selector->weaponIndex, 1);
    // The rifle was not bought, yet using it from the inventory still switches to position 2.
    Vendrel::Inventory::InventorySystem::ItemUse.Raise(InventoryType::M64C, 0.0f);
    Seconds(0.2);
    EXPECT_EQ(selector->weaponIndex, 2);
}

}  // namespace
