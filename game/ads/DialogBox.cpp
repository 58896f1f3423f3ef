/*
 * Fills a message dialog and turns the one button press it accepts into a call on AdsManager. Each
 * SetPopUpDetails form starts with CommonStart, which makes the prompt's name the object's name
 * and sets the layout, and ends with Finish, which passes the heading on as an event. The button
 * handlers later read that object name to choose their action, so renaming the object in between
 * changes what an answer does. Both handlers share answered_, so the first press wins, and both
 * end by destroying the dialog.
 */
#include "game/ads/DialogBox.h"

#include <utility>

#include "engine/core/Api.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"

namespace Vendrel {

namespace {
// Changes x only and keeps the height. A missing component or RectTransform is skipped, so a
// template may leave parts out.
void MoveX(engine::Component* c, float x) {
    if (!c) return;
    if (auto* rect = c->GetComponent<engine::RectTransform>()) rect->AnchoredPosition({x, rect->AnchoredPosition().y});
}

void Caption(const engine::Ref<engine::Button>& button, const std::string& text) {
    if (!button) return;
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) label->Value(text);
}
}  // namespace

void DialogBox::Reflect(engine::Reflector& r) {
    r.Field("headingText", headingText);
    r.Field("instructionText", instructionText);
    r.Field("displayImage", displayImage);
    r.Field("positiveButton", positiveButton);
    r.Field("negativeButton", negativeButton);
    r.Field("bottomLineText", bottomLineText);
    r.Field("autoDestroy", autoDestroy);
    r.Field("hasBottomLine", hasBottomLine);
    r.Method("PositiveButtonCallBack", &DialogBox::PositiveButtonCallBack);
    r.Method("NegativeButtonCallBack", &DialogBox::NegativeButtonCallBack);
}

void DialogBox::Awake() {
    if (positiveButton) positiveButton->OnClick().AddListener(this, &DialogBox::PositiveButtonCallBack);
    if (negativeButton) negativeButton->OnClick().AddListener(this, &DialogBox::NegativeButtonCallBack);
    // The dialog then goes after 2 s even if no button was pressed, and no answer is recorded.
    if (autoDestroy) engine::Destroy(gameObject(), 2.0f);
}

void DialogBox::CommonStart(const std::string& popUpName, const std::string& heading, engine::Sprite* image) {
    gameObject()->Name(popUpName);
    if (headingText) headingText->Value(heading);
    if (image) {
        if (displayImage) {
            displayImage->gameObject()->SetActive(true);
            displayImage->OverrideSprite(image);
            displayImage->SetNativeSize();
        }
        // With a picture the template's own positions stay, even when there is no displayImage to
        // show it.
        return;
    }
    if (displayImage) displayImage->gameObject()->SetActive(false);
    // Without a picture the texts are centred and the buttons stand 150 to either side of the
    // middle.
    MoveX(instructionText.Get(), 0.0f);
    MoveX(headingText.Get(), 0.0f);
    MoveX(positiveButton.Get(), -150.0f);
    MoveX(negativeButton.Get(), 150.0f);
}

void DialogBox::SingleButton(const std::string& caption) {
    if (negativeButton) negativeButton->gameObject()->SetActive(false);
    // Has to run after CommonStart, which puts this button at -150 when there is no picture.
    MoveX(positiveButton.Get(), 0.0f);
    Caption(positiveButton, caption);
}

void DialogBox::Finish(const std::string& heading) {
    if (AdsManager* ads = AdsManager::Instance()) ads->SetEventWithParam("DailogBox ", heading, 0);
}

void DialogBox::SetPopUpDetails(const std::string& popUpName, const std::string& heading,
                                const std::string& positiveButtonText, const std::string& negativeButtonText,
                                const std::string& instruction, engine::Sprite* image, const std::string& bottomLine) {
    CommonStart(popUpName, heading, image);
    if (instructionText) instructionText->Value(instruction);
    if (bottomLineText) {
        // hasBottomLine alone decides: without it the text passed in is ignored, with it even an
        // empty text is set.
        bottomLineText->gameObject()->SetActive(hasBottomLine);
        if (hasBottomLine) bottomLineText->Value(bottomLine);
    }
    Caption(positiveButton, positiveButtonText);
    Caption(negativeButton, negativeButtonText);
    Finish(heading);
}

void DialogBox::SetPopUpDetails(const std::string& popUpName, const std::string& heading,
                                const std::string& positiveButtonText, const std::string& instruction,
                                engine::Sprite* image) {
    CommonStart(popUpName, heading, image);
    if (instructionText) instructionText->Value(instruction);
    SingleButton(positiveButtonText);
    Finish(heading);
}

void DialogBox::SetPopUpDetails(const std::string& popUpName, const std::string& heading,
                                const std::string& positiveButtonText, engine::Sprite* image) {
    CommonStart(popUpName, heading, image);
    // No form turns the message on again, so a dialog filled this way cannot be refilled with one.
    if (instructionText) instructionText->gameObject()->SetActive(false);
    SingleButton(positiveButtonText);
    Finish(heading);
}

void DialogBox::PositiveButtonCallBack() {
    if (std::exchange(answered_, true)) return;  // a second press before the dialog is gone
    const std::string& name = gameObject()->Name();
    AdsManager* ads = AdsManager::Instance();
    if (name == "RateUsPopUp") {
        if (ads) ads->OpenStorePage();
    } else if (ads && name == "AgePopUp") {
        ads->SetConsent(false);
    } else if (ads && name == "Consent") {
        ads->SetConsent(true);
    } else if (ads && name == "IPPermission") {
        ads->IPPermissionResult(true);
    }
    // Reached for every name, so an unknown prompt, or any prompt without an AdsManager, closes
    // and records nothing.
    engine::Destroy(gameObject());
}

void DialogBox::NegativeButtonCallBack() {
    if (std::exchange(answered_, true)) return;
    const std::string& name = gameObject()->Name();
    AdsManager* ads = AdsManager::Instance();
    if (ads && name == "AgePopUp") {
        ads->ShowConsentPopup();
    } else if (ads && name == "Consent") {
        ads->SetConsent(false);
    } else if (ads && name == "IPPermission") {
        ads->IPPermissionResult(false);
    }
    engine::Destroy(gameObject());
}

}  // namespace Vendrel
