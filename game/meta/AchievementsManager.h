#pragma once
// The one achievements manager of the process: takes progress reports by
// type, shows the "Achievement Unlocked" banner when one is reached, keeps
// the counters of the achievements screen, and saves all progress to one
// file in the data folder after every change (written whole, atomically, so
// a crash leaves the old or the new file). A reached achievement is marked
// completed at once, so it counts after a restart.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/data/Enums.h"
#include "game/meta/AchievementsData.h"

namespace Vendrel::Achievements {

class AchievementsUI;

class AchievementsManager : public engine::Component {
public:
    static AchievementsManager* Instance();
    static void ResetStatics();

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The one entry point for gameplay.
    void UpdateAchievements(Type type, int addValue);
    void ShowStartDetail(AchievementsUI* screen);
    // Collects the reward of achievement `index` once; false when it is not
    // completed or already collected.
    bool Collect(std::size_t index);

    [[nodiscard]] int CompletedCount() const { return tempCompleted; }
    void CompletedCount(int value);
    [[nodiscard]] int CollectedCount() const { return tempCollected; }
    void CollectedCount(int value);
    [[nodiscard]] std::vector<ItemValue> ValueList() const;
    void ValueList(const std::vector<ItemValue>& values);

    void Save();
    void Load();
    // A debug hook: one step of a random type among the first fourteen.
    void TestAchievements();

    // The file's text: a header line, then "current completed collected" per
    // achievement. Parse gives nothing for text that is not such a file.
    [[nodiscard]] static std::string Serialize(const std::vector<ItemValue>& values);
    [[nodiscard]] static std::optional<std::vector<ItemValue>> Parse(std::string_view text);

    std::string fileName = "achievements.dat";
    engine::Ref<engine::GameObject> unlockMessageTemplate;
    engine::Ref<engine::GameObject> bannerCanvas;  // used when the ads manager has no canvas
    engine::Ref<AchievementsData> data;
    engine::Ref<AchievementsUI> ui;
    int tempCompleted = 0;
    int tempCollected = 0;
    int maxItems = 0;

private:
    void ShowBanner(const ItemData& item);
    // Weapons picked up or bought count as weapon picks.
    void OnItemGot(Enum::InventoryType type, float amount);
    static inline engine::Ref<AchievementsManager> instance_;
};

}  // namespace Vendrel::Achievements
