/*
 * Holds the achievement progress of the running game and keeps the saved file and the screen in
 * step with it. Gameplay reports and inventory events end up in UpdateAchievements, which advances
 * one entry, shows the banner on completion and saves; Collect marks a reward as taken and saves
 * too. Awake settles which instance stays, and Start then loads the saved progress over the
 * configured values. ShowStartDetail attaches a screen and recounts the two counters, which later
 * steps adjust by one.
 */
#include "game/meta/AchievementsManager.h"

#include <sstream>

#include "engine/core/Api.h"
#include "game/ads/AdsManager.h"
#include "game/inventory/InventorySystem.h"
#include "game/meta/AchievementsUI.h"
#include "game/missions/UnlockMessage.h"

namespace Vendrel::Achievements {

namespace {
// Parse compares the first line with this text exactly, so changing it makes existing files
// unreadable and progress falls back to the configured values.
constexpr std::string_view kHeader = "vendrel-achievements 1";
}

AchievementsManager* AchievementsManager::Instance() {
    // Searched on demand, so a caller can get the manager before its Awake has run.
    if (!instance_) instance_ = engine::FindObjectOfType<AchievementsManager>();
    return instance_.Get();
}

void AchievementsManager::ResetStatics() { instance_ = nullptr; }

void AchievementsManager::Reflect(engine::Reflector& r) {
    r.Field("fileName", fileName);
    r.Field("unlockMessageTemplate", unlockMessageTemplate);
    r.Field("bannerCanvas", bannerCanvas);
    r.Field("data", data);
#ifndef NDEBUG
    r.Method("TestAchievements", &AchievementsManager::TestAchievements);
#endif
}

void AchievementsManager::Awake() {
    // A second manager removes itself. instance_ may already be this object, when Instance() found
    // it before Awake, and then it must go on and subscribe.
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
    Inventory::InventorySystem::ItemPick.Add(this, &AchievementsManager::OnItemGot);
    Inventory::InventorySystem::ItemPurchase.Add(this, &AchievementsManager::OnItemGot);
}

void AchievementsManager::OnDestroy() {
    // A duplicate turned away in Awake never subscribed, and it must not clear the pointer to the
    // manager that stays.
    if (instance_.Get() != this) return;
    instance_ = nullptr;
    Inventory::InventorySystem::ItemPick.Remove(this, &AchievementsManager::OnItemGot);
    Inventory::InventorySystem::ItemPurchase.Remove(this, &AchievementsManager::OnItemGot);
}

void AchievementsManager::OnItemGot(Enum::InventoryType type, float /*amount*/) {
    // One event is one pick, whatever the amount; types numbered after ChainSaw are ignored.
    if (int(type) <= int(Enum::InventoryType::ChainSaw)) UpdateAchievements(Type::WeaponPick, 1);
}

void AchievementsManager::Start() {
    if (instance_.Get() == this) Load();
}

void AchievementsManager::UpdateAchievements(Type type, int addValue) {
    if (!data) return;
    for (ItemData& item : data->gameAchievements) {
        ItemValue& v = item.values;
        // A report goes to the first unfinished entry of its type, so entries of one type are
        // worked through in list order. At 9 of 10 a step of 1 completes the entry, and the next
        // report moves on to the following one.
        if (v.isCompleted || item.type != type || v.current >= item.max) continue;
        v.current += addValue;
        if (v.current >= item.max) {
            v.isCompleted = true;
            ShowBanner(item);
            // This counter holds rewards waiting to be collected: it rises here and falls in
            // Collect.
            CompletedCount(CompletedCount() + 1);
        }
        Save();
        return;
    }
}

void AchievementsManager::ShowBanner(const ItemData& item) {
    if (!unlockMessageTemplate) return;
    engine::GameObject* parent = nullptr;
    // The ads canvas is preferred and bannerCanvas is the fallback. With neither there is no
    // banner, but the achievement still counts as completed.
    if (AdsManager* ads = AdsManager::Instance()) parent = ads->GetCanvas();
    if (!parent) parent = bannerCanvas.Get();
    if (!parent) return;
    engine::GameObject* banner = engine::Instantiate(*unlockMessageTemplate, parent->transform());
    banner->transform()->LocalScale(engine::Vec3(1.0f));
    banner->transform()->SetAsLastSibling();
    if (auto* message = banner->GetComponent<UnlockMessage>())
        message->Show(item.Title, item.icon.Get(), "Achievement Unlocked");
}

void AchievementsManager::ShowStartDetail(AchievementsUI* screen) {
    ui = screen;
    // Set before CollectedCount below, which passes maxItems on to the screen.
    maxItems = data ? int(data->gameAchievements.size()) : 0;
    tempCollected = 0;
    tempCompleted = 0;
    if (data)
        for (const ItemData& item : data->gameAchievements) {
            // A collected entry is normally completed as well, so this test comes first and no
            // entry lands in both counters.
            if (item.values.isRewadCollect)
                ++tempCollected;
            else if (item.values.isCompleted)
                ++tempCompleted;
        }
    CollectedCount(tempCollected);
    CompletedCount(tempCompleted);
}

bool AchievementsManager::Collect(std::size_t index) {
    if (!data || index >= data->gameAchievements.size()) return false;
    ItemValue& v = data->gameAchievements[index].values;
    // Only a completed reward not yet taken passes, which is what makes a repeated call harmless.
    if (!v.isCompleted || v.isRewadCollect) return false;
    v.isRewadCollect = true;
    CompletedCount(CompletedCount() - 1);
    CollectedCount(CollectedCount() + 1);
    Save();
    return true;
}

void AchievementsManager::CompletedCount(int value) {
    tempCompleted = value;
    if (ui) ui->ShowCompleted(value);
}

void AchievementsManager::CollectedCount(int value) {
    tempCollected = value;
    if (ui) ui->ShowCollected(value, maxItems);
}

std::vector<ItemValue> AchievementsManager::ValueList() const {
    std::vector<ItemValue> values;
    if (data)
        for (const ItemData& item : data->gameAchievements) values.push_back(item.values);
    return values;
}

void AchievementsManager::ValueList(const std::vector<ItemValue>& values) {
    if (!data) return;
    // Values are matched by position. Surplus saved values are dropped, and entries past the saved
    // ones keep their configured progress, so new achievements belong at the end of the list.
    for (std::size_t i = 0; i < values.size() && i < data->gameAchievements.size(); ++i)
        data->gameAchievements[i].values = values[i];
}

std::string AchievementsManager::Serialize(const std::vector<ItemValue>& values) {
    std::string text(kHeader);
    text += '\n';
    for (const ItemValue& v : values)
        text += std::to_string(v.current) + ' ' + (v.isCompleted ? '1' : '0') + ' ' + (v.isRewadCollect ? '1' : '0') +
                '\n';
    return text;
}

std::optional<std::vector<ItemValue>> AchievementsManager::Parse(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return std::nullopt;
    std::vector<ItemValue> values;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        ItemValue v;
        int completed = -1, collected = -1;
        std::string rest;
        // One bad line rejects the whole text. "12 1 0" reads as 12 steps, completed, reward not
        // taken; "12 1", "12 1 0 5" and "-1 0 0" are all refused.
        if (!(fields >> v.current >> completed >> collected) || (fields >> rest) || v.current < 0 ||
            (completed != 0 && completed != 1) || (collected != 0 && collected != 1))
            return std::nullopt;
        v.isCompleted = completed == 1;
        v.isRewadCollect = collected == 1;
        values.push_back(v);
    }
    return values;
}

void AchievementsManager::Save() {
    // A failed write is only logged; progress in memory stands, and the next change writes the
    // full list again.
    if (!engine::Data().Write(fileName, Serialize(ValueList())))
        engine::Log().Error("achievements: could not write {}", fileName);
}

void AchievementsManager::Load() {
    const auto text = engine::Data().Read(fileName);
    // No file is the normal case before the first save, so it is logged as information and the
    // configured progress stays.
    if (!text) {
        engine::Log().Info("not Exist");
        return;
    }
    const auto values = Parse(*text);
    if (!values) {
        engine::Log().Warning("achievements: {} is not an achievements file; starting from the configured progress",
                           fileName);
        return;
    }
    ValueList(*values);
    engine::Log().Info("Exist");
}

void AchievementsManager::TestAchievements() {
    UpdateAchievements(Type(engine::Rand().Range(0, 14)), 1);
}

}  // namespace Vendrel::Achievements
