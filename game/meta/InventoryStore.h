#pragma once
// The weapon store screen: a tab per item group (tab buttons coloured by the
// open one), the cash balance, the preview models and the no-cash panel that
// a refused purchase opens. Tabs, cards and layout are scene content.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vendrel::Inventory {
class InventoryDetail;
}

namespace Vendrel::Store {

class ItemGroupHandler;
class ItemModels;
class StoreItem;

class InventoryStore : public engine::Component {
public:
    static InventoryStore* Instance();
    static void ResetStatics();

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The menu shows and leaves the screen through these.
    void Open() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }
    void UpdateCash();
    void OpenWeaponPanel(int index);
    void OnPlayButtonClick();
    // The no-cash panel takes over: it shows, the preview models hide.
    void ShowNoCashPanel();
    void ShowItemModels(bool shown);

    engine::Ref<engine::Button> PlayButton;
    engine::Ref<engine::Text> totalCash;
    engine::Ref<engine::GameObject> noCashPanel;
    engine::Ref<StoreItem> currentStoreItem;
    engine::Ref<ItemModels> itemModels;
    engine::Ref<Inventory::InventoryDetail> inventory;
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color selectedColor{1.0f, 0.8f, 0.2f, 1.0f};
    std::vector<engine::Ref<ItemGroupHandler>> itemGroupHandlers;
    int SelectIndex = 0;
    bool IsStart = true;
    std::vector<engine::Ref<engine::Image>> listOfGroupButtons;

private:
    static inline engine::Ref<InventoryStore> instance_;
};

}  // namespace Vendrel::Store
