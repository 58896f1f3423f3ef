// Sliders, drop-downs, text fields and scroll bars driven through the pointer.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

// Keeps what the widgets report.
class Recorder : public engine::Component {
public:
    void Float(float v) { floats.push_back(v); }
    void Int(int v) { ints.push_back(v); }
    void Changed(const std::string& s) { texts.push_back(s); }
    void Ended(const std::string& s) { ended.push_back(s); }
    std::vector<float> floats;
    std::vector<int> ints;
    std::vector<std::string> texts, ended;
};

// The UiTest base is complete before these members are built, so rt can already create objects.
// The recorder sits on an object of its own, outside the canvas.
class WidgetTest : public UiTest {
public:
    WidgetTest() : canvas(MakeCanvas()), recorder(rt.CreateObject("Recorder")->AddComponent<Recorder>()) {}
    engine::Canvas* canvas;
    Recorder* recorder;
};

// The pointer's x along the 400-wide track, as a fraction, is scaled to the range 0 to 10 and
// rounded, so one whole step is 40 pixels.
TEST_F(WidgetTest, SliderFollowsThePointerAndReportsChanges) {
    engine::RectTransform* track = MakeRect(canvas, "Slider", {400.0f, 40.0f});  // window x 760 ... 1160
    track->gameObject()->AddComponent<engine::Image>();
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    // Zero size is enough here, as the slider stretches the fill by moving its anchors.
    engine::RectTransform* fill = MakeRect(track, "Fill", Vec2(0.0f));
    engine::RectTransform* handle = MakeRect(track, "Handle", {20.0f, 0.0f});
    handle->gameObject()->AddComponent<engine::Image>();
    slider->FillRect(fill);
    slider->HandleRect(handle);
    slider->MinValue(0.0f);
    slider->MaxValue(10.0f);
    slider->WholeNumbers(true);
    slider->OnValueChanged().AddListener(recorder, &Recorder::Float);
    Frames(1);

    // 310 / 400 = 0.775 of the track, which is 7.75 in the range and rounds to 8.
    input.PointerDown(0, {760.0f + 310.0f, 540.0f});  // beside the handle: jumps there
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 8.0f);      // 7.75, as a whole number
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.8f);  // the fill reaches the value
    EXPECT_FLOAT_EQ(handle->AnchorMin().x, 0.8f);

    // 90 / 400 = 0.225, so 2.25 rounds to 2. The y of 600 lies below the track, yet the drag
    // continues because the press began on it.
    input.PointerMove(0, {760.0f + 90.0f, 600.0f});  // straight away, no threshold, height ignored
    Frames(1);
    input.PointerUp(0, {760.0f + 90.0f, 600.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 2.0f);
    // One report per change of value: the release at the same place adds none.
    EXPECT_EQ(recorder->floats, (std::vector<float>{8.0f, 2.0f}));

    // Grabbing the handle off-centre does not make it jump.
    const Vec2 grip = Centre(*handle) + Vec2(8.0f, 0.0f);
    // The handle is 20 wide, so a point 8 to the right of its centre still lies on it.
    input.PointerDown(0, grip);
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 2.0f);
    input.PointerUp(0, grip);
    Frames(1);

    // The value is clamped to the maximum of 10, and the recorder still holds its two earlier
    // reports.
    slider->SetValueWithoutNotify(50.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    EXPECT_EQ(recorder->floats.size(), 2u);
}

