#pragma once
// On the consent dialog: its privacy-policy button opens the publisher's page.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace Vendrel {

class Consent : public engine::Component {
public:
    void Awake() override;
    void Reflect(engine::Reflector& r) override;
    void PrivacyPolicy();

    engine::Ref<engine::Button> privayPolicyButton;
};

}  // namespace Vendrel
