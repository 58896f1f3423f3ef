#pragma once
// The loading screen between scenes. So far only its entry points; the
// asynchronous load is not built yet and they change nothing.
#include <string>

#include "engine/core/Component.h"

namespace Vendrel {

class Loading : public engine::Component {
public:
    void LoadScene(const std::string& SceneName);
    void LoadScene(int SceneIndex);
};

}  // namespace Vendrel
