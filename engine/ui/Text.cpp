/*
 * Exposes the text's fields and its SetText handler to data files, and passes the text with its
 * style to the batch when drawn.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("text", text_);
    r.Field("fontSize", fontSize_);
    r.Field("bold", bold_);
    r.Field("alignment", alignment_);
    r.Field("wrap", wrap_);
    r.Method("SetText", &Text::SetText);
}

void Text::Emit(UiBatch& batch, const UiElementFrame& frame) const {
    batch.Text(frame, text_, fontSize_, bold_, alignment_, wrap_, DrawColor());
}

}  // namespace engine
