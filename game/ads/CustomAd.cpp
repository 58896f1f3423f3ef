/*
 * Wires the picture and the download button to one handler that opens the promoted link, and the
 * close button to another that destroys the page.
 */
#include "game/ads/CustomAd.h"

#include "engine/core/Api.h"
#include "engine/ui/Image.h"

namespace Vendrel {

void CustomAd::Reflect(engine::Reflector& r) {
    r.Field("gameLink", gameLink);
    r.Field("gameImage", gameImage);
    r.Field("downloadButton", downloadButton);
    r.Field("closeButton", closeButton);
    r.Field("titleText", titleText);
    r.Field("countdownText", countdownText);
    r.Method("OnClick", &CustomAd::OnClick);
    r.Method("OnClose", &CustomAd::OnClose);
}

void CustomAd::Start() {
    if (downloadButton) downloadButton->OnClick().AddListener(this, &CustomAd::OnClick);
    if (gameImage) gameImage->OnClick().AddListener(this, &CustomAd::OnClick);
    if (closeButton) closeButton->OnClick().AddListener(this, &CustomAd::OnClose);
}

void CustomAd::SetCustomAd(const std::string& _gameLink, engine::Sprite* _gameImage) {
    // A prefix test: rfind from position 0 can only match at the start. A refused link also clears
    // the earlier one, so a click cannot open the previous promotion.
    if (_gameLink.rfind("https://", 0) == 0) {
        gameLink = _gameLink;
    } else {
        engine::Log().Warning("CustomAd: promotion link is not an https address; the page opens nothing");
        gameLink.clear();
    }
    if (gameImage)
        if (auto* image = gameImage->GetComponent<engine::Image>()) image->OverrideSprite(_gameImage);
}

void CustomAd::OnClick() {
    if (gameLink.empty()) return;
    engine::Rt().Urls().Open(gameLink);
}

// Reports to nobody: LocalAdNetwork learns of the close by finding its page gone at its next
// Update.
void CustomAd::OnClose() { engine::Destroy(gameObject()); }

}  // namespace Vendrel
