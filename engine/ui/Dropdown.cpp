/*
 * Keeps a chosen index into a list of options and opens a temporary pop-up to change it. Show
 * clones the template, finds the row parts in the clone by their child-index paths, makes one row
 * per option and adds a full-screen blocker. Rows and blocker carry a DropdownItem that reports
 * its index to Pick, which closes the pop-up and then sets the value. Set is where the value
 * changes with an optional event, while Hide drops both pop-up objects and also runs on disable.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Sibling indices from `root` down to `node`; false when node is not below root.
bool PathBelow(const Transform* root, const Transform* node, std::vector<int>& path) {
    path.clear();
    for (const Transform* t = node; t; t = t->Parent()) {
        if (t == root) {
            // The climb collects indices from the node upwards, so they are turned round: child 2
            // of the root's child 0 is gathered as 2, 0 and returned as 0, 2.
            std::reverse(path.begin(), path.end());
            return true;
        }
        path.push_back(t->SiblingIndex());
    }
    return false;
}

// Walks a path from PathBelow down another tree of the same shape, here a clone. An empty path
// gives the root itself, and a missing child gives null.
Transform* Follow(Transform* root, const std::vector<int>& path) {
    Transform* t = root;
    for (const int i : path) {
        if (!t || i >= t->ChildCount()) return nullptr;
        t = t->GetChild(i);
    }
    return t;
}

template <class T>
T* ComponentAt(Transform* root, const std::vector<int>& path) {
    Transform* t = Follow(root, path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void Dropdown::OptionData::Reflect(Reflector& r) {
    r.Field("text", text);
    r.Field("image", image);
}

void Dropdown::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("template", template_);
    r.Field("captionText", captionText_);
    r.Field("captionImage", captionImage_);
    r.Field("item", item_);
    r.Field("itemText", itemText_);
    r.Field("itemImage", itemImage_);
    r.Field("options", options_);
    r.Field("value", value_);
    r.Field("onValueChanged", onValueChanged_.Calls());
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    // Loaded data may hold an index outside the options, so it is brought into range here, without
    // raising the event.
    value_ = options_.empty() ? 0 : std::clamp(value_, 0, int(options_.size()) - 1);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // An open list and its blocker are separate objects that would otherwise stay on screen.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Set(int index, bool notify) {
    index = options_.empty() ? 0 : std::clamp(index, 0, int(options_.size()) - 1);
    // The comparison comes after clamping: with three options and value 2, asking for 7 becomes 2
    // and raises nothing.
    if (index == value_) return;
    value_ = index;
    // The caption is updated first, so listeners already see the new choice shown.
    RefreshShownValue();
    if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back({t, nullptr});
    // The first option added to an empty list becomes the shown one, since the value is already 0.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown =
        value_ >= 0 && std::size_t(value_) < options_.size() ? &options_[std::size_t(value_)] : nullptr;
    if (engine::Text* caption = captionText_.Get()) caption->Value(shown ? shown->text : std::string());
    if (Image* image = captionImage_.Get()) {
        image->Sprite(shown ? shown->image.Get() : nullptr);
        // An option without a sprite turns the caption image off, so no blank rectangle is drawn.
        image->Enabled(image->Sprite() != nullptr);
    }
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable()) return;
    Runtime& rt = Runtime::Current();
    RectTransform* tpl = template_.Get();
    RectTransform* item = item_.Get();
    std::vector<int> rowPath, textPath, imagePath;
    // The paths are taken on the template because its item references point there and not into the
    // clone made below.
    if (!tpl || !item || !PathBelow(tpl->transform(), item->transform(), rowPath)) {
        rt.Log().Warning("drop-down \"{}\": needs a template with an item row inside it", gameObject()->Name());
        return;
    }
    // These paths start at the row, so they fit each copy of it. A text or image that is unset or
    // outside the row is left unfilled.
    const bool hasText = itemText_ && PathBelow(item->transform(), itemText_->transform(), textPath);
    const bool hasImage = itemImage_ && PathBelow(item->transform(), itemImage_->transform(), imagePath);
    const float rowHeight = item->Size().y;

    GameObject* list = rt.Instantiate(*tpl->gameObject(), tpl->transform()->Parent());
    list->Name("Dropdown List");
    Canvas* canvas = list->GetComponent<Canvas>();
    if (!canvas) canvas = list->AddComponent<Canvas>();
    canvas->OverrideSorting(true);
    canvas->SortOrder(kListSortOrder);

    Transform* firstRow = Follow(list->transform(), rowPath);
    Transform* content = firstRow->Parent();
    const Vec2 start = RectTransform::Of(*firstRow->gameObject()).AnchoredPosition();
    std::vector<GameObject*> rows{firstRow->gameObject()};
    // All copies are made before any row is filled or given a DropdownItem, so each starts from
    // the plain template row.
    for (std::size_t i = 1; i < options_.size(); ++i) rows.push_back(rt.Instantiate(*firstRow->gameObject(), content));
    if (options_.empty()) firstRow->gameObject()->SetActive(false);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        Transform* row = rows[i]->transform();
        // Rows go down by subtracting from y: with a height of 30 they sit at 0, -30 and -60 from
        // the first.
        RectTransform::Of(*rows[i]).AnchoredPosition(start - Vec2(0.0f, float(i) * rowHeight));
        if (engine::Text* text = hasText ? ComponentAt<engine::Text>(row, textPath) : nullptr)
            text->Value(options_[i].text);
        if (Image* image = hasImage ? ComponentAt<Image>(row, imagePath) : nullptr) {
            image->Sprite(options_[i].image.Get());
            image->Enabled(options_[i].image.Get() != nullptr);
        }
        rows[i]->Name("Item " + std::to_string(i));  // so a script can name the option it picks
        rows[i]->AddComponent<DropdownItem>()->Bind(this, int(i));
    }
    // Five rows of height 30 make the parent 150 high, with its width kept. When the rows sit
    // directly in the list root, its size is left as the template has it.
    if (content != list->transform())
        if (auto* box = content->gameObject()->GetComponent<RectTransform>())
            box->SetSize({box->Size().x, float(options_.size()) * rowHeight});

    blocker_ = MakeBlocker();
    list_ = list;
    // Switched on last, once the rows are filled, placed and bound.
    list->SetActive(true);
}

GameObject* Dropdown::MakeBlocker() {
    // Under the outermost canvas, so it covers the whole screen.
    Transform* top = transform();
    // The climb doesn't stop at the first canvas, so the last one found, the outermost, wins.
    for (Transform* t = transform(); t; t = t->Parent())
        if (t->gameObject()->GetComponent<Canvas>()) top = t;
    GameObject* blocker = Runtime::Current().CreateObject("Blocker", top);
    RectTransform* rect = blocker->AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size stretch the blocker over its parent.
    rect->AnchorMin(Vec2(0.0f));
    rect->AnchorMax(Vec2(1.0f));
    rect->SizeDelta(Vec2(0.0f));
    // Invisible, but still a raycast target, so it catches the clicks outside the list.
    blocker->AddComponent<Image>()->Color({0.0f, 0.0f, 0.0f, 0.0f});
    auto* canvas = blocker->AddComponent<Canvas>();
    canvas->OverrideSorting(true);
    // One below the list, so rows are hit before the blocker.
    canvas->SortOrder(kListSortOrder - 1);
    blocker->AddComponent<DropdownItem>()->Bind(this, -1);
    return blocker;
}

// Does nothing when the list is closed. The references are cleared at once, so IsExpanded is false
// even before the objects are destroyed.
void Dropdown::Hide() {
    for (Ref<GameObject>* ref : {&list_, &blocker_}) {
        if (GameObject* o = ref->Get()) {
            o->SetActive(false);  // gone from the screen now, destroyed at the end of the frame
            Runtime::Current().Destroy(o);
        }
        *ref = nullptr;
    }
}

void Dropdown::Pick(int index) {
    // Closed before the value is set, so listeners find the list gone and may open it again.
    // Picking the current option just closes it.
    Hide();
    if (index >= 0) Value(index);
}

void DropdownItem::OnPointerClick(const PointerEventData&) {
    if (Dropdown* owner = owner_.Get()) owner->Pick(index_);
}

}  // namespace engine
