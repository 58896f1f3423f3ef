/*
 * Start keeps a copy of the element's text, and the TypeWrite routine blanks the element and
 * writes ever longer prefixes of that copy, pausing `speed` seconds after each.
 */
#include "game/menu/TypeWritingEffect.h"

#include "engine/routines/Waits.h"

namespace Vendrel {

void TypeWritingEffect::Reflect(engine::Reflector& r) {
    r.Field("speed", speed);
    r.Field("startDelay", startDelay);
}

void TypeWritingEffect::Start() {
    _text = GetComponent<engine::Text>();
    if (!_text) return;
    textData = _text->Value();
    StartRoutine(TypeWrite(textData));
}

engine::Routine TypeWritingEffect::TypeWrite(std::string text) {
    if (startDelay > 0.0f) co_await engine::WaitForSeconds(startDelay);
    if (!_text) co_return;
    _text->Value("");
    std::size_t shown = 0;
    while (shown < text.size()) {
        // One whole UTF-8 sequence at a time.
        std::size_t next = shown + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        // For "é!", three bytes long, `shown` goes 0, 2, 3, so the prefix never ends inside a
        // character.
        shown = next;
        _text->Value(text.substr(0, shown));
        co_await engine::WaitForSeconds(speed);
    }
}

}  // namespace Vendrel
