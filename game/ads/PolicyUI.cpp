/*
 * Passes the chosen account's number on to the ads manager, and does nothing when no account is
 * set or no manager exists.
 */
#include "game/ads/PolicyUI.h"

#include "game/ads/AdsManager.h"

namespace Vendrel {

void PolicyUI::Reflect(engine::Reflector& r) {
    r.Field("accountName", accountName);
    r.Method("PrivacyPolicyBtn", &PolicyUI::PrivacyPolicyBtn);
}

void PolicyUI::PrivacyPolicyBtn() {
    if (accountName == Accounts::None) return;
    if (AdsManager* ads = AdsManager::Instance()) ads->OpenPrivacyPolicy(int(accountName));
}

}  // namespace Vendrel
