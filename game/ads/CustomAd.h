#pragma once
// The game's own full-screen promotion of another app: a title, the app's
// picture, a download button and a close button. The picture and the
// download button open the app's page (https only); close destroys the page.
// The local ad network shows its interstitials and rewarded videos as these
// pages, with a countdown line of its own.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Vendrel {

class CustomAd : public engine::Component {
public:
    void Start() override;
    void Reflect(engine::Reflector& r) override;

    void SetCustomAd(const std::string& _gameLink, engine::Sprite* _gameImage);
    // Opens gameLink; nothing before SetCustomAd gave one.
    void OnClick();
    void OnClose();

    std::string gameLink;
    engine::Ref<engine::Button> gameImage;  // its image shows the app's picture
    engine::Ref<engine::Button> downloadButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> titleText;      // optional
    engine::Ref<engine::Text> countdownText;  // optional; the ad network writes it
};

}  // namespace Vendrel
