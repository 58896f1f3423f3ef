/*
 * Walks the mission scene's player into trigger boxes and checks what the weaponselector gains.
 * Pickup builds a trigger volume with a given component and links it to the player; StandAt then
 * moves the player and runs the physics long enough for the overlap to be noticed. The pickup
 * changes the selector and its object is destroyed. Begin has to come before the moves, since
 * starting a run places the player itself.
 */
#include "../missions/MissionScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/TriggerClip.h"
#include "game/player/grenadepickup.h"
#include "game/player/weaponselector.h"

namespace {

// The mission scene's player with a capsule and two carried weapons, on a floor.
class Pickups : public missions_test::MissionScene {
public:
    weaponselector* selector = nullptr;

    void SetUp() override {
        MissionScene::SetUp();
        auto* floor = Child(root, "Floor");
        floor->transform()->Position({0.0f, -0.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider>()->Size({40.0f, 1.0f, 40.0f});
        playerObject->Tag("Player");
        playerObject->AddComponent<engine::CharacterMover>()->Center({0.0f, 1.0f, 0.0f});
        selector = playerObject->AddComponent<weaponselector>();
        for (int i = 0; i < 2; ++i) {
            weaponselector::Weapon w;
            // Index equals the place in WeaponStore, so a clip's weaponNumber of 1 means the
            // second entry.
            w.Index = i;
            w.ammo = 10;
            w.transform = Child(playerObject, "Weapon")->transform();
            selector->WeaponStore.push_back(w);
        }
        AddMission({{1}});
    }

    template <class T>
    T* Pickup(const engine::Vec3& at) {
        auto* object = Child(root, "Pickup");
        // Tests place pickups at y 0.5, so the unit cube stands on the floor, whose top is at 0.
        object->transform()->Position(at);
        auto* volume = object->AddComponent<engine::BoxCollider>();
        volume->Size(engine::Vec3(1.0f));
        volume->IsTrigger(true);
        T* pickup = object->AddComponent<T>();
        pickup->player = playerObject;
        return pickup;
    }

    // Puts the player on a spot and lets the physics notice.
    void StandAt(const engine::Vec3& at) {
        playerObject->transform()->Position(at);
        Seconds(0.2);
    }
};

TEST_F(Pickups, WalkingIntoAmmoAddsToThatWeaponsReserveAndTheBoxGoes) {
    auto* clip = Pickup<TriggerClip>({5.0f, 0.5f, 0.0f});
    clip->weaponNumber = 1;
    clip->ammo = 25;
    // The Ref turns false once the object is destroyed, whereas a raw pointer would be left
    // dangling.
    engine::Ref<engine::GameObject> box = clip->gameObject();
    Begin();
    // The origin is five units from the box, so the ammo check that follows shows that starting
    // the run gives nothing.
    playerObject->transform()->Position(engine::Vec3(0.0f));
    Seconds(0.2);
    EXPECT_EQ(selector->WeaponStore[1].ammo, 10);
    StandAt({5.0f, 0.0f, 0.0f});
    // The clip's 25 rounds join the 10 already there, and weapon 0 keeps its own count.
    EXPECT_EQ(selector->WeaponStore[1].ammo, 35);
    EXPECT_EQ(selector->WeaponStore[0].ammo, 10);
    EXPECT_FALSE(box);
}

TEST_F(Pickups, AGrenadeBoxAddsOneGrenadeAndOnlyThePlayerTakesIt) {
    auto* nade = Pickup<grenadepickup>({-5.0f, 0.5f, 0.0f});
    engine::Ref<engine::GameObject> box = nade->gameObject();
    auto* crate = Child(root, "Crate");
    crate->transform()->Position({-5.0f, 0.5f, 2.0f});
    crate->AddComponent<engine::BoxCollider>()->Size(engine::Vec3(1.0f));
    auto* body = crate->AddComponent<engine::Rigidbody>();
    // A kinematic body stays where the test puts it instead of falling.
    body->IsKinematic(true);
    Begin();
    playerObject->transform()->Position(engine::Vec3(0.0f));
    Seconds(0.2);
    // The crate waited at z 2, clear of the box, so this move makes a fresh overlap by an object
    // without the Player tag.
    crate->transform()->Position({-5.0f, 0.5f, 0.0f});  // something else in the box
    Seconds(0.2);
    const int before = selector->grenade;
    StandAt({-5.0f, 0.0f, 0.0f});
    // Had the crate used the box up, the player would find nothing here and the count would not
    // rise.
    EXPECT_EQ(selector->grenade, before + 1);
    EXPECT_FALSE(box);
}

}  // namespace
