/*
 * Defines the enumerations first and then, for each one, a table that pairs every member's text
 * with its value. The texts are data as well as labels: StatsData uses the text of its type as a
 * preference key, so a new spelling would leave the old count behind. The numbers matter too,
 * since the graphics level is read from the store as an integer and cast. A new member therefore
 * needs a number that is still free and an entry in its table.
 */
#pragma once
// The game's shared enumerations. Their member names are shown to the player
// and built into stored keys, so every character matters: read them with
// engine::EnumToString.
#include "engine/content/Reflect.h"

namespace Vendrel::Enum {

// Generic::GetUnlockMission chooses by this: BattleRoyal reads the battle number from the store,
// anything else uses the career's working copy.
enum class GameType : int { Mission = 0, BattleRoyal = 1 };

// GameData::LoadSettings casts a stored 0, 1 or 2 straight to this type, and Generic hands the
// number on as the engine's quality level. A fourth level would also need the range check there
// widened.
enum class GraphicsSettings : int { Low = 0, Medium = 1, High = 2 };

// Values 1, 2 and 4 have no member.
enum class InventoryGroup : int { Pistol = 0, ShotGun = 3, Rifle = 5, Gift = 6, Sniper = 7, Health = 8 };

// 0 ... 25 are weapons, 26 ... 29 consumables and resources, None means no item.
enum class InventoryType : int {
    // Weapons fill 0 ... 25 without a gap and 26 is already Grenade, so a further weapon cannot
    // take the next number without breaking the split between weapons and the rest.
    Knife = 0, Bat = 1, Revolver = 2, Pistol = 3, Pistol2 = 4, Pistol3 = 5, Pulser = 6, Thumper = 7,
    Shotgun2 = 8, SMG = 9, PDR = 10, SCrifle = 11, SMG3 = 12, M64C = 13, Slugger = 14, Shotgun = 15,
    Blaster = 16, HMG = 17, MiniGun = 18, AMRifle = 19, Sniper = 20, QK = 21, CQ16 = 22, Carbine = 23,
    // None stands apart from the run that ends at 29. BonusWeapon::inventoryType and
    // Generic::bonusPurchaseType start from it, so a zero-initialised value would mean Knife, not
    // "no item".
    RPG = 24, ChainSaw = 25, Grenade = 26, Health = 27, Cash = 28, Shield = 29, None = 100,
};

enum class InventoryUpgradeType : int { Damage = 0, ClipSize = 1, FireRate = 2, Range = 3, Accuracy = 4, Power = 5, Time = 6 };

}  // namespace Vendrel::Enum

// What a rewarded video pays out.
enum class RewardType : int { Cash = 0, Gold = 1, Coins = 2, Grenades = 3 };

// Only Completed pays out.
enum class RewardVideoResults : int { Completed = 0, Skipped = 1, Failed = 2 };

namespace Vendrel::Statistics {
// The number selects the row in GameData::UpdateStatistics, while the member's name is the key its
// count is stored under.
enum class Type : int { EnemyKill = 0, BombPlant = 1, BombDefuse = 2, RescueMission = 3, SurvivalTime = 4 };
// None is 0 here, unlike InventoryType, where it is 100.
enum class TextType : int { None = 0, String = 1, Time = 2 };
}  // namespace Vendrel::Statistics

namespace Vendrel::Achievements {
// The first four members match Statistics::Type in name and number, but 4 is SniperEnemy here and
// SurvivalTime there, so the two cannot be cast into each other. A preference key made from the
// bare name EnemyKill would be the one the statistics already use.
enum class Type : int {
    EnemyKill = 0, BombPlant = 1, BombDefuse = 2, RescueMission = 3, SniperEnemy = 4, WeaponPick = 5,
    Online = 6, HeadShot = 7, Escape = 8, SnatchCar = 9, SnatchBike = 10, KillWithPistol = 11,
    KillWithAK47 = 12, KillWithM4 = 13, KillWithSniper = 14, Survive = 15, Tutorial = 16, SkyDiver = 17,
};
}  // namespace Vendrel::Achievements

