/*
 * Runs the mission inventory: builds the panel entries and quick slots from the inventory records,
 * and passes pick, use and purchase events between the entries and the rest of the game. Awake
 * builds the entries, Start then checks the mission's gun against them, and OnEnable subscribes
 * the system to its own pick and use events. A pick changes and stores the record first and
 * redraws afterwards; a use redraws and may add a quick slot. The panel, the tutorial pointer and
 * the message box share the time scale, with selfPaused_ marking a pause made here.
 */
#include "game/inventory/InventorySystem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Api.h"
#include "engine/routines/Waits.h"
#include "game/ads/GameBox.h"
#include "game/data/Generic.h"
#include "game/inventory/InventoryDetail.h"
#include "game/inventory/InventoryItem.h"
#include "game/inventory/InventorySelected.h"

namespace Vendrel::Inventory {

namespace {

using Enum::InventoryType;

constexpr engine::Color kOwned{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kNotOwned{1.0f, 1.0f, 1.0f, 0.5f};
// The highest type value that gets a quick slot when used; this relies on the order of the enum.
constexpr int kLastWeapon = 25;

void Tint(InventoryItem& entry, const engine::Color& color) {
    if (auto* image = entry.GetComponent<engine::Image>()) image->Color(color);
}

// Owned entries already placed at the top of that list.
int OwnedAtTop(const engine::Transform& list) {
    int count = 0;
    for (int i = 0; i < list.ChildCount(); ++i) {
        const auto* entry = list.GetChild(i)->GetComponent<InventoryItem>();
        const Details* d = entry ? entry->getDetail() : nullptr;
        // Stops at the first entry that is not owned. A copy just added by getItem has no record
        // yet, so it ends the count instead of being counted itself.
        if (!d || !(d->purchased || d->IsDefault)) break;
        ++count;
    }
    return count;
}

}  // namespace

void InventorySystem::ivGroup::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("type", type);
    r.Field("InstantiateObj", InstantiateObj);
    r.Field("uiParrent", uiParrent);
    r.Field("selector", selector);
    r.Field("itemsList", itemsList);
}

void InventorySystem::Reflect(engine::Reflector& r) {
    r.Field("totalCash", totalCash);
    r.Field("IsUsed", IsUsed);
    r.Field("playerInventoryObj", playerInventoryObj);
    r.Field("ivGroups", ivGroups);
    r.Field("ivSelector", ivSelector);
    r.Field("maxQuickLenght", maxQuickLenght);
    r.Field("quickCanvasTransform", quickCanvasTransform);
    r.Field("quickItemTemplate", quickItemTemplate);
    r.Field("quickSeconday", quickSeconday);
    r.Field("quickPrimary", quickPrimary);
    r.Field("selectedItem", selectedItem);
    r.Field("pickUpInventoryObj", pickUpInventoryObj);
    r.Field("pickObject", pickObject);
    r.Field("purchaseHits", purchaseHits);
    r.Field("gameBox", gameBox);
    r.Field("ivButton", ivButton);
    r.Field("ivTutorialIndicator", ivTutorialIndicator);
    r.Field("moveImage", moveImage);
    r.Field("moveSpeed", moveSpeed);
    r.Method("ShowPlayerInventory", &InventorySystem::ShowPlayerInventory);
    r.Method("HidePlayerInventory", &InventorySystem::HidePlayerInventory);
    r.Method("OpenGroup", &InventorySystem::OpenGroup);
    r.Method("UseQuickSlot", &InventorySystem::UseQuickSlot);
}

InventorySystem* InventorySystem::Instance() {
    // Searches the scene only while no instance is known; Awake normally fills it in first.
    if (!instance_) instance_ = engine::FindObjectOfType<InventorySystem>();
    return instance_.Get();
}

void InventorySystem::ResetStatics() {
    // Statics outlive a single instance, so the cached reference and the listeners of all three
    // events are dropped together.
    instance_ = nullptr;
    ItemPick.Clear();
    ItemUse.Clear();
    ItemPurchase.Clear();
}

// --- events -------------------------------------------------------------------

void InventorySystem::OnInventoryItemPick(InventoryType type, float amount) { ItemPick.Raise(type, amount); }

void InventorySystem::OnInventoryItemUse(InventoryType type, float amount) {
    // Reads the cached reference without searching. With no instance the event goes through; with
    // one, IsUsed decides, and ShowPlayerInventory sets that on opening.
    const InventorySystem* self = instance_.Get();
    if (self && !self->IsUsed) return;
    ItemUse.Raise(type, amount);
}

void InventorySystem::OnInventoryPurchase(InventoryType type, float amount) {
    // Listeners hear of the purchase first, then the panel catches up: a missing entry is created,
    // the details panel and the entry are redrawn, and a bought mission gun runs PurchaseRequired
    // again to remove the hint and add its quick slot.
    ItemPurchase.Raise(type, amount);
    InventorySystem* self = Instance();
    if (!self || !self->inventoryDetail) return;
    if (!self->isAvailableInList(type))
        if (InventoryItem* entry = self->getItem(type)) self->playerInventoryItems.emplace_back(entry);
    if (type == self->selectedType && self->selectedItem) self->selectedItem->SetDetail();
    if (Details* d = self->inventoryDetail->getCurrentDetail(type); d && d->inventoryItem)
        if (auto* entry = d->inventoryItem->GetComponent<InventoryItem>()) entry->UpdateDetail();
    if (self->reqItem && self->reqItem->getType() == type && self->reqItem->IsPurchased()) self->PurchaseRequired();
}

// --- lifecycle ------------------------------------------------------------------

void InventorySystem::Awake() {
    instance_ = this;
    Generic* wallet = Generic::Instance();
    if (!wallet) return;
    inventoryDetail = wallet->ivDetail;
    if (ivButton) ivButton->OnClick().AddListener(this, &InventorySystem::ShowPlayerInventory);
    if (!inventoryDetail) return;
    // Must run before the selection below: building the entries moves quickPrimary to the last
    // owned item, and that one is then selected.
    CheckPurchased();
    SelectedItem(inventoryDetail->getCurrentDetail(quickPrimary));
    if (wallet->GetUnlockMission() == 2 && wallet->gameData && wallet->gameData->SelectedMission().No == 2) {
        if (ivTutorialIndicator) ivTutorialIndicator->SetActive(true);
        engine::GetTime().TimeScale(0.0f);
        // Tells ShowPlayerInventory that this zero is the system's own, so closing the panel
        // resumes at 1 and not at 0.
        selfPaused_ = true;
    }
}

void InventorySystem::Start() {
    // Relies on Awake having filled playerInventoryItems, where the mission's gun is looked up.
    if (inventoryDetail) PurchaseRequired();
}

void InventorySystem::OnEnable() {
    // Keeps a repeated enable from subscribing twice, which would grant each pick twice.
    if (subscribed_) return;
    subscribed_ = true;
    ItemPick.Add(this, &InventorySystem::AddItem);
    ItemUse.Add(this, &InventorySystem::InventoryItemUse);
    UpdateTotalCash();
}

void InventorySystem::OnDisable() {
    subscribed_ = false;
    ItemPick.Remove(this, &InventorySystem::AddItem);
    ItemUse.Remove(this, &InventorySystem::InventoryItemUse);
}

void InventorySystem::UpdateTotalCash() {
    if (Generic* wallet = Generic::Instance(); wallet && totalCash) totalCash->Value(fmt::format("{:02}", wallet->Cash()));
}

// --- panel ------------------------------------------------------------------------

bool InventorySystem::IsOpen() const { return playerInventoryObj && playerInventoryObj->ActiveSelf(); }

void InventorySystem::ShowPlayerInventory() {
    if (!playerInventoryObj) return;
    engine::Time& time = engine::GetTime();
    // Acts as a toggle: a call while the panel is open closes it and restores the saved time
    // scale.
    if (IsOpen()) {
        playerInventoryObj->SetActive(false);
        time.TimeScale(resumeScale_);
        return;
    }
    playerInventoryObj->SetActive(true);
    if (ivTutorialIndicator) ivTutorialIndicator->SetActive(false);
    // The pointer or the notice paused the game itself; everything else gets back what it had.
    resumeScale_ = selfPaused_ ? 1.0f : time.TimeScale();
    // Three cases: running at 0.5 resumes at 0.5 with use allowed; stopped by this system resumes
    // at 1 with use allowed; stopped by something else stays at 0 afterwards and use events are
    // dropped.
    IsUsed = selfPaused_ || time.TimeScale() != 0.0f;
    // Cleared only after both lines above have read it, and before the panel sets its own zero.
    selfPaused_ = false;
    time.TimeScale(0.0f);
    UpdateTotalCash();
}

void InventorySystem::HidePlayerInventory() {
    if (IsOpen()) playerInventoryObj->SetActive(false);
}

InventorySystem::ivGroup* InventorySystem::getCurrentivGroup(Enum::InventoryGroup group) {
    for (ivGroup& g : ivGroups)
        if (g.type == group) return &g;
    engine::Log().Error("Add Canvas Group Item Of :{}", engine::EnumToString(group));
    return nullptr;
}

// Creates a new entry on each call rather than finding an existing one, so callers that may run
// twice for a type check isAvailableInList first. Returns null when the record, its group or the
// group's template is missing.
InventoryItem* InventorySystem::getItem(InventoryType type) {
    Details* record = inventoryDetail ? inventoryDetail->getCurrentDetail(type) : nullptr;
    if (!record) return nullptr;
    ivGroup* group = getCurrentivGroup(record->uiGroup);
    if (!group || !group->InstantiateObj) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*group->InstantiateObj);
    copy->Name(engine::EnumToString(type));
    auto* entry = copy->GetComponent<InventoryItem>();
    if (!entry) return nullptr;
    engine::Transform& t = *copy->transform();
    t.SetParent(group->uiParrent.Get(), true);
    t.LocalScale(engine::Vec3(1.0f));
    // Health entries keep the template's colour and place, and count neither as owned nor as a
    // candidate for quickPrimary.
    if (record->uiGroup != Enum::InventoryGroup::Health) {
        if (record->purchased || record->IsDefault) {
            // Owned entries lead their own list, in inventory order.
            if (group->uiParrent) t.SiblingIndex(OwnedAtTop(*group->uiParrent));
            Tint(*entry, kOwned);
            ++purchaseCount;
            // Overwritten by each owned entry, so after a full build it names the last owned one
            // in list order.
            quickPrimary = type;
            engine::Log().Info("Quick :{}", engine::EnumToString(type));
        } else {
            Tint(*entry, kNotOwned);
            t.SetAsLastSibling();
        }
    }
    copy->SetActive(true);
    // The link by which PickItem, UseItem and the purchase event find this entry; a later copy for
    // the same type replaces it.
    record->inventoryItem = copy;
    entry->SetDetail(record);
    return entry;
}

