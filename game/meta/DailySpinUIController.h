#pragma once
// The spin screen: the free spin of the day and paid spins for 200 cash
// (the store opens when the cash is short). A spin draws its prize, uses up
// the free spin or takes the 200 cash and pays the prize in one preference
// commit before the arrow moves; leaving the screen mid-spin loses nothing
// and gives nothing back, and the prize shows when the screen is back.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/Enums.h"

namespace Vendrel {

class DailyBonusController;
class DailySpinManager;

class DailySpinUIController : public engine::Component {
public:
    static constexpr int kSpinPrice = 200;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // "Play" (the free spin), "buySpin" or "Exit".
    void ButtonPressed(const std::string& action);
    void spinComplete(int choice, bool val);
    void showRewardPopUp(int id);
    void rewardOK();

    // What prize `id` says and pays; null for an id the wheel does not know.
    struct Prize {
        int id;
        const char* text;
        Enum::InventoryType item;  // Cash pays into the wallet
        int amount;
    };
    [[nodiscard]] static const Prize* Find(int id);

    engine::Ref<DailyBonusController> refBonus;
    engine::Ref<engine::Button> playBtn;
    engine::Ref<engine::Button> buyspinBtn;
    engine::Ref<engine::GameObject> rewardPanel;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<DailySpinManager> manager;

private:
    void SetButtons(bool play, bool buy);
    static void Credit(int id);
};

}  // namespace Vendrel
