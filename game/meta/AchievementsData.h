#pragma once
// The achievements: what each one asks for and pays, and its progress (the
// only part that is saved).
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/data/Enums.h"

namespace Vendrel::Achievements {

struct ItemValue {
    int current = 0;
    bool isCompleted = false;
    bool isRewadCollect = false;

    void Reflect(engine::Reflector& r) {
        r.Field("current", current);
        r.Field("isCompleted", isCompleted);
        r.Field("isRewadCollect", isRewadCollect);
    }
    friend bool operator==(const ItemValue&, const ItemValue&) = default;
};

struct ItemData {
    std::string Title;
    std::string description;
    int max = 1;
    int valueOfReward = 100;  // experience paid on collection
    engine::Ref<engine::Sprite> icon;
    Type type = Type::EnemyKill;
    ItemValue values;

    void Reflect(engine::Reflector& r) {
        r.Field("Title", Title);
        r.Field("description", description);
        r.Field("max", max);
        r.Field("valueOfReward", valueOfReward);
        r.Field("icon", icon);
        r.Field("type", type);
        r.Field("values", values);
    }
};

// The list in display order; the configured values are the starting progress.
class AchievementsData : public engine::Object {
public:
    void Reflect(engine::Reflector& r) override { r.Field("gameAchievements", gameAchievements); }

    std::vector<ItemData> gameAchievements;
};

}  // namespace Vendrel::Achievements