// The drop-down is wired from a template panel, one row and its text; opening it yields a separate
// list with a row per option, which the test then finds by name under the box.
TEST_F(WidgetTest, DropdownListPicksAnOptionAndRaisesOnValueChanged) {
    engine::RectTransform* box = MakeRect(canvas, "Flags", {300.0f, 60.0f}, {0.0f, 300.0f});
    box->gameObject()->AddComponent<engine::Image>();
    auto* dropdown = box->gameObject()->AddComponent<engine::Dropdown>();
    auto* caption = MakeRect(box, "Label", {300.0f, 60.0f})->gameObject()->AddComponent<engine::Text>();
    // The caption covers the whole box, so it is taken out of hit testing and the press lands on
    // the box.
    caption->RaycastTarget(false);
    // Template: a panel hanging below the box with one 60-unit row.
    engine::RectTransform* tpl =
        MakeRect(box, "Template", {300.0f, 400.0f}, Vec2(0.0f), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f});
    tpl->gameObject()->AddComponent<engine::Image>();
    engine::RectTransform* row =
        MakeRect(tpl, "Item", {300.0f, 60.0f}, Vec2(0.0f), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f});
    row->gameObject()->AddComponent<engine::Image>();
    auto* rowText = MakeRect(row, "Text", {300.0f, 60.0f})->gameObject()->AddComponent<engine::Text>();
    // The template itself stays hidden; what the player sees is the "Dropdown List" object looked
    // up below.
    tpl->gameObject()->SetActive(false);

    dropdown->Template(tpl);
    dropdown->CaptionText(caption);
    dropdown->Item(row);
    dropdown->ItemText(rowText);
    dropdown->AddOptions(std::vector<std::string>{"Red", "Green", "Blue"});
    dropdown->OnValueChanged().AddListener(recorder, &Recorder::Int);
    Frames(1);
    // Option 0 is shown before anything has been picked.
    EXPECT_EQ(caption->Value(), "Red");

    Tap(Centre(*box));
    ASSERT_TRUE(dropdown->IsExpanded());
    engine::Transform* list = box->transform()->Find("Dropdown List");
    ASSERT_NE(list, nullptr);
    std::vector<engine::RectTransform*> rows;
    for (int i = 0; i < list->ChildCount(); ++i)
        rows.push_back(list->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]->gameObject()->GetComponentInChildren<engine::Text>()->Value(), "Blue");
    // Rows 0 and 2 are two 60-unit rows apart, and window y grows downwards, so the difference is
    // +120.
    EXPECT_NEAR(Centre(*rows[2]).y - Centre(*rows[0]).y, 120.0f, 0.01f);  // stacked downwards
    // The open list is the last canvas in the draw list, hence drawn over the others.
    EXPECT_EQ(ui.DrawList().canvases.back().sortOrder, engine::Dropdown::kListSortOrder);

    Tap(Centre(*rows[2]));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->Value(), "Blue");
    EXPECT_EQ(recorder->ints, std::vector<int>{2});

    // A click beside the open list closes it and changes nothing.
    Tap(Centre(*box));
    ASSERT_TRUE(dropdown->IsExpanded());
    // The box and its list span x 810 to 1110, so a press at x 20 misses both.
    Tap({20.0f, 20.0f});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(recorder->ints.size(), 1u);
    // The list object is looked for one frame after closing, once its removal has taken effect.
    Frames(1);
    EXPECT_EQ(box->transform()->Find("Dropdown List"), nullptr);
}

