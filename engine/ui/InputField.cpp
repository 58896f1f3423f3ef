/*
 * Edits a UTF-8 string one code point at a time and mirrors it in a text component and a
 * placeholder. Typed input runs through Type and Edit into Set, while changes from code enter Set
 * directly; Set stores the text, refreshes the display and raises the change event. Which field
 * has focus is kept by the event system, so a press requests it there and a submit or a disable
 * gives it up there.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s) n += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return n;
}

// Keeps the first `limit` code points.
void CutTo(std::string& s, std::size_t limit) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        // The limit is tested only at lead bytes, so a cut never splits a character: with limit 1,
        // the bytes C3 A9 61 are cut at index 2 and both bytes of the first character stay.
        if (n++ == limit) {
            s.resize(i);
            return;
        }
    }
}

// Drops trailing continuation bytes up to and including their lead byte; an empty string stays
// empty.
void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        const bool lead = !IsContinuation(static_cast<unsigned char>(s.back()));
        s.pop_back();
        if (lead) return;
    }
}

}  // namespace

void InputField::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("textComponent", textComponent_);
    r.Field("placeholder", placeholder_);
    r.Field("text", text_);
    r.Field("characterLimit", characterLimit_);
    r.Field("onValueChanged", onValueChanged_.Calls());
    r.Field("onEndEdit", onEndEdit_.Calls());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    // Checked first so that disabling this field does not take the focus from another one.
    if (IsFocused()) Runtime::Current().Get<EventSystem>().Focus(nullptr);
    Selectable::OnDisable();
}

bool InputField::IsFocused() const { return Runtime::Current().Get<EventSystem>().Focused() == this; }

void InputField::TextComponent(engine::Text* text) {
    textComponent_ = text;
    Show();
}

void InputField::Placeholder(Graphic* hint) {
    placeholder_ = hint;
    Show();
}

void InputField::Text(std::string text) { Set(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::CharacterLimit(int limit) {
    characterLimit_ = limit;
    // Set gets a copy of the text, so a lower limit cuts it and notifies, while a higher one
    // changes nothing.
    Set(text_, true);
}

void InputField::Set(std::string text, bool notify) {
    if (characterLimit_ > 0) CutTo(text, std::size_t(characterLimit_));
    if (text == text_) return;
    text_ = std::move(text);
    // The display is refreshed before listeners run, so they find it matching the new text.
    Show();
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::Show() {
    if (engine::Text* shown = textComponent_.Get()) shown->Value(text_);
    if (Graphic* hint = placeholder_.Get()) hint->Enabled(text_.empty());
}

void InputField::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) Runtime::Current().Get<EventSystem>().Focus(this);
}

void InputField::Type(std::string_view typed, bool submit) {
    // Text goes in before the submit ends the edit, so characters typed in the same frame still
    // count.
    if (!typed.empty()) Edit(typed);
    if (submit) Runtime::Current().Get<EventSystem>().Focus(nullptr);
}

void InputField::Edit(std::string_view typed) {
    std::string next = text_;
    // Edits a copy, so a whole batch raises at most one change event. The unsigned cast lets bytes
    // from 0x80 up pass the control character test where char is signed.
    for (const char c : typed) {
        if (c == '\b')
            PopCodePoint(next);
        else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            next.push_back(c);
    }
    // Applied after the whole batch, so a backspace can make room: with limit 3, "abc" followed by
    // '\b' and 'd' becomes "abd".
    if (characterLimit_ > 0 && CodePoints(next) > std::size_t(characterLimit_))
        CutTo(next, std::size_t(characterLimit_));
    Set(std::move(next), true);
}

void InputField::EndEdit() { onEndEdit_.Invoke(text_); }

}  // namespace engine
