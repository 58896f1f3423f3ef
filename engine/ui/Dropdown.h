#pragma once
// A choice among options (text and optional image). The caption shows the
// chosen option. Clicking opens a list built from the template: an inactive
// child holding one item row (with the item text and image inside it); the
// row is copied for every option and stacked downwards by its height, the
// row's parent grows to hold them, and the list draws above everything, with
// a transparent blocker behind it that closes it when clicked outside.
#include <string>
#include <vector>

#include "engine/content/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Dropdown final : public Selectable, public PointerClickHandler {
public:
    static constexpr int kListSortOrder = 30000;

    struct OptionData {
        std::string text;
        Ref<engine::Sprite> image;
        void Reflect(Reflector& r);
    };

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] int Value() const { return value_; }
    // Clamped to the options; raises OnValueChanged when it changes.
    void Value(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    [[nodiscard]] const std::vector<OptionData>& Options() const { return options_; }
    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Shows the chosen option in the caption (after editing the options).
    void RefreshShownValue();
    [[nodiscard]] UiEvent<int>& OnValueChanged() { return onValueChanged_; }

    // The parts, as data files set them.
    void Template(RectTransform* list) { template_ = list; }
    void CaptionText(engine::Text* text) { captionText_ = text; }
    void CaptionImage(Image* image) { captionImage_ = image; }
    void Item(RectTransform* row) { item_ = row; }
    void ItemText(engine::Text* text) { itemText_ = text; }
    void ItemImage(Image* image) { itemImage_ = image; }

    [[nodiscard]] bool IsExpanded() const { return bool(list_); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEventData& data) override;

private:
    friend class DropdownItem;
    void Set(int index, bool notify);
    // A row (index >= 0) or the blocker (-1) was clicked.
    void Pick(int index);
    [[nodiscard]] GameObject* MakeBlocker();

    Ref<RectTransform> template_;
    Ref<engine::Text> captionText_;
    Ref<Image> captionImage_;
    Ref<RectTransform> item_;
    Ref<engine::Text> itemText_;
    Ref<Image> itemImage_;
    std::vector<OptionData> options_;
    int value_ = 0;
    UiEvent<int> onValueChanged_;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

// Click receiver on the rows of an open list and on its blocker.
class DropdownItem final : public Component, public PointerDownHandler, public PointerClickHandler {
public:
    void Bind(Dropdown* owner, int index) {
        owner_ = owner;
        index_ = index;
    }
    // Takes the press, so the click is the row's and not the drop-down's.
    void OnPointerDown(const PointerEventData&) override {}
    void OnPointerClick(const PointerEventData& data) override;

private:
    Ref<Dropdown> owner_;
    int index_ = -1;
};

}  // namespace engine
