/*
 * Lays out the calendar from the number of gifts already collected and turns a tap on the ready
 * day into a collection. The count, read anew from the bonus checker, doubles as the index of the
 * next day, because days count from 1 and the list from 0. A tap comes back from the card as a day
 * number, and the checker has the last word on whether it pays. Only then does the card change its
 * look and the coins play.
 */
#include "game/meta/DailyBonusUiController.h"

#include "engine/core/Api.h"
#include "game/menu/MainMenuController.h"
#include "game/meta/CheckDailyBonuns.h"

namespace Vendrel {

void DailyBonusUiController::Reflect(engine::Reflector& r) {
    r.Field("rewardDays", rewardDays);
    r.Field("CoinsEffect", CoinsEffect);
    r.Field("CoinSound", CoinSound);
    r.Method("ClosePress", &DailyBonusUiController::ClosePress);
    r.Method("ActiveRewardImage", &DailyBonusUiController::ActiveRewardImage);
}

void DailyBonusUiController::OnEnable() {
    if (!source) source = GetComponent<engine::AudioSource>();
    if (!refCheckDailyBonus) return;
    const int collected = refCheckDailyBonus->CurrentGiftStatus();
    // Every day is locked first, then the collected ones are switched over. With 3 collected,
    // indexes 0 to 2 (days 1 to 3) become collected and index 3 is left for the offer.
    for (auto& day : rewardDays)
        if (day) day->Locked();
    for (int i = 0; i < collected && i < int(rewardDays.size()); ++i)
        if (rewardDays[std::size_t(i)]) rewardDays[std::size_t(i)]->Unlocked();
    // Opened again in the same run, the day on offer is lit at once.
    if (refCheckDailyBonus->Offered()) ActiveRewardImage();
}

void DailyBonusUiController::ActiveRewardImage() {
    if (!refCheckDailyBonus) return;
    const int collected = refCheckDailyBonus->CurrentGiftStatus();
    // Once all days are collected the index falls past the list and nothing lights up.
    if (collected >= 0 && collected < int(rewardDays.size()) && rewardDays[std::size_t(collected)])
        rewardDays[std::size_t(collected)]->Selected();
}

void DailyBonusUiController::RewardCollected_Day(int day) {
    if (day < 1 || day > int(rewardDays.size()) || !rewardDays[std::size_t(day - 1)] || !refCheckDailyBonus) return;
    _id = day - 1;
    DailyBonusReward& entry = *rewardDays[std::size_t(_id)];
    // A refusal leaves the card ready and shows no coins.
    if (!refCheckDailyBonus->RewardCollected(entry.rewardType)) return;
    entry.Unlocked();
    ShowCoins_Effect_And_Sound(_id);
}

void DailyBonusUiController::ShowCoins_Effect_And_Sound(int id) {
    if (id < 0 || id >= int(rewardDays.size()) || !rewardDays[std::size_t(id)]) return;
    engine::Transform* entry = rewardDays[std::size_t(id)]->transform();
    if (CoinsEffect) {
        // Centred on the day's card (its rectangle is anchored at the middle).
        engine::GameObject* coins = engine::Instantiate(*CoinsEffect, entry);
        coins->transform()->LocalEulerAngles({0.0f, -180.0f, 0.0f});
        coins->SetActive(true);
        engine::Destroy(coins, 1.0f);
    }
    if (source && CoinSound) source->PlayOneShot(CoinSound);
}

void DailyBonusUiController::ClosePress() {
    MainMenuController* menu = MainMenuController::Instance();
    if (!menu) {
        gameObject()->SetActive(false);
        return;
    }
    menu->ShowStartReward();
    // Back to whatever the screen opened over (the main menu, or a screen
    // the menu's start opened).
    const int back = menu->previousIndex;
    // Going back to this screen or to the loading screen would strand the player, so both lead to
    // the menu.
    menu->OpenScreen(back == menu->screenIndex.dailyBonus || back == menu->screenIndex.loading ? menu->screenIndex.menu
                                                                                               : back);
}

}  // namespace Vendrel
