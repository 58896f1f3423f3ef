#pragma once
// The mission-failed screen: freezes time when shown; its buttons let time run
// again, report the button to the ads manager and load a scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Vendrel {

class GameFailed : public engine::Component {
public:
    void OnEnable() override;
    void Reflect(engine::Reflector& r) override;

    void OnHomeButtonClick();
    void OnReplayButtonClick();
    void SetText(const std::string& _msg);

    std::string msg;
    engine::Ref<engine::Text> msgText;
};

}  // namespace Vendrel