bool InventorySystem::isAvailableInList(InventoryType type) const {
    // References that no longer resolve are skipped, so a type whose entry is gone counts as
    // missing.
    return std::any_of(playerInventoryItems.begin(), playerInventoryItems.end(),
                       [type](const engine::Ref<InventoryItem>& e) { return e && e->getType() == type; });
}

void InventorySystem::SetSelector(engine::Transform* parent) {
    if (!ivSelector || !parent) return;
    ivSelector->gameObject()->SetActive(true);
    engine::Transform& t = *ivSelector->transform();
    t.SetParent(parent, false);
    // Reset after the new parent is set, so the marker sits on the chosen entry at normal size.
    t.LocalPosition(engine::Vec3(0.0f));
    t.LocalScale(engine::Vec3(1.0f));
}

void InventorySystem::CheckPurchased() {
    for (const Details& d : inventoryDetail->ivList) {
        // Gift items get no panel entry at build time.
        if (d.uiGroup == Enum::InventoryGroup::Gift) continue;
        if (InventoryItem* entry = getItem(d.type)) playerInventoryItems.emplace_back(entry);
    }
    // The primary goes second because each new slot moves to the front of the canvas. If both are
    // the same type, the second call finds the slot and returns.
    SetQuickInventory(quickSeconday, false);
    SetQuickInventory(quickPrimary, true);
}