// Typed text and key presses are queued between frames and applied in order when a frame runs, so
// several calls before one Frames test the ordering.
TEST_F(WidgetTest, InputFieldTakesTypedTextWhileFocused) {
    engine::RectTransform* rect = MakeRect(canvas, "Name", {400.0f, 60.0f});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* field = rect->gameObject()->AddComponent<engine::InputField>();
    auto* shown = MakeRect(rect, "Text", {400.0f, 60.0f})->gameObject()->AddComponent<engine::Text>();
    field->TextComponent(shown);
    field->CharacterLimit(5);
    field->OnValueChanged().AddListener(recorder, &Recorder::Changed);
    field->OnEndEdit().AddListener(recorder, &Recorder::Ended);
    Frames(1);

    // Text that arrives without focus is dropped, not kept for later: the field does not show it
    // after the tap either.
    input.TextInput("ignored");  // not focused yet
    Frames(1);
    EXPECT_EQ(field->Text(), "");

    Tap(Centre(*rect));
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(input.WantsTextInput());
    input.TextInput("Zo");
    // One character in two UTF-8 bytes; the limit and Backspace must both count it as one.
    input.TextInput("\xC3\xAB");  // ë
    Frames(1);
    EXPECT_EQ(field->Text(), "Zo\xC3\xAB");
    EXPECT_EQ(shown->Value(), "Zo\xC3\xAB");
    // Three characters are in place, so only "ey" fits. The result is five characters but six
    // bytes.
    input.TextInput("eyXYZ");  // cut to five characters
    Frames(1);
    // The literal is split because a hex escape takes every hex digit that follows: written
    // together, the "e" would become part of \xAB.
    EXPECT_EQ(field->Text(),
              "Zo\xC3\xAB"
              "ey");
    input.Key(engine::KeyCode::Backspace, true);
    Frames(1);
    // The key has to go up before it can count as a new press; both events fall in the same frame.
    input.Key(engine::KeyCode::Backspace, false);
    input.Key(engine::KeyCode::Backspace, true);
    Frames(1);
    EXPECT_EQ(field->Text(), "Zo\xC3\xAB");

    // Presses quicker than the frames all count, in the order they came.
    input.Key(engine::KeyCode::Backspace, false);
    // Three presses empty the three characters of the field, then "Ab" goes in and the last press
    // removes the "b".
    for (int i = 0; i < 3; ++i) {
        input.Key(engine::KeyCode::Backspace, true);
        input.Key(engine::KeyCode::Backspace, false);
    }
    input.TextInput("Ab");
    input.Key(engine::KeyCode::Backspace, true);
    Frames(1);
    EXPECT_EQ(field->Text(), "A");
    input.Key(engine::KeyCode::Backspace, false);
    input.Key(engine::KeyCode::Backspace, true);
    input.TextInput("Zo\xC3\xAB");
    Frames(1);
    EXPECT_EQ(field->Text(), "Zo\xC3\xAB");

    // Return ends the edit, releases the request for text input and reports the final text once.
    input.Key(engine::KeyCode::Return, true);
    Frames(1);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(input.WantsTextInput());
    EXPECT_EQ(recorder->ended, std::vector<std::string>{"Zo\xC3\xAB"});
    // Changes are reported once per frame that altered the text, not once per key: two typed
    // frames, two single deletions and two mixed frames make six.
    EXPECT_EQ(recorder->texts.size(), 6u);

    // Pressing elsewhere ends an edit too.
    Tap(Centre(*rect));
    // The text was not changed in this second edit, but the end is still reported.
    Tap({10.0f, 10.0f});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(recorder->ended.size(), 2u);
}

// The content is 1600 wide in a 400-wide view, so it can travel 1200 units: x 0 is scroll value 0
// and x -1200 is value 1.
TEST_F(WidgetTest, ScrollbarAndScrollViewMoveTogether) {
    engine::RectTransform* view = MakeRect(canvas, "View", {400.0f, 400.0f});
    view->gameObject()->AddComponent<engine::Image>();
    engine::RectTransform* content =
        MakeRect(view, "Content", {1600.0f, 400.0f}, Vec2(0.0f), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->Content(content);
    scroll->Vertical(false);
    engine::RectTransform* track = MakeRect(canvas, "Bar", {400.0f, 20.0f}, {0.0f, -250.0f});
    auto* bar = track->gameObject()->AddComponent<engine::Scrollbar>();
    bar->HandleRect(MakeRect(track, "Handle", Vec2(0.0f)));
    scroll->HorizontalScrollbar(bar);
    bar->OnValueChanged().AddListener(recorder, &Recorder::Float);
    Frames(1);
    // The handle's size is the visible share, 400 / 1600.
    EXPECT_FLOAT_EQ(bar->Size(), 0.25f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);

    bar->Value(0.5f);  // as the store's arrows do
    // 0.5 of the 1200 units of travel, applied at once without a frame.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -600.0f);

    input.PointerDown(0, Centre(*view));
    Frames(1);
    // The full 300 counts: -600 - 300 = -900, and 900 / 1200 gives the bar 0.75.
    input.PointerMove(0, Centre(*view) + Vec2(-300.0f, 0.0f));
    Frames(1);
    input.PointerUp(0, Centre(*view) + Vec2(-300.0f, 0.0f));
    Frames(1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -900.0f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.75f);
    EXPECT_EQ(recorder->floats, std::vector<float>{0.5f});  // the scroll view updates it silently

    // Beyond the end the content stops.
    content->AnchoredPosition({-5000.0f, 0.0f});
    // Setting the position does not clamp it; the scroll view pulls -5000 back to -1200 when the
    // frame runs.
    Frames(1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -1200.0f);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
}

}  // namespace
}  // namespace ui_test
