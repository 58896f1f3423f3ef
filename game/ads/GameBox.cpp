/*
 * Runs one reusable message box whose texts, buttons and handlers come from the latest Show. Awake
 * notes where the layout put the two buttons before anything moves them; Show works from these
 * noted places, so a button centred for one request returns to its side for the next. The handlers
 * sit in three members that Show replaces and Hide clears, and a click runs a copy, so a handler
 * may call either.
 */
#include "game/ads/GameBox.h"

#include "engine/core/Api.h"
#include "engine/core/Transform.h"
#include "game/missions/SoundController.h"

namespace Vendrel {

void GameBox::Reflect(engine::Reflector& r) {
    r.Field("TopBarTitle", TopBarTitle);
    r.Field("title", title);
    r.Field("detail", detail);
    r.Field("Icon", Icon);
    r.Field("positiveButton", positiveButton);
    r.Field("positiveButtonText", positiveButtonText);
    r.Field("negativeButton", negativeButton);
    r.Field("negativeButtonText", negativeButtonText);
    r.Field("exitButton", exitButton);
    r.Method("PositiveButtonCallBack", &GameBox::PositiveButtonCallBack);
    r.Method("NegativeButtonCallBack", &GameBox::NegativeButtonCallBack);
    r.Method("ExitButtonCallBack", &GameBox::ExitButtonCallBack);
}

GameBox::Place GameBox::PlaceOf(const engine::Button* button) {
    Place place;
    place.rect = button ? button->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (place.rect) place.paired = place.rect->AnchoredPosition();
    return place;
}

// Does nothing before Awake has filled the place. A lone button keeps its height: one noted at
// (-120, -60) goes to (0, -60).
void GameBox::Arrange(const Place& place, bool shown, bool alone) {
    engine::RectTransform* rect = place.rect.Get();
    if (!rect) return;
    rect->gameObject()->SetActive(shown);
    rect->AnchoredPosition(alone ? engine::Vec2(0.0f, place.paired.y) : place.paired);
}

void GameBox::Awake() {
    positivePlace_ = PlaceOf(positiveButton.Get());
    negativePlace_ = PlaceOf(negativeButton.Get());
    if (positiveButton) positiveButton->OnClick().AddListener(this, &GameBox::PositiveButtonCallBack);
    if (negativeButton) negativeButton->OnClick().AddListener(this, &GameBox::NegativeButtonCallBack);
    if (exitButton) exitButton->OnClick().AddListener(this, &GameBox::ExitButtonCallBack);
}

void GameBox::Show(Parameters p) {
    gameObject()->SetActive(true);
    const bool positive = !p.Positive.empty(), negative = !p.Negative.empty();
    Arrange(positivePlace_, positive, !negative);
    Arrange(negativePlace_, negative, !positive);
    if (Icon) {
        // The frame is the icon's parent and is hidden as a whole when there is no picture; an
        // icon without a parent is switched itself.
        engine::Transform* frame = Icon->transform()->Parent();
        (frame ? frame->gameObject() : Icon->gameObject())->SetActive(p.Icon != nullptr);
        Icon->Sprite(p.Icon);
    }
    if (TopBarTitle) TopBarTitle->Value(p.TopBar.empty() ? p.Title : p.TopBar);
    if (title) title->Value(p.Title);
    if (positiveButtonText) positiveButtonText->Value(p.Positive);
    if (negativeButtonText) negativeButtonText->Value(p.Negative);
    if (detail) detail->Value(p.Detail);
    // All three are replaced, empty ones too, so no handler of the previous request stays behind.
    positive_ = std::move(p.OnPositive);
    negative_ = std::move(p.OnNegative);
    exit_ = std::move(p.OnExit);
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(SoundController::SoundType::PopUp);
}

void GameBox::Hide() {
    positive_ = nullptr;
    negative_ = nullptr;
    exit_ = nullptr;
    gameObject()->SetActive(false);
}

void GameBox::PositiveButtonCallBack() {
    if (OnClick call = positive_) call();  // a copy: the handler may show the box again
}

void GameBox::NegativeButtonCallBack() {
    if (OnClick call = negative_) call();
}

void GameBox::ExitButtonCallBack() {
    // Copied before Hide, which clears exit_. The call comes after Hide, so a handler that shows
    // the box again does not have it hidden at once.
    OnClick call = exit_;
    Hide();
    if (call) call();
}

}  // namespace Vendrel
