#pragma once
// The banner that announces an unlocked achievement: slides in when shown,
// stays 4 s of scaled time, slides out and destroys itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Vendrel {

class UnlockMessage : public engine::Component {
public:
    // Slides the panel in from startPosition.
    void OnEnable() override;
    void Reflect(engine::Reflector& r) override;

    void Show(const std::string& _title, engine::Sprite* _icon, const std::string& type);
    void Exit();

    engine::Ref<engine::RectTransform> panelRect;  // the first child: the sliding panel
    engine::Vec3 startPosition{0.0f};              // the panel's local place outside the view
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> messageType;

private:
    engine::Routine Hide();
};

}  // namespace Vendrel