void InventorySystem::OpenGroup(int index) {
    // Closes the open group before the new index is checked, so an index out of range, such as -1,
    // leaves no group open.
    if (prevGroupIndex >= 0 && prevGroupIndex < int(ivGroups.size())) {
        const ivGroup& open = ivGroups[prevGroupIndex];
        if (open.selector) open.selector->gameObject()->SetActive(false);
        if (open.itemsList) open.itemsList->SetActive(false);
    }
    if (index < 0 || index >= int(ivGroups.size())) return;
    prevGroupIndex = index;
    const ivGroup& next = ivGroups[index];
    if (next.selector) next.selector->gameObject()->SetActive(true);
    if (next.itemsList) next.itemsList->SetActive(true);
}

void InventorySystem::AddItem(InventoryType type, float amount) {
    if (!inventoryDetail) return;
    // The entry has to exist before Grant, whose PickItem activates and redraws it through the
    // record.
    if (!isAvailableInList(type))
        if (InventoryItem* entry = getItem(type)) playerInventoryItems.emplace_back(entry);
    // Stored at once: a crash right after a pick keeps the item.
    inventoryDetail->Grant(type, int(amount));
    // The icon's resting place is read once, before its first flight. A later read could catch it
    // in mid-air and make that its home.
    if (moveImage && !iconHomeKnown_) {
        iconHome_ = moveImage->transform()->Position();
        iconHomeKnown_ = true;
    }
    IconAnimation(iconHome_, type);
    if (type == selectedType && selectedItem) selectedItem->SetDetail();
    if (type == InventoryType::Cash) UpdateTotalCash();
    // Grant refreshes only the panel entry; quick slots showing the same type are redrawn here.
    RedrawItem(type);
}