// The specializations stand outside Vendrel because C++ allows them only in a namespace that
// encloses engine's template, and the global one does. They stay in the header with the
// enumerations so that each is declared before any use could instantiate the general template.
template <>
struct engine::EnumNames<Vendrel::Enum::GameType> {
    using E = Vendrel::Enum::GameType;
    // A static constexpr member is implicitly inline, so many source files can include this table
    // without a duplicate definition.
    static constexpr EnumName<E> names[] = {{"Mission", E::Mission}, {"BattleRoyal", E::BattleRoyal}};
};
template <>
struct engine::EnumNames<Vendrel::Enum::GraphicsSettings> {
    using E = Vendrel::Enum::GraphicsSettings;
    static constexpr EnumName<E> names[] = {{"Low", E::Low}, {"Medium", E::Medium}, {"High", E::High}};
};
template <>
struct engine::EnumNames<Vendrel::Enum::InventoryGroup> {
    using E = Vendrel::Enum::InventoryGroup;
    // Each pair carries its value because position does not give it: ShotGun is the second entry
    // but has the value 3. Pistol, Sniper and Health also occur in InventoryType under other
    // numbers (0, 7 and 8 here, 3, 20 and 27 there), and "ShotGun" differs in case from "Shotgun"
    // there.
    static constexpr EnumName<E> names[] = {{"Pistol", E::Pistol}, {"ShotGun", E::ShotGun}, {"Rifle", E::Rifle},
                                            {"Gift", E::Gift},     {"Sniper", E::Sniper},   {"Health", E::Health}};
};
template <>
struct engine::EnumNames<Vendrel::Enum::InventoryType> {
    using E = Vendrel::Enum::InventoryType;
    // The entries follow the numbers up to Shield at 29; None comes next in the table but has the
    // value 100, so indexing by value would run past the end.
    static constexpr EnumName<E> names[] = {
        {"Knife", E::Knife},     {"Bat", E::Bat},           {"Revolver", E::Revolver}, {"Pistol", E::Pistol},
        {"Pistol2", E::Pistol2}, {"Pistol3", E::Pistol3},   {"Pulser", E::Pulser},     {"Thumper", E::Thumper},
        {"Shotgun2", E::Shotgun2}, {"SMG", E::SMG},         {"PDR", E::PDR},           {"SCrifle", E::SCrifle},
        {"SMG3", E::SMG3},       {"M64C", E::M64C},         {"Slugger", E::Slugger},   {"Shotgun", E::Shotgun},
        {"Blaster", E::Blaster}, {"HMG", E::HMG},           {"MiniGun", E::MiniGun},   {"AMRifle", E::AMRifle},
        {"Sniper", E::Sniper},   {"QK", E::QK},             {"CQ16", E::CQ16},         {"Carbine", E::Carbine},
        {"RPG", E::RPG},         {"ChainSaw", E::ChainSaw}, {"Grenade", E::Grenade},   {"Health", E::Health},
        {"Cash", E::Cash},       {"Shield", E::Shield},     {"None", E::None}};
};
template <>
struct engine::EnumNames<Vendrel::Enum::InventoryUpgradeType> {
    using E = Vendrel::Enum::InventoryUpgradeType;
    static constexpr EnumName<E> names[] = {{"Damage", E::Damage}, {"ClipSize", E::ClipSize}, {"FireRate", E::FireRate},
                                            {"Range", E::Range},   {"Accuracy", E::Accuracy}, {"Power", E::Power},
                                            {"Time", E::Time}};
};
template <>
struct engine::EnumNames<RewardType> {
    using E = RewardType;
    // Cash is 0 here and 28 in InventoryType, so a reward is not an inventory item by number.
    static constexpr EnumName<E> names[] = {{"Cash", E::Cash}, {"Gold", E::Gold}, {"Coins", E::Coins}, {"Grenades", E::Grenades}};
};
template <>
struct engine::EnumNames<RewardVideoResults> {
    using E = RewardVideoResults;
    static constexpr EnumName<E> names[] = {{"Completed", E::Completed}, {"Skipped", E::Skipped}, {"Failed", E::Failed}};
};
template <>
struct engine::EnumNames<Vendrel::Statistics::Type> {
    using E = Vendrel::Statistics::Type;
    // These texts are the preference keys of the counts: a kill is added under "EnemyKill".
    static constexpr EnumName<E> names[] = {{"EnemyKill", E::EnemyKill},         {"BombPlant", E::BombPlant},
                                            {"BombDefuse", E::BombDefuse},       {"RescueMission", E::RescueMission},
                                            {"SurvivalTime", E::SurvivalTime}};
};
template <>
struct engine::EnumNames<Vendrel::Statistics::TextType> {
    using E = Vendrel::Statistics::TextType;
    static constexpr EnumName<E> names[] = {{"None", E::None}, {"String", E::String}, {"Time", E::Time}};
};
template <>
struct engine::EnumNames<Vendrel::Achievements::Type> {
    using E = Vendrel::Achievements::Type;
    static constexpr EnumName<E> names[] = {
        {"EnemyKill", E::EnemyKill},   {"BombPlant", E::BombPlant},         {"BombDefuse", E::BombDefuse},
        {"RescueMission", E::RescueMission}, {"SniperEnemy", E::SniperEnemy}, {"WeaponPick", E::WeaponPick},
        {"Online", E::Online},         {"HeadShot", E::HeadShot},           {"Escape", E::Escape},
        {"SnatchCar", E::SnatchCar},   {"SnatchBike", E::SnatchBike},       {"KillWithPistol", E::KillWithPistol},
        {"KillWithAK47", E::KillWithAK47}, {"KillWithM4", E::KillWithM4},   {"KillWithSniper", E::KillWithSniper},
        {"Survive", E::Survive},       {"Tutorial", E::Tutorial},           {"SkyDiver", E::SkyDiver}};
};
