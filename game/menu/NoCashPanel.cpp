/*
 * Offers a way out of an empty wallet by listening to the shared rewarded-video callback only
 * between the press and its result. A completed cash video pays the wallet first, then refreshes
 * the store and the menu display, and a delayed call closes the panel. Both ways of closing show
 * the store's item models again.
 */
#include "game/menu/NoCashPanel.h"

#include "engine/core/Api.h"
#include "game/ads/AdsManager.h"
#include "game/data/Generic.h"
#include "game/menu/MainMenuController.h"
#include "game/meta/InventoryStore.h"

namespace Vendrel {

void NoCashPanel::Reflect(engine::Reflector& r) {
    r.Field("backBtn", backBtn);
    r.Field("watchVideoBtn", watchVideoBtn);
    r.Field("details", details);
    r.Field("noCashEffect", noCashEffect);
}

void NoCashPanel::Awake() {
    if (backBtn) backBtn->OnClick().AddListener(this, &NoCashPanel::BackButtonPress);
    if (watchVideoBtn) watchVideoBtn->OnClick().AddListener(this, &NoCashPanel::WatchVideoPress);
}

void NoCashPanel::OnEnable() {
    // Set at each opening, so the "not available" message of an earlier try does not remain.
    if (details) details->Value("Watch video to get 100 cash");
}

// The callback list is static and outlives the panel; an entry left in it would point to a
// destroyed object.
void NoCashPanel::OnDestroy() { AdsManager::OnRewardedVideoCallBack.Remove(this, &NoCashPanel::OnRewardedVideo); }

void NoCashPanel::BackButtonPress() {
    if (Store::InventoryStore* store = Store::InventoryStore::Instance()) store->ShowItemModels(true);
    gameObject()->SetActive(false);
}

void NoCashPanel::WatchVideoPress() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->HasRewardedVideo()) {
        if (details) details->Value("Rewarded Video is not available for the moment, check your internet connection");
        return;
    }
    // Removing first keeps a single subscription: two presses before a result would otherwise
    // register twice and could pay 100 cash twice.
    AdsManager::OnRewardedVideoCallBack.Remove(this, &NoCashPanel::OnRewardedVideo);
    AdsManager::OnRewardedVideoCallBack.Add(this, &NoCashPanel::OnRewardedVideo);
    ads->ShowRewardedVideo(RewardType::Cash, kVideoCash);
}

void NoCashPanel::OnRewardedVideo(RewardVideoResults result, RewardType type, int amount) {
    // Unsubscribed before the result is examined, so a failed or skipped video also ends the wait
    // and a later video from another offer cannot pay out here.
    AdsManager::OnRewardedVideoCallBack.Remove(this, &NoCashPanel::OnRewardedVideo);
    if (result != RewardVideoResults::Completed || type != RewardType::Cash) return;
    // Credited now: leaving the panel at once must not lose it.
    if (Generic* wallet = Generic::Instance()) wallet->Cash(amount);
    if (Store::InventoryStore* store = Store::InventoryStore::Instance()) store->UpdateCash();
    if (MainMenuController* menu = MainMenuController::Instance()) menu->gameObject()->SendMessage("UpdateCash");
    Invoke(&NoCashPanel::DisablePanel, 1.0f);
}

void NoCashPanel::DisablePanel() {
    if (Store::InventoryStore* store = Store::InventoryStore::Instance()) store->ShowItemModels(true);
    gameObject()->SetActive(false);
}

}  // namespace Vendrel
