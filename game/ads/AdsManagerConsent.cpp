// The consent side of the ads manager: the country lookup, the age prompt,
// the consent dialog and the IP-permission prompt with their stored answers.
#include <algorithm>
#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Api.h"
#include "game/ads/AdsManager.h"
#include "game/ads/DialogBox.h"

namespace Vendrel {

namespace {
// Where consent is asked. Greece and the United Kingdom are listed as "EL"
// and "UK"; lookups answer "GR" and "GB", which count the same.
constexpr std::array<std::string_view, 34> kConsentRegion = {
    "BE", "EL", "LT", "PT", "BG", "ES", "LU", "RO", "CZ", "FR", "HU", "SI", "DK", "HR", "MT", "SK", "DE",
    "IT", "NL", "FI", "EE", "CY", "AT", "SE", "IE", "LV", "PL", "UK", "CH", "NO", "IS", "LI", "GR", "GB"};
constexpr std::size_t kMaxAnswerBytes = 16 * 1024;
constexpr int kMaxAnswerDepth = 8;
}  // namespace

// Matches exactly, capitals included: "DE" is in, "de" and an empty string are not, so an unknown
// country needs its own test before this one.
bool AdsManager::InConsentRegion(const std::string& code) {
    return std::find(kConsentRegion.begin(), kConsentRegion.end(), code) != kConsentRegion.end();
}

// Gives a code only for a JSON object whose "countryCode" is a string of two capitals; anything
// else gives an empty string, which StartConsent takes as unknown. {"countryCode":"DE"} gives
// "DE", while "de", "DEU" or the number 49 gives nothing.
std::string AdsManager::ParseCountryCode(const std::string& body) {
    // Drops values nested more than eight levels deep and lets the parse go on, so deep nesting
    // alone is not an error.
    const auto shallow = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) { return depth <= kMaxAnswerDepth; };
    nlohmann::json answer;
    try {
        answer = nlohmann::json::parse(body, shallow);
    } catch (const nlohmann::json::exception&) {
        return {};
    }
    if (!answer.is_object()) return {};
    const auto it = answer.find("countryCode");
    // The type is tested first because get throws on anything but a string, and it stands outside
    // the try block.
    if (it == answer.end() || !it->is_string()) return {};
    const std::string code = it->get<std::string>();
    const bool twoCapitals = code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    return twoCapitals ? code : std::string();
}

// Starts the lookup; PollCountry picks up the answer. The old code is cleared first, so a failed
// lookup leaves the country unknown and consent is asked.
void AdsManager::CheckConsent() {
    countryCode.clear();
    if (countryLookupUrl.empty()) {
        consentDue_ = true;  // no lookup configured: the country is unknown
        return;
    }
    engine::WebRequest::Options options;
    options.timeoutSeconds = double(countryLookupTimeout);
    options.maxBytes = kMaxAnswerBytes;
    options.caFile = countryLookupCaFile;
    lookup_ = std::make_unique<engine::WebRequest>(countryLookupUrl, options);
}

// Has to be called again and again: one call finishes the lookup and sets consentDue_, a later one
// opens the prompt. consentDue_ stays set until the main menu is active and has a pop-up parent,
// so an answer that arrives during a mission waits.
void AdsManager::PollCountry() {
    // The prompts belong on the menu, not over a mission or the first scene.
    if (consentDue_ && engine::Scenes().ActiveScene().Name() == "MainMenu" && PopUpParent()) {
        consentDue_ = false;
        StartConsent();
    }
    if (!lookup_) return;
    const engine::WebRequest::State state = lookup_->Poll();
    if (state == engine::WebRequest::State::Running) return;
    if (state == engine::WebRequest::State::Done) {
        countryCode = ParseCountryCode(lookup_->Body());
        if (countryCode.empty()) engine::Log().Warning("country lookup: the answer has no country code");
    } else {
        engine::Log().Warning("country lookup failed: {}", lookup_->Error());
    }
    // Body and error are read above, before the request goes; if it stayed, the next call would
    // handle the same answer again.
    lookup_.reset();
    consentDue_ = true;
}

void AdsManager::StartConsent() {
    // An unknown country asks: better asked once too often than never.
    if (!countryCode.empty() && !InConsentRegion(countryCode)) return;
    if (engine::Prefs().GetString("ConsentReceived", "false") != "false") return;
    ShowAgePopUp();
    engine::Log().Info("asking consent");
}

// The button handlers in DialogBox choose their action by the name "AgePopUp", so both places must
// agree. The plain name DialogBox is the template here, hence Vendrel:: before the type.
void AdsManager::ShowAgePopUp() {
    if (Vendrel::DialogBox* dialog = NewDialog(DialogBox))
        dialog->SetPopUpDetails("AgePopUp", "Age Verification", "Yes", "No", "Are you under 16?", nullptr, "");
}

void AdsManager::ShowConsentPopup() {
    if (Vendrel::DialogBox* dialog = NewDialog(consentDialog ? consentDialog : DialogBox))
        dialog->SetPopUpDetails("Consent", "Your Data",  "Yes", "No",
                                "We show ads picked for you and measure how the game is played. Do you agree?",
                                nullptr, "You can read how we use your data in our privacy policy.");
}

// A refusal sets ConsentReceived too, so it is not asked again. Both values share a transaction
// because the flag without the answer would stop the question for good.
void AdsManager::SetConsent(bool _consent) {
    {
        engine::PrefStore::Transaction group(engine::Prefs());
        engine::Prefs().SetString("UserConsent", _consent ? "True" : "False");
        engine::Prefs().SetString("ConsentReceived", "true");
    }
    engine::Log().Info("Consent Received");
}

// Only a stored "true" holds the prompt back; after a No the stored "false" lets it come up on the
// next call.
void AdsManager::ShowIPPermissionPopUp() {
    if (engine::Prefs().GetString("IPPermission") == "true") {
        engine::Log().Info("IPPermission has been set, No need to show this pop up any more");
        return;
    }
    if (Vendrel::DialogBox* dialog = NewDialog(DialogBox))
        dialog->SetPopUpDetails("IPPermission", "User Permissions..!", "Yes", "No",
                                "We are collecting your ip address for analytics purpose, Do you want us to allow this?",
                                nullptr, "");
}

void AdsManager::IPPermissionResult(bool permission) {
    engine::PrefStore::Transaction group(engine::Prefs());
    engine::Prefs().SetString("IPPermission", permission ? "true" : "false");
    engine::Prefs().SetString("PermissionGranted", "true");
}

// Account 0 is the general policy, higher numbers count the list from 1: with three addresses, 1
// to 3 pick entries 0 to 2, while 4 or -1 opens nothing.
void AdsManager::OpenPrivacyPolicy(int account) const {
    // The conditional yields a temporary string, which the const reference keeps alive until the
    // function ends.
    const std::string& url = account == 0 ? privacyPolicyUrl
                             : account > 0 && std::size_t(account) <= accountPolicyUrls.size()
                                 ? accountPolicyUrls[std::size_t(account) - 1]
                                 : std::string();
    if (url.empty()) return;
    engine::Rt().Urls().Open(url);
}

}  // namespace Vendrel
