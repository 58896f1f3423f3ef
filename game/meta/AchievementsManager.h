#pragma once
// The long-lived achievements manager. So far only the entry point gameplay
// reports through; progress is not kept yet.
#include "engine/core/Component.h"
#include "game/data/Enums.h"

namespace Vendrel::Achievements {

class AchievementsManager : public engine::Component {
public:
    static AchievementsManager* Instance();
    static void ResetStatics();

    void UpdateAchievements(Type type, int addValue);

private:
    static inline engine::Ref<AchievementsManager> instance_;
};

}  // namespace Vendrel::Achievements
