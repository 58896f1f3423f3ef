/*
 * Enters the UI components and the sprite asset in a type registry, each under a fixed name, so
 * that content can refer to them by that name.
 */
#include "engine/ui/UiTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {

// The strings are the names data files use, as in the sprite's "type": "Sprite", so a renamed
// class must keep its string for existing files to load. A new UI type needs its header included
// above and a line here.
void RegisterUiTypes(TypeRegistry& types) {
    types.Register<Canvas>("Canvas");
    types.Register<RectTransform>("RectTransform");
    types.Register<Image>("Image");
    types.Register<RawImage>("RawImage");
    types.Register<Text>("Text");
    types.Register<Sprite>("Sprite");
    types.Register<Button>("Button");
    types.Register<Slider>("Slider");
    types.Register<Scrollbar>("Scrollbar");
    types.Register<ScrollRect>("ScrollRect");
    types.Register<RectMask>("RectMask");
    types.Register<LayoutGroup>("LayoutGroup");
    types.Register<Dropdown>("Dropdown");
    types.Register<InputField>("InputField");
    types.Register<Joystick>("Joystick");
    types.Register<PointerTrigger>("PointerTrigger");
}

}  // namespace engine
