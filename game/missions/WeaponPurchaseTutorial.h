#pragma once
// The store tutorial of the main menu. Once the first mission is won (the
// unlocked mission is `tutorialUI.mission`) it preselects a weapon in the
// store, dims the menu around what to tap, and walks the player through its
// steps: buy a weapon, then play. It runs until its last step is done
// ("WeaponTutorial" = 1).
//
// The store reports Buy when a weapon purchase completes; the store's PLAY
// button and the menu's inventory button report Play. Each caller first asks
// Instance(), which is set only while the tutorial is pending.
#include <string>
#include <vector>

#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Vendrel {

namespace Store {
class InventoryStore;
}

class WeaponPurchaseTutorial : public engine::Component {
public:
    enum class StepType : int { Play = 0, Buy = 1 };

    struct PurchaseStep {
        std::string name;  // a label only
        StepType type = StepType::Play;
        engine::Ref<engine::GameObject> active;  // shown during the step
        engine::Ref<engine::GameObject> hide;    // hidden when the step begins
        void Reflect(engine::Reflector& r);
    };

    struct TutorialUI {
        engine::Ref<Store::InventoryStore> ivStore;
        int groupHandlerIndex = 1;  // the store tab to open
        int ItemIndex = 1;          // the card of that tab to select
        int mission = 2;            // the unlocked mission at which it runs
        std::vector<PurchaseStep> purchaseSteps;
        std::vector<engine::Ref<engine::GameObject>> Masks;  // dim the menu while it runs
        void Reflect(engine::Reflector& r);
    };

    static WeaponPurchaseTutorial* Instance() { return instance_.Get(); }
    static void ResetStatics() { instance_ = nullptr; }

    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void OnDestroy() override;

    void StartTutorial();
    // A player action; ignored unless it is the current step's.
    void StepComplete(StepType typ);

    // "WeaponTutorial": 0 until the last step is done, then 1.
    [[nodiscard]] static int IsTutorial();
    static void IsTutorial(int value);

    bool IsCompleted = false;
    TutorialUI tutorialUI;
    int stepIndex = 0;  // the next step

private:
    void NextStep();
    [[nodiscard]] const PurchaseStep* CurrentStep() const;
    void ShowMasks(bool shown);

    static inline engine::Ref<WeaponPurchaseTutorial> instance_;
};

}  // namespace Vendrel

template <>
struct engine::EnumNames<Vendrel::WeaponPurchaseTutorial::StepType> {
    using E = Vendrel::WeaponPurchaseTutorial::StepType;
    static constexpr EnumName<E> names[] = {{"Play", E::Play}, {"Buy", E::Buy}};
};
