#pragma once
// A text drawn in the element's rectangle. The renderer sets it in its fonts
// (regular or bold); sizes are canvas units, scaled with the canvas. The run
// is axis-aligned: rotation of the element does not turn the text.
#include <string>

#include "engine/content/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Text final : public Graphic {
public:
    void Reflect(Reflector& r) override;

    // The shown string, UTF-8; '\n' breaks lines.
    [[nodiscard]] const std::string& Value() const { return text_; }
    void Value(std::string text) { text_ = std::move(text); }
    // The same as a named handler, so data files can bind a control to it.
    void SetText(std::string text) { Value(std::move(text)); }
    [[nodiscard]] float FontSize() const { return fontSize_; }
    void FontSize(float size) { fontSize_ = size; }
    [[nodiscard]] bool Bold() const { return bold_; }
    void Bold(bool bold) { bold_ = bold; }
    [[nodiscard]] UiTextAlign Alignment() const { return alignment_; }
    void Alignment(UiTextAlign align) { alignment_ = align; }
    // Wraps at the rectangle's width; otherwise lines overflow it.
    [[nodiscard]] bool Wrap() const { return wrap_; }
    void Wrap(bool wrap) { wrap_ = wrap; }

    void Emit(UiBatch& batch, const UiElementFrame& frame) const override;

private:
    std::string text_;
    float fontSize_ = 14.0f;
    bool bold_ = false;
    UiTextAlign alignment_ = UiTextAlign::UpperLeft;
    bool wrap_ = true;
};

// Sets a label a scene may leave unset; null does nothing.
inline void SetText(Text* text, std::string value) {
    if (text) text->Value(std::move(value));
}
inline void SetText(const Ref<Text>& text, std::string value) { SetText(text.Get(), std::move(value)); }

}  // namespace engine

template <>
struct engine::EnumNames<engine::UiTextAlign> {
    static constexpr EnumName<UiTextAlign> names[] = {
        {"UpperLeft", UiTextAlign::UpperLeft},       {"UpperCenter", UiTextAlign::UpperCenter},
        {"UpperRight", UiTextAlign::UpperRight},     {"MiddleLeft", UiTextAlign::MiddleLeft},
        {"MiddleCenter", UiTextAlign::MiddleCenter}, {"MiddleRight", UiTextAlign::MiddleRight},
        {"LowerLeft", UiTextAlign::LowerLeft},       {"LowerCenter", UiTextAlign::LowerCenter},
        {"LowerRight", UiTextAlign::LowerRight}};
};