void InventorySystem::InventoryItemUse(InventoryType type, float amount) {
    if (!inventoryDetail) return;
    inventoryDetail->UseItem(type, int(amount));
    // Type 25 still gets a slot, 26 does not. A weapon already in a slot is left where it is.
    if (int(type) <= kLastWeapon) SetQuickInventory(type, true);
}

void InventorySystem::RedrawItem(InventoryType type) {
    if (!inventoryDetail) return;
    // UseItem serves as a plain redraw of the panel entry; it lowers no amount, so 0 is passed.
    inventoryDetail->UseItem(type, 0);
    for (const engine::Ref<InventoryItem>& slot : quickItemList)
        if (slot && slot->getType() == type) slot->UpdateDetail();
    if (type == selectedType && selectedItem) selectedItem->SetDetail();
}

// --- quick slots -----------------------------------------------------------------

void InventorySystem::SetQuickInventory(InventoryType type, bool selected) {
    // One slot per type: a second request neither adds a slot nor moves the existing one.
    if (std::any_of(quickItemList.begin(), quickItemList.end(),
                    [type](const engine::Ref<InventoryItem>& e) { return e && e->getType() == type; }))
        return;
    // At the limit, the slot at the last allowed index makes room: with a limit of 2 and slots A
    // and B, adding C drops B and leaves A and C. A limit of 0 or less means no limit.
    if (int(quickItemList.size()) >= maxQuickLenght && maxQuickLenght > 0) {
        const std::size_t last = std::size_t(maxQuickLenght - 1);
        if (InventoryItem* old = quickItemList[last].Get()) engine::Destroy(old->gameObject());
        quickItemList.erase(quickItemList.begin() + std::ptrdiff_t(last));
    }
    if (!quickItemTemplate || !inventoryDetail) return;
    engine::GameObject* copy = engine::Instantiate(*quickItemTemplate, quickCanvasTransform.Get());
    auto* entry = copy->GetComponent<InventoryItem>();
    if (!entry) return;
    copy->Name(engine::EnumToString(type));
    copy->SetActive(true);
    entry->SetDetail(inventoryDetail->getCurrentDetail(type));
    // The newest slot leads on the canvas but is appended to quickItemList, so the two orders
    // differ.
    copy->transform()->SetAsFirstSibling();
    quickItemList.emplace_back(entry);
    // Runs after SetDetail, which writes the record's own title into the same text.
    if (!selected)
        if (engine::Text* title = entry->GetAmountTitleText()) title->Value("1");
}

void InventorySystem::UseQuickSlot(int position) {
    // Positions follow the canvas children from the front, not quickItemList.
    if (!quickCanvasTransform || position < 0 || position >= quickCanvasTransform->ChildCount()) return;
    if (auto* slot = quickCanvasTransform->GetChild(position)->GetComponent<InventoryItem>()) slot->QuickUse();
}

InventorySelected* InventorySystem::SelectedInventory() const { return selectedItem.Get(); }

void InventorySystem::SelectedItem(Details* details) {
    if (!details) return;
    // Remembered even without a details panel; pick, purchase and redraw compare against it to
    // decide whether the panel needs refreshing.
    selectedType = details->type;
    if (selectedItem) selectedItem->Select(details);
}

// --- pickups and the required weapon ------------------------------------------------

engine::GameObject* InventorySystem::getPickItem(InventoryType type) {
    if (!pickObject) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*pickObject, pickUpInventoryObj.Get());
    copy->Name(engine::EnumToString(type));
    // Handed out inactive, so the pickup entry stays hidden until someone activates it.
    copy->SetActive(false);
    Details* record = inventoryDetail ? inventoryDetail->getCurrentDetail(type) : nullptr;
    if (auto* entry = copy->GetComponent<InventoryItem>(); entry && record) entry->SetPickDetail(record);
    return copy;
}

