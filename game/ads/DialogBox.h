#pragma once
// A message dialog made from the dialog template for one prompt: filled by one
// of the three SetPopUpDetails forms, it destroys itself when a button is
// pressed (or 2 s after it was made, with autoDestroy). What a button does
// depends on the dialog's name:
//   "RateUsPopUp"   Yes opens the store page and never asks again; No closes
//   "AgePopUp"      Yes (under 16) records no consent; No asks for consent
//   "Consent"       Yes / No record the answer
//   "IPPermission"  Yes / No record the answer
//   anything else   both buttons only close
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Vendrel {

class DialogBox : public engine::Component {
public:
    void Awake() override;
    void Reflect(engine::Reflector& r) override;

    // Two buttons, a message and, when the template has one, a bottom line.
    void SetPopUpDetails(const std::string& popUpName, const std::string& heading,
                         const std::string& positiveButtonText, const std::string& negativeButtonText,
                         const std::string& instruction, engine::Sprite* image, const std::string& bottomLine);
    // One button and a message.
    void SetPopUpDetails(const std::string& popUpName, const std::string& heading,
                         const std::string& positiveButtonText, const std::string& instruction,
                         engine::Sprite* image);
    // One button, no message.
    void SetPopUpDetails(const std::string& popUpName, const std::string& heading,
                         const std::string& positiveButtonText, engine::Sprite* image);

    void PositiveButtonCallBack();
    void NegativeButtonCallBack();

    engine::Ref<engine::Text> headingText;
    engine::Ref<engine::Text> instructionText;
    engine::Ref<engine::Image> displayImage;
    engine::Ref<engine::Button> positiveButton;
    engine::Ref<engine::Button> negativeButton;
    engine::Ref<engine::Text> bottomLineText;
    bool autoDestroy = false;
    bool hasBottomLine = false;

private:
    void CommonStart(const std::string& popUpName, const std::string& heading, engine::Sprite* image);
    void SingleButton(const std::string& caption);
    void Finish(const std::string& heading);

    bool answered_ = false;
};

}  // namespace Vendrel
