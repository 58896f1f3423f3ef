#pragma once
// The main menu's controller. So far only what the experience bar reaches:
// the controller that it registers with. Its screens and wallet display come
// with the main menu.
#include "engine/core/Component.h"

namespace Vendrel {

class XPs;

class MainMenuController : public engine::Component {
public:
    static MainMenuController* Instance();
    static void ResetStatics() { instance_ = nullptr; }

    engine::Ref<XPs> _XPs;  // the experience bar, registered when it starts

private:
    static inline engine::Ref<MainMenuController> instance_;
};

}  // namespace Vendrel
