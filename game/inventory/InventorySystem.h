#pragma once
// The inventory of a mission run, on the heads-up display: the panel opened
// from the inventory button (a tab per item group, owned entries first, a
// selection frame and the details panel), the two quick slots (a fixed
// secondary weapon and the weapon used last), the entries a crate offers,
// the delayed use of picked consumables and the icon that flies to the
// button when something is added.
//
// Other parts learn through three static events that an item was picked up,
// used or bought; handlers take the item's type and an amount and are called
// in the order they were added. The panel pauses the game while open and
// gives back the time scale it found (the second-mission pointer's own pause
// resumes at 1). When the selected mission requires a weapon the player lacks,
// its entry is marked and a message box, holding the game too, leads to the
// panel.
//
// Index: events, lifecycle, panel, quick slots, pickups, fields.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Enums.h"

namespace Vendrel {
class GameBox;
}

namespace Vendrel::Inventory {

class InventoryDetail;
class InventoryItem;
class InventorySelected;
struct Details;

class InventorySystem : public engine::Component {
public:
    struct ivGroup {
        std::string name;
        Enum::InventoryGroup type = Enum::InventoryGroup::Pistol;
        engine::Ref<engine::GameObject> InstantiateObj;  // an entry of this group
        engine::Ref<engine::Transform> uiParrent;
        engine::Ref<engine::Image> selector;  // lit while the tab is open
        engine::Ref<engine::GameObject> itemsList;
        void Reflect(engine::Reflector& r);
    };

    static inline engine::Event<Enum::InventoryType, float> ItemPick;
    static inline engine::Event<Enum::InventoryType, float> ItemUse;
    static inline engine::Event<Enum::InventoryType, float> ItemPurchase;

    static InventorySystem* Instance();
    static void ResetStatics();

    static void OnInventoryItemPick(Enum::InventoryType type, float amount);
    // Dropped while IsUsed is false (the panel was opened on a paused game).
    static void OnInventoryItemUse(Enum::InventoryType type, float amount);
    // Also adds and redraws the bought item's entry on the running panel.
    static void OnInventoryPurchase(Enum::InventoryType type, float amount);

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    // The required-weapon check, once the scene's message box is awake.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateTotalCash();
    void ShowPlayerInventory();
    void HidePlayerInventory();
    [[nodiscard]] bool IsOpen() const;
    // Uses the item 1 s (game time) later, with 0 when `onlyUpdate`; a newer
    // request replaces a pending one.
    void DirectUse(Enum::InventoryType type, float amount, bool onlyUpdate);
    [[nodiscard]] ivGroup* getCurrentivGroup(Enum::InventoryGroup group);
    InventoryItem* getItem(Enum::InventoryType type);
    [[nodiscard]] bool isAvailableInList(Enum::InventoryType type) const;
    void SetSelector(engine::Transform* parent);
    void CheckPurchased();
    void OpenGroup(int index);
    void AddItem(Enum::InventoryType type, float amount);
    void InventoryItemUse(Enum::InventoryType type, float amount);
    void SetQuickInventory(Enum::InventoryType type, bool selected);
    void SelectedItem(Details* details);
    [[nodiscard]] InventorySelected* SelectedInventory() const;
    engine::GameObject* getPickItem(Enum::InventoryType type);
    void PurchaseRequired();
    // The notice of the required weapon in the message box; either of its
    // buttons leads to the panel.
    void OpenInventoryMessageBox();
    void IconAnimation(const engine::Vec3& start, Enum::InventoryType type);
    // Redraws every entry, quick slot and details view of the type after its amount changed.
    void RedrawItem(Enum::InventoryType type);
    // The quick slot at `position` as displayed (0 = first), tapped.
    void UseQuickSlot(int position);

    engine::Ref<engine::Text> totalCash;
    bool IsUsed = true;
    engine::Ref<engine::GameObject> playerInventoryObj;
    std::vector<ivGroup> ivGroups;
    std::vector<engine::Ref<InventoryItem>> playerInventoryItems;
    engine::Ref<engine::Image> ivSelector;
    int purchaseCount = 0;
    int prevGroupIndex = 0;
    engine::Ref<InventoryDetail> inventoryDetail;
    int maxQuickLenght = 2;
    engine::Ref<engine::Transform> quickCanvasTransform;
    engine::Ref<engine::GameObject> quickItemTemplate;
    std::vector<engine::Ref<InventoryItem>> quickItemList;
    Enum::InventoryType quickSeconday = Enum::InventoryType::Pistol;
    Enum::InventoryType quickPrimary = Enum::InventoryType::Pistol;
    Enum::InventoryType selectedType = Enum::InventoryType::Pistol;
    engine::Ref<InventorySelected> selectedItem;
    engine::Ref<engine::Transform> pickUpInventoryObj;
    engine::Ref<engine::GameObject> pickObject;
    engine::Ref<engine::GameObject> purchaseHits;
    engine::Ref<InventoryItem> reqItem;
    engine::Ref<GameBox> gameBox;  // shows the required-weapon notice; none shows nothing
    engine::Ref<engine::Button> ivButton;
    engine::Ref<engine::GameObject> ivTutorialIndicator;
    engine::Ref<engine::Image> moveImage;
    float moveSpeed = 5.0f;
    engine::Vec3 startPos{0.0f};
    engine::Vec3 endPos{0.0f};
    float animTempTime = 0.0f;

private:
    engine::Routine DirectApply(Enum::InventoryType type, float amount);
    engine::Routine Fly();
    void GameBox_PositiveClick();

    static inline engine::Ref<InventorySystem> instance_;
    engine::RoutineHandle directUse_;
    engine::RoutineHandle fly_;
    engine::Vec3 iconHome_{0.0f};  // where the icon rests between flights
    bool iconHomeKnown_ = false;
    float resumeScale_ = 1.0f;  // the time scale found when the panel opened
    bool selfPaused_ = false;  // the second-mission pointer or the required-weapon notice paused the game
    bool subscribed_ = false;
};

}  // namespace Vendrel::Inventory
