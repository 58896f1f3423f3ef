#pragma once
#include "engine/core/Component.h"
#include "game/data/GameData.h"
#include "game/inventory/InventoryDetail.h"

// The long-lived game singleton: the wallet, experience credit, the life line,
// and the game data and inventory every other part reaches through it. Cash,
// Xp and LifeLine add on assignment, held at the int range; a debit is a
// negative amount and is never refused here. The store is the balance: every
// read asks it (another copy of the game or a failed write would make a kept
// balance wrong), and an assignment the store refuses changes nothing. The singleton loads the inventory once when it claims its
// role and saves it at shutdown and whenever the app leaves the foreground.
class Generic : public engine::Component {
public:
    static Generic* Instance();
    static void ResetStatics();

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

    [[nodiscard]] int Cash();
    void Cash(int amount);
    [[nodiscard]] int Xp() const;
    void Xp(int amount);
    [[nodiscard]] float LifeLine() const;
    void LifeLine(float amount);  // kept within 0 ... 10
    [[nodiscard]] int GetUnlockMission() const;
    // The weapon index of the bonus weapon for the unlocked mission, else 1.
    [[nodiscard]] int GetBonusWeapon();

    int tempCash = 0;  // the balance as last read from the store
    int tempXp = 0;    // the experience total as last read or written
    engine::Ref<Vendrel::GameData> gameData;
    engine::Ref<Vendrel::Inventory::InventoryDetail> ivDetail;
    Vendrel::Enum::InventoryType bonusPurchaseType = Vendrel::Enum::InventoryType::None;

private:
    // The OS may end a backgrounded app without another word.
    void OnApplicationPause(bool paused);
    void SaveInventory();
    void ApplySettings();

    static inline engine::Ref<Generic> instance_;
    static inline bool isCreated = false;
};
