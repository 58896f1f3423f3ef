#pragma once
// The instant offer: when the player picks, uses or tries to buy an item that
// is not available, it offers the item for a number of rewarded videos. Each
// completed video counts towards the item's video price (stored per item, so
// the count survives visits and restarts); once the count reaches the price
// the item is granted, the count starts again from 0 and the offer closes.
// Declining shows the details panel's buy-with-cash button instead.
//
// The offer owns one video request at a time: its handler is subscribed right
// before the request and removes itself on the one result.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "game/data/Enums.h"
#include "game/inventory/Details.h"

namespace Vendrel::Inventory {

class InventoryDetail;
class InstantPurchaseItem;

class InstantPurchase : public engine::Component {
public:
    enum class PurchaseType : int { WatchVideo = 0, Cash = 1, Dialog = 2 };

    static InstantPurchase* Instance();
    static void ResetStatics();

    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void OnDestroy() override;

    void Show(Details* detail);
    void Show(Enum::InventoryType type, float wait);
    // With `isPause` the game stands still while the offer is open.
    void Show(Enum::InventoryType type, float wait, bool isPause);
    void WatchVideo();
    void PostiveButtonClick();
    void NegativeButtonClick();
    void OnRewardedVideo(RewardVideoResults result, RewardType type, int amount);
    [[nodiscard]] bool IsOpen() const;

    engine::Ref<InstantPurchaseItem> instantItem;
    engine::Ref<engine::Animator> PopUpAnimator;
    engine::Ref<InventoryDetail> ivDetail;
    Details* ivItemDetail = nullptr;  // a record of the inventory asset
    PurchaseType purchaseType = PurchaseType::WatchVideo;
    bool IsGamePaused = false;
    float animationSpeed = 0.5f;

private:
    engine::Routine ShowAfter(float wait, bool isPause);
    engine::Routine DialogBox(bool isActive);
    void Close();
    void Grant();

    static inline engine::Ref<InstantPurchase> instance_;
    float resumeScale_ = 1.0f;  // the time scale found when the offer paused the game
};

}  // namespace Vendrel::Inventory

template <>
struct engine::EnumNames<Vendrel::Inventory::InstantPurchase::PurchaseType> {
    using E = Vendrel::Inventory::InstantPurchase::PurchaseType;
    static constexpr EnumName<E> names[] = {{"WatchVideo", E::WatchVideo}, {"Cash", E::Cash}, {"Dialog", E::Dialog}};
};
