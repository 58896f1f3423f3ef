#pragma once
// A single-line text field. Pressing it focuses it (the window layer then
// sends typed text); typed text is appended, each Backspace in it (held
// ones repeat) removes the last character, Return or pressing anything else ends the edit. OnValueChanged
// follows every change, OnEndEdit the end of an edit. The text component
// shows the text; the placeholder graphic shows while it is empty.
#include <string>
#include <string_view>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

class InputField final : public Selectable {
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] const std::string& Text() const { return text_; }
    // Cut to the character limit; raises OnValueChanged when it changes.
    void Text(std::string text);
    void SetTextWithoutNotify(std::string text);
    // In characters (code points); 0 means no limit.
    [[nodiscard]] int CharacterLimit() const { return characterLimit_; }
    void CharacterLimit(int limit);
    [[nodiscard]] bool IsFocused() const;
    void TextComponent(engine::Text* text);
    void Placeholder(Graphic* hint);
    [[nodiscard]] UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
    [[nodiscard]] UiEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }

    void OnPointerDown(const PointerEventData& data) override;

    // From the event system while focused: this frame's typing, in order,
    // backspaces as '\b'.
    void Type(std::string_view typed, bool submit);
    // From the event system when the field loses focus.
    void EndEdit();

private:
    void Set(std::string text, bool notify);
    void Edit(std::string_view typed);
    void Show();

    Ref<engine::Text> textComponent_;
    Ref<Graphic> placeholder_;
    std::string text_;
    int characterLimit_ = 0;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
