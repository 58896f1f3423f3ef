#pragma once
// Clips the object's descendants (and hits on them) to its rectangle on
// screen; nested masks intersect. Canvases that override sorting escape it.
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class RectMask final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RectTransform> rect_;
};

}  // namespace engine
