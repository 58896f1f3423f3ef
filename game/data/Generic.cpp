/*
 * Keeps one game object alive across scenes and gives the rest of the game its balances and
 * unlocked mission. Awake decides which copy holds the role; that copy loads the inventory,
 * applies the settings and listens for pauses, and its OnDestroy stops listening and saves. Cash
 * and Xp add inside a transaction and then read the store again, so the cached totals follow what
 * it accepted.
 */
#include "game/data/Generic.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Api.h"

// The search serves callers that come before Awake has claimed the role; the result is null if the
// scene has no Generic.
Generic* Generic::Instance() {
    if (!instance_) instance_ = engine::FindObjectOfType<Generic>();
    return instance_.Get();
}

// OnDestroy leaves isCreated set, so without this reset the next Generic would destroy itself as a
// duplicate.
void Generic::ResetStatics() {
    instance_ = nullptr;
    isCreated = false;
}

void Generic::Awake() {
    if (isCreated) {
        engine::Destroy(gameObject());
    } else {
        isCreated = true;
        instance_ = this;
        engine::DontDestroyOnLoad(gameObject());
        if (ivDetail) ivDetail->Load();
        ApplySettings();
        engine::Rt().ApplicationPause.Add(this, &Generic::OnApplicationPause);
    }
    // Runs for a duplicate as well, so its game data also gets the stored progress.
    if (gameData) gameData->SetUnlockedMission();
}

// The stored settings hold from the first scene on, whichever scene that is.
void Generic::ApplySettings() {
    if (!gameData) return;
    gameData->LoadSettings();
    engine::Rt().Quality().Level(int(gameData->GetGraphicsSettingsLevel()));
    engine::Rt().Get<engine::AudioSystem>().Paused(!gameData->IsMusicOn());
}

void Generic::OnDestroy() {
    if (instance_.Get() != this) return;  // a duplicate never loaded the inventory
    engine::Rt().ApplicationPause.Remove(this, &Generic::OnApplicationPause);
    SaveInventory();
}

void Generic::OnApplicationPause(bool paused) {
    if (paused) SaveInventory();
}

void Generic::SaveInventory() {
    if (ivDetail) ivDetail->Save();
}

void Generic::Reflect(engine::Reflector& r) {
    r.Field("gameData", gameData);
    r.Field("ivDetail", ivDetail);
    r.Field("bonusPurchaseType", bonusPurchaseType);
}

int Generic::Cash() {
    tempCash = engine::Prefs().GetInt("GameCash", 100);
    return tempCash;
}

void Generic::Cash(int amount) {
    engine::PrefStore::Transaction change(engine::Prefs());
    // From a balance of 100, an amount of -30 stores 70.
    engine::Prefs().SetInt("GameCash", engine::SaturatingAdd(Cash(), amount));
    (void)change.Commit();
    (void)Cash();
}

int Generic::Xp() const { return engine::Prefs().GetInt("GameXP", 5); }

void Generic::Xp(int amount) {
    engine::PrefStore::Transaction change(engine::Prefs());
    engine::Prefs().SetInt("GameXP", engine::SaturatingAdd(Xp(), amount));
    (void)change.Commit();
    tempXp = Xp();
}

float Generic::LifeLine() const {
    const float stored = engine::Prefs().GetFloat("LifeLine", 10.0f);
    // NaN has to be caught first, because std::clamp would pass it through.
    return std::isnan(stored) ? 10.0f : std::clamp(stored, 0.0f, 10.0f);
}

void Generic::LifeLine(float amount) {
    const float next = std::clamp(LifeLine() + amount, 0.0f, 10.0f);
    // A NaN amount survives the clamp above, so it is dropped here before it can reach the store.
    if (!std::isnan(next)) engine::Prefs().SetFloat("LifeLine", next);
}

int Generic::GetUnlockMission() const {
    if (!gameData) return 1;
    return gameData->gameType == Vendrel::Enum::GameType::BattleRoyal ? gameData->BattleMission()
                                                                       : gameData->UnlockedMission();
}

int Generic::GetBonusWeapon() {
    if (!gameData) return 1;
    const int unlocked = GetUnlockMission();
    // The match is exact: a bonus for mission 3 is found only while 3 is the unlocked one. Without
    // a match bonusPurchaseType keeps its earlier value.
    for (const auto& bonus : gameData->bonusWeapons)
        if (bonus.mission == unlocked) {
            bonusPurchaseType = bonus.inventoryType;
            return bonus.weaponIndex;
        }
    return 1;
}
