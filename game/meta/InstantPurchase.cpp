/*
 * Runs the instant offer from request to grant. A Show call picks the item's record, at once or
 * after a wait, and WatchVideo fills and opens the view. The positive button requests a video,
 * whose result comes back through a static callback, adds to the record's count and either redraws
 * the offer or grants the item. ivItemDetail carries the item through all these steps, and the
 * opening, closing and waiting routines are stopped whenever a newer offer replaces them.
 */
#include "game/meta/InstantPurchase.h"

#include <fmt/format.h>

#include "engine/core/Api.h"
#include "engine/routines/Waits.h"
#include "game/ads/AdsManager.h"
#include "game/data/Generic.h"
#include "game/inventory/InventoryDetail.h"
#include "game/inventory/InventorySelected.h"
#include "game/inventory/InventorySystem.h"
#include "game/meta/InstantPurchaseItem.h"
#include "game/missions/SoundController.h"

namespace Vendrel::Inventory {

namespace {

void Play(SoundController::SoundType type) {
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(type);
}

}  // namespace

// Searches the scene only while nothing is cached, so it also works before Start has run.
InstantPurchase* InstantPurchase::Instance() {
    if (!instance_) instance_ = engine::FindObjectOfType<InstantPurchase>();
    return instance_.Get();
}

void InstantPurchase::ResetStatics() { instance_ = nullptr; }

void InstantPurchase::Reflect(engine::Reflector& r) {
    r.Field("instantItem", instantItem);
    r.Field("animationSpeed", animationSpeed);
    r.Method("WatchVideo", &InstantPurchase::WatchVideo);
    r.Method("PostiveButtonClick", &InstantPurchase::PostiveButtonClick);
    r.Method("NegativeButtonClick", &InstantPurchase::NegativeButtonClick);
}

void InstantPurchase::Start() {
    instance_ = this;
    if (instantItem) PopUpAnimator = instantItem->GetComponent<engine::Animator>();
    if (Generic* wallet = Generic::Instance()) ivDetail = wallet->ivDetail;
}

// The callback list is static and outlives this component; a result arriving later would otherwise
// call a destroyed object.
void InstantPurchase::OnDestroy() { AdsManager::OnRewardedVideoCallBack.Remove(this, &InstantPurchase::OnRewardedVideo); }

bool InstantPurchase::IsOpen() const { return instantItem && instantItem->gameObject()->ActiveSelf(); }

void InstantPurchase::Show(Details* detail) {
    // Drops a delayed offer or a closing animation still under way, which could otherwise replace
    // or hide the new one.
    StopAllRoutines();
    ivItemDetail = detail;
    if (ivItemDetail) WatchVideo();
}

void InstantPurchase::Show(Enum::InventoryType type, float wait) { Show(type, wait, false); }

void InstantPurchase::Show(Enum::InventoryType type, float wait, bool isPause) {
    StopAllRoutines();
    ivItemDetail = ivDetail ? ivDetail->getCurrentDetail(type) : nullptr;
    if (ivItemDetail) StartRoutine(ShowAfter(wait, isPause));
}

engine::Routine InstantPurchase::ShowAfter(float wait, bool isPause) {
    // The wait comes before the pause, so the game keeps running until the offer appears.
    co_await engine::WaitForSeconds(wait);
    WatchVideo();
    if (isPause) {
        engine::Time& time = engine::GetTime();
        // Saved only on the first pause. A second offer over a paused game would find 0 here, and
        // closing it would leave the game frozen.
        if (!IsGamePaused) resumeScale_ = time.TimeScale();
        IsGamePaused = true;
        time.TimeScale(0.0f);
    }
}

void InstantPurchase::WatchVideo() {
    if (ivItemDetail) {
        const Details& d = *ivItemDetail;
        InstantPurchaseItem::ItemDetail view;
        view.title = "Do you wants to Collect " + d.name + " ?";
        view.name = d.name;
        view.detail = d.weaponShortDetails;
        view.icon = d.ivSprite;
        // A price of 3 with 1 video completed reads "Watch Video 2"; the floor of 0 keeps a count
        // above the price from showing a negative number.
        view.postiveButtonText = fmt::format("Watch Video {}", std::max(d.videoPrice - d.CompletedVideo(), 0));
        view.negativeButtonText = "No";
        purchaseType = PurchaseType::WatchVideo;
        StartRoutine(DialogBox(true));
        if (instantItem) instantItem->Show(view);
    }
    Play(SoundController::SoundType::PopUp);
}

engine::Routine InstantPurchase::DialogBox(bool isActive) {
    if (isActive) {
        if (instantItem) instantItem->gameObject()->SetActive(true);
        if (PopUpAnimator) PopUpAnimator->SetTrigger("In");
    } else {
        // The game resumes before the way out plays, not after it.
        if (IsGamePaused) {
            IsGamePaused = false;
            engine::GetTime().TimeScale(resumeScale_);
        }
        if (PopUpAnimator) PopUpAnimator->SetTrigger("Out");
        // Hidden once its way out has played; a new offer meanwhile stops this
        // routine and keeps the view.
        if (PopUpAnimator) co_await engine::WaitForSecondsRealtime(animationSpeed);
        if (instantItem) instantItem->gameObject()->SetActive(false);
        co_return;
    }
    // Real time, because the pause sets the time scale to 0.
    co_await engine::WaitForSecondsRealtime(animationSpeed);
}

void InstantPurchase::Close() { StartRoutine(DialogBox(false)); }

void InstantPurchase::PostiveButtonClick() {
    Play(SoundController::SoundType::Click);
    if (purchaseType != PurchaseType::WatchVideo) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // One request, one result: never two handlers for one offer.
    AdsManager::OnRewardedVideoCallBack.Remove(this, &InstantPurchase::OnRewardedVideo);
    AdsManager::OnRewardedVideoCallBack.Add(this, &InstantPurchase::OnRewardedVideo);
    // The reward type is the same for whatever item is on offer: it only marks the request so that
    // OnRewardedVideo can recognise its result. The item itself comes from ivItemDetail.
    ads->ShowRewardedVideo(RewardType::Grenades, 1);
}

void InstantPurchase::NegativeButtonClick() {
    Play(SoundController::SoundType::Click);
    if (purchaseType != PurchaseType::WatchVideo && purchaseType != PurchaseType::Cash) return;
    // Stopped before Close, which starts a routine of its own that would otherwise be stopped too.
    StopAllRoutines();
    Close();
    if (InventorySystem* inventory = InventorySystem::Instance())
        if (InventorySelected* panel = inventory->SelectedInventory()) panel->BuyCashButton(true);
}

void InstantPurchase::OnRewardedVideo(RewardVideoResults result, RewardType type, int /*amount*/) {
    // Unsubscribed whatever the result. A video that was not completed leaves the offer open and
    // the count unchanged, and another press subscribes again.
    AdsManager::OnRewardedVideoCallBack.Remove(this, &InstantPurchase::OnRewardedVideo);
    if (result != RewardVideoResults::Completed || type != RewardType::Grenades || !ivItemDetail) return;
    ivItemDetail->CompletedVideo(1);
    // With a price of 2, the first video brings the count to 1 and redraws the offer with 1 to go;
    // the second reaches 2, grants the item and closes.
    if (ivItemDetail->CompletedVideo() >= ivItemDetail->videoPrice) {
        Grant();
        Close();
    } else {
        WatchVideo();
    }
}

// Needs a record in ivItemDetail; the caller has checked it.
void InstantPurchase::Grant() {
    Details& d = *ivItemDetail;
    {
        // The item, its amount and the spent videos land together.
        engine::PrefStore::Transaction tx(engine::Prefs());
        d.ClearVideos();
        d.picked = true;
        // With an inventory system present the pick goes through it; otherwise it is made directly
        // on the inventory asset.
        if (InventorySystem::Instance())
            InventorySystem::OnInventoryItemPick(d.type, float(d.pickAmount));
        else if (ivDetail)
            ivDetail->PickItem(d.type, d.pickAmount);
        d.Save();
    }
    // Used only after the transaction has ended, so the grant is stored before the item is
    // applied. Without an inventory system the item simply stays picked.
    if (d.isDirectApply)
        if (InventorySystem* inventory = InventorySystem::Instance()) inventory->DirectUse(d.type, float(d.pickAmount), true);
}

}  // namespace Vendrel::Inventory