void InventorySystem::PurchaseRequired() {
    const Generic* wallet = Generic::Instance();
    if (!wallet || !wallet->gameData) return;
    const InventoryType gun = wallet->gameData->SelectedMission().Gun;
    // Without a match reqItem keeps its earlier value; with several, the last one wins.
    for (const engine::Ref<InventoryItem>& entry : playerInventoryItems)
        if (entry && entry->getType() == gun) reqItem = entry;
    if (!reqItem) return;
    // Picked is enough here, so a gun collected but never bought also meets the mission's demand.
    if (!reqItem->IsAvailable()) {
        if (purchaseHits) {
            purchaseHits->SetActive(true);
            purchaseHits->transform()->SetParent(reqItem->transform(), false);
            purchaseHits->transform()->LocalPosition(engine::Vec3(0.0f));
        }
        reqItem->transform()->SiblingIndex(purchaseCount);
        OpenInventoryMessageBox();
    } else {
        if (purchaseHits) purchaseHits->SetActive(false);
        // Makes the required gun reachable from the quick slots; nothing is added if it is already
        // there.
        SetQuickInventory(reqItem->getType(), false);
        Tint(*reqItem, kOwned);
    }
}

void InventorySystem::OpenInventoryMessageBox() {
    if (!gameBox || !reqItem) return;
    const InventoryType type = reqItem->getType();
    const Details* record = inventoryDetail ? inventoryDetail->getCurrentDetail(type) : nullptr;
    GameBox::Parameters p;
    p.TopBar = p.Title = std::string(engine::EnumToString(type));
    p.Positive = "Inventory";
    p.Icon = record ? record->ivSprite.Get() : nullptr;
    p.Detail = "Purchase Item to complete this Mission ";
    p.OnPositive = [this] { GameBox_PositiveClick(); };
    // Leaving the box does the same as accepting it: both hide it and open the inventory.
    p.OnExit = [this] { GameBox_PositiveClick(); };
    gameBox->Show(std::move(p));
    // The run waits while the player reads it, as under the second-mission pointer.
    engine::Time& time = engine::GetTime();
    // Claims the pause only when time was still running. If something else had stopped it, the
    // flag stays as it was and that stop is respected later.
    if (time.TimeScale() != 0.0f) {
        time.TimeScale(0.0f);
        selfPaused_ = true;
    }
}

void InventorySystem::GameBox_PositiveClick() {
    if (gameBox) gameBox->Hide();
    // The check matters because ShowPlayerInventory toggles and would close a panel that is
    // already open.
    if (!IsOpen()) ShowPlayerInventory();
}

// --- delayed use and the flying icon ---------------------------------------------------

void InventorySystem::DirectUse(InventoryType type, float amount, bool onlyUpdate) {
    // At most one delayed use is pending: a second pickup within the second replaces the first
    // one's use, though its amount was already granted by the pick event.
    StopRoutine(directUse_);
    directUse_ = StartRoutine(DirectApply(type, onlyUpdate ? 0.0f : amount));
}

engine::Routine InventorySystem::DirectApply(InventoryType type, float amount) {
    co_await engine::WaitForSeconds(1.0f);
    // The use passes through the same IsUsed check as a tap, judged when the wait ends rather than
    // at pickup.
    OnInventoryItemUse(type, amount);
}

void InventorySystem::IconAnimation(const engine::Vec3& start, InventoryType type) {
    startPos = start;
    if (ivButton) endPos = ivButton->transform()->Position();
    const Details* record = inventoryDetail ? inventoryDetail->getCurrentDetail(type) : nullptr;
    // Also guarantees the image that Fly uses without checking.
    if (!record || !moveImage) return;
    moveImage->Sprite(record->ivSprite.Get());
    moveImage->gameObject()->SetActive(true);
    animTempTime = 0.0f;
    // An earlier flight is stopped before the next starts; two routines would both advance
    // animTempTime and move the same icon.
    StopRoutine(fly_);
    fly_ = StartRoutine(Fly());
}

engine::Routine InventorySystem::Fly() {
    engine::Transform& icon = *moveImage->transform();
    while (true) {
        animTempTime += engine::GetTime().DeltaTime();
        // Progress runs from 0 to 1 and is capped there: with moveSpeed 2 the icon is halfway
        // after 0.25 seconds and arrives after 0.5, and a long frame cannot carry it past the
        // button.
        const float t = std::min(animTempTime * moveSpeed, 1.0f);
        icon.Position(engine::Lerp(startPos, endPos, t));
        // Checked after moving, so the icon is placed exactly on the end point before the loop
        // ends.
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
    }
    // Hidden before it returns home, so the jump back is not seen.
    moveImage->gameObject()->SetActive(false);
    icon.Position(iconHome_);
}

}  // namespace Vendrel::Inventory
