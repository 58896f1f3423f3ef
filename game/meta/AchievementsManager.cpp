#include "game/meta/AchievementsManager.h"

#include "engine/core/Api.h"

namespace Vendrel::Achievements {

AchievementsManager* AchievementsManager::Instance() {
    if (!instance_) instance_ = engine::FindObjectOfType<AchievementsManager>();
    return instance_.Get();
}

void AchievementsManager::ResetStatics() { instance_ = nullptr; }

void AchievementsManager::UpdateAchievements(Type /*type*/, int /*addValue*/) {}

}  // namespace Vendrel::Achievements
