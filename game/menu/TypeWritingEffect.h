#pragma once
// Reveals the text of its element one character (code point) at a time,
// from the text the element holds when it starts.
#include <string>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"

namespace Vendrel {

class TypeWritingEffect : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Start() override;

    engine::Routine TypeWrite(std::string text);

    float speed = 0.1f;  // seconds per character
    float startDelay = 0.0f;
    engine::Ref<engine::Text> _text;
    std::string textData;
};

}  // namespace Vendrel
