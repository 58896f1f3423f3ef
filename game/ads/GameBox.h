#pragma once
// The main menu's one message box, shown and hidden again and again. Each
// Show carries the handlers of the screen that asks, replacing those of the
// previous request, so one click acts once and only for the screen that
// showed the box:
//
//   GameBox::Parameters p;
//   p.Title = "Upgrade"; p.Detail = "..."; p.Positive = "Yes"; p.Negative = "No";
//   p.OnPositive = [this] { Buy(); };
//   gameBox->Show(p);
//
// A lone positive or negative button stands in the middle of the box.
// Positive and negative leave the box open (the handler closes it with Hide
// or shows it again); exit hides the box, then calls its handler. A handler is
// only kept while the box is up.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Vendrel {

class GameBox : public engine::Component {
public:
    using OnClick = std::function<void()>;

    struct Parameters {
        std::string TopBar{};  // empty: the bar shows Title
        std::string Title{};
        std::string Detail{};
        std::string Positive{};  // empty: no positive button
        std::string Negative{};  // empty: no negative button
        engine::Sprite* Icon = nullptr;  // none: no icon frame
        OnClick OnPositive{};
        OnClick OnNegative{};
        OnClick OnExit{};
    };

    void Awake() override;
    void Reflect(engine::Reflector& r) override;

    void Show(Parameters p);
    void Hide();
    void PositiveButtonCallBack();
    void NegativeButtonCallBack();
    void ExitButtonCallBack();

    engine::Ref<engine::Text> TopBarTitle;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> detail;
    engine::Ref<engine::Image> Icon;  // its parent object is the icon frame
    engine::Ref<engine::Button> positiveButton;
    engine::Ref<engine::Text> positiveButtonText;
    engine::Ref<engine::Button> negativeButton;
    engine::Ref<engine::Text> negativeButtonText;
    engine::Ref<engine::Button> exitButton;

private:
    // Where the layout puts a button beside the other; set in Awake.
    struct Place {
        engine::Ref<engine::RectTransform> rect;
        engine::Vec2 paired{0.0f};
    };
    static Place PlaceOf(const engine::Button* button);
    static void Arrange(const Place& place, bool shown, bool alone);

    Place positivePlace_, negativePlace_;
    OnClick positive_;
    OnClick negative_;
    OnClick exit_;
};

}  // namespace Vendrel
