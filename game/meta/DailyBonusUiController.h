#pragma once
// The daily-bonus screen: the seven calendar days, collected ones ticked off,
// the day on offer lit up for a tap; a collection shows a burst of coins with
// their sound. Closing it goes back to the screen it came over and hands on
// to the one-time start cash.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/meta/DailyBonusReward.h"

namespace Vendrel {

class CheckDailyBonuns;

class DailyBonusUiController : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void OnEnable() override;

    void RewardCollected_Day(int day);
    void ActiveRewardImage();
    void ClosePress();
    void ShowCoins_Effect_And_Sound(int id);

    std::vector<engine::Ref<DailyBonusReward>> rewardDays;
    engine::Ref<CheckDailyBonuns> refCheckDailyBonus;  // set by CheckDailyBonuns
    engine::Ref<engine::GameObject> CoinsEffect;
    engine::Ref<engine::AudioClip> CoinSound;
    engine::Ref<engine::AudioSource> source;
    int _id = 0;
};

}  // namespace Vendrel
