#pragma once
// The weapons the player carries. Decides which of them this run may use (the
// purchased ones and the bonus weapon), shows one at a time, switches with a
// put-away / bring-up sequence, keeps each weapon's reserve and the grenade
// count, and runs the quick melee action. The weapons themselves only see
// their objects switched on and off and the messages "doRetract", "doNormal"
// and "pickAmmo".
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/Enums.h"

class playercontroller;
namespace Vendrel::Inventory {
struct Details;
}

class weaponselector : public engine::Component {
public:
    // One carried weapon; its position in WeaponStore and Index agree.
    struct Weapon {
        std::string name;
        Vendrel::Enum::InventoryType type = Vendrel::Enum::InventoryType::None;
        engine::Ref<engine::Transform> transform;  // the weapon object
        engine::Ref<engine::Sprite> sprite;         // copied from the inventory at creation
        int ammo = 0;                               // reserve outside the clip; -1 hides the ammo text
        int Index = 0;
        bool IsPurchased = false;

        void Reflect(engine::Reflector& r);
    };

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    engine::Routine SwitchWeapn(int id);
    // The next of UnlockedWeapons after the one shown, at most once a second.
    void NextWeapon();
    // Switches to the first carried weapon of that inventory type, if any.
    void OnInventoryClick(Vendrel::Enum::InventoryType type, float ammount);
    void OnBatButtonClick();
    void OnKnifeButtonClick();
    void PickAmmo(int weaponNumber, int amountAmmo);
    void InitCurrentWeaponAmmo(int amountAmmo);
    void UpdateCurrentWeaponAmmo(int amountAmmo);
    void showAIM(bool show);
    void playSwithSound();
    // Rebuilds UnlockedWeapons from the inventory and the bonus weapon.
    void CheckPurchased();
    engine::Routine hidecurrentWeapon(int index);
    engine::Routine unhidecurrentWeapon(int index);
    engine::Routine selectWeapon(int index);

    [[nodiscard]] const Weapon& CurrentWeapon() const { return WeaponStore[currentWeapon]; }
    [[nodiscard]] bool InSelectionMode() const { return inventoryOn; }
    [[nodiscard]] bool MeleeRunning() const { return hasBat; }

    // The run's grenades are the inventory's grenade item: read at the start,
    // written back (and stored) whenever a throw or a pickup changes them.
    void SyncGrenades();
    // A weapon bought during the run joins the weapons NextWeapon cycles through.
    void OnInventoryPurchase(Vendrel::Enum::InventoryType type, float amount);

    std::vector<Weapon> WeaponStore;  // position 0 is the quick melee weapon
    std::vector<int> UnlockedWeapons;
    int grenade = 1;
    float lastGrenade = 0.0f;  // game time of the last throw
    engine::Ref<engine::AudioClip> switchsound;
    engine::Ref<engine::AudioSource> myaudioSource;  // one-shot source
    engine::Ref<engine::AudioSource> myaudio;        // plays the switch sound by toggling
    bool canswitch = true;     // cleared by a weapon while it reloads
    bool hideweapons = false;  // put the weapon away; the player sets it while on a ladder
    engine::Ref<engine::Text> ammotext;
    engine::Ref<engine::Text> grenadetext;
    int currentammo = 10;  // the shown weapon's clip, mirrored by its behaviour
    engine::Ref<engine::GameObject> AIM;  // crosshair
    int weaponIndex = 0;

private:
    engine::Routine QuickMelee();
    void PlaySwitchToggle();
    // Activates or deactivates a carried weapon's object, if it has one.
    void ShowWeaponObject(int index, bool shown);
    void SendToWeapon(int index, std::string_view message);

    int currentWeapon = 0;        // position of the entry shown now
    bool oldhideweapons = false;  // value of hideweapons last acted on
    int oldAmmo = -1;
    int oldTotalAmmo = -1;
    int oldGrenade = -1;
    bool inventoryOn = false;  // selection mode: weapon away, player held
    bool oldinventoryOn = false;
    int previousWeapon = 0;
    engine::Ref<playercontroller> playercontrol;
    int tempId = 0;
    float tempWaitTime = 0.0f;
    bool hasBat = false;
    Vendrel::Inventory::Details* grenadeItem_ = nullptr;  // a record of the inventory asset
};
