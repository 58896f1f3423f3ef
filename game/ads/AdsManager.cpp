#include "game/ads/AdsManager.h"

#include "engine/core/Api.h"

namespace Vendrel {

AdsManager* AdsManager::Instance() {
    if (!instance_) instance_ = engine::FindObjectOfType<AdsManager>();
    return instance_.Get();
}

void AdsManager::ResetStatics() {
    instance_ = nullptr;
    OnRewardedVideoCallBack.Clear();
}

void AdsManager::LoadScene(const std::string& /*sceneName*/) {}

void AdsManager::ShowRewardedVideo(RewardType rewardType, int rewardAmount) {
    if (!HasRewardedVideo()) return;
    _rewardType = rewardType;
    _rewardValue = rewardAmount;
}

}  // namespace Vendrel
