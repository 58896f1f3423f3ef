/*
 * Turns the equipment recorded for a career mission into saved preferences: Find looks up the
 * record by mission number, and Apply writes it under keys built from enum names and inventory
 * titles.
 */
#include "game/autopilot/Loadouts.h"

#include "engine/platform/PrefStore.h"
#include "game/inventory/InventoryDetail.h"

namespace Vendrel::Autopilot {

void Loadouts::UpgradeLevel::Reflect(engine::Reflector& r) {
    r.Field("weapon", weapon);
    r.Field("type", type);
    r.Field("level", level);
}

void Loadouts::Stock::Reflect(engine::Reflector& r) {
    r.Field("type", type);
    r.Field("amount", amount);
}

void Loadouts::Mission::Reflect(engine::Reflector& r) {
    r.Field("No", No);
    r.Field("weapons", weapons);
    r.Field("upgrades", upgrades);
    r.Field("items", items);
    r.Field("cashLeft", cashLeft);
}

void Loadouts::Reflect(engine::Reflector& r) { r.Field("missions", missions); }

const Loadouts::Mission* Loadouts::Find(int number) const {
    for (const Mission& m : missions)
        if (m.No == number) return &m;
    return nullptr;
}

void Loadouts::Apply(const Mission& mission, Inventory::InventoryDetail& inventory, engine::PrefStore& prefs) {
    // Opened before the first write and held until the return, so that the writes below go in
    // together.
    engine::PrefStore::Transaction transaction(prefs);
    prefs.SetInt("UnlockedMission", mission.No);
    // Mission 5 gives an UnlockedMission of 5 and a current Level of 4, as the latter counts from
    // 0.
    prefs.SetInt("current Level", mission.No - 1);
    prefs.SetInt("GameCash", mission.cashLeft);
    for (Enum::InventoryType type : mission.weapons) prefs.SetInt(engine::EnumToString(type), 1);
    for (const UpgradeLevel& u : mission.upgrades)
        prefs.SetInt(engine::EnumToString(u.weapon) + engine::EnumToString(u.type), u.level);
    // An item type without a detail has no key to write to and is skipped.
    for (const Stock& s : mission.items)
        if (const Inventory::Details* d = inventory.getCurrentDetail(s.type)) prefs.SetInt(d->name + d->amountTitle, s.amount);
}

}  // namespace Vendrel::Autopilot
