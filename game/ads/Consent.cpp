/*
 * Connects the dialog's privacy button to the ads manager, which opens the general policy page
 * (account 0); without a manager a press does nothing.
 */
#include "game/ads/Consent.h"

#include "game/ads/AdsManager.h"

namespace Vendrel {

void Consent::Reflect(engine::Reflector& r) {
    r.Field("privayPolicyButton", privayPolicyButton);
    r.Method("PrivacyPolicy", &Consent::PrivacyPolicy);
}

void Consent::Awake() {
    if (privayPolicyButton) privayPolicyButton->OnClick().AddListener(this, &Consent::PrivacyPolicy);
}

void Consent::PrivacyPolicy() {
    if (AdsManager* ads = AdsManager::Instance()) ads->OpenPrivacyPolicy(0);
}

}  // namespace Vendrel
