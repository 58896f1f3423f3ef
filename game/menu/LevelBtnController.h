#pragma once
// A level button that locks itself by the stored career progress: the next
// mission to play is open, later ones are locked.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Vendrel {

class LevelBtnController : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void OnEnable() override;

    int levelNumber = 1;  // 1-based
    int currentLevel = 0;
    engine::Ref<engine::GameObject> lockImage;
};

}  // namespace Vendrel
