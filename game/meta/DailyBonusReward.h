#pragma once
// One day of the seven-day calendar: what it pays and its three looks
// (locked, collected, ready to collect). Only the ready day takes a tap.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vendrel {

class DailyBonusReward : public engine::Component {
public:
    enum class RewardType : int { Grenade = 0, Pistol = 1, Health = 2, Shotgun = 3, Rifle = 4, Sniper = 5 };

    void Reflect(engine::Reflector& r) override;

    void Locked();
    // Collected: the button takes no more taps.
    void Unlocked();
    // Ready: a tap collects it.
    void Selected();
    void OnItemClick();

    RewardType rewardType = RewardType::Grenade;
    engine::Ref<engine::GameObject> locked;
    engine::Ref<engine::GameObject> unlocked;
    engine::Ref<engine::GameObject> selected;
    int rewardIndex = 1;  // the day, from 1

private:
    void Show(bool isLocked, bool isUnlocked, bool isSelected);
};

}  // namespace Vendrel

template <>
struct engine::EnumNames<Vendrel::DailyBonusReward::RewardType> {
    using E = Vendrel::DailyBonusReward::RewardType;
    static constexpr EnumName<E> names[] = {{"Grenade", E::Grenade}, {"Pistol", E::Pistol},   {"Health", E::Health},
                                            {"Shotgun", E::Shotgun}, {"Rifle", E::Rifle}, {"Sniper", E::Sniper}};
};
