/*
 * Converts queued pointer events into calls on UI receivers and passes typed text to the focused
 * field. BeforeUpdate gives each pointer a slot, then runs Handle for movement and Press or
 * Release for buttons, in event order; these find targets with HitAt and FirstReceiver and deliver
 * through Send. Slots remember objects by id, so one destroyed or hidden between events resolves
 * to null. Handlers can change the layout, so stale_ is set after calling them and the next HitAt
 * refreshes first.
 */
#include "engine/ui/EventSystem.h"

#include <array>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

template <class H>
bool HasReceiver(const GameObject& object) {
    for (const auto& c : object.Components())
        if (dynamic_cast<const H*>(c.get()) && c->IsActiveAndEnabled()) return true;
    return false;
}

// Climbs from the object to its ancestors, so a hit on a button's label reaches the button.
template <class H>
GameObject* FirstReceiver(GameObject* from) {
    for (GameObject* o = from; o;) {
        if (HasReceiver<H>(*o)) return o;
        const Transform* parent = o->transform()->Parent();
        o = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

ObjectId IdOf(const GameObject* object) { return object ? object->Id() : ObjectId{}; }

// Calls `call` on every active receiver of type H on `target`. Receivers are
// collected first, so handlers may add or remove components.
template <class H, class Call>
void Send(Runtime& runtime, GameObject* target, Call&& call) {
    if (!target) return;
    // Receivers beyond the sixteenth on one object are not called.
    constexpr std::size_t kMaxReceivers = 16;
    std::array<ObjectId, kMaxReceivers> ids;
    std::size_t count = 0;
    for (const auto& c : target->Components())
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled() && count < kMaxReceivers) ids[count++] = c->Id();
    for (std::size_t i = 0; i < count; ++i) {
        auto* c = static_cast<Component*>(runtime.Objects().Resolve(ids[i]));
        // An earlier handler in this loop may have removed or disabled this one, so it is looked
        // up and tested again.
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c)) call(*h);
    }
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime)
    : runtime_(runtime), input_(runtime.Get<InputSystem>()), ui_(runtime.Get<UiSystem>()) {}

// Inactive objects count as gone, so an object hidden during a press gets no further events.
GameObject* EventSystem::Resolve(ObjectId id) const {
    auto* o = static_cast<GameObject*>(runtime_.Objects().Resolve(id));
    return o && o->ActiveInHierarchy() ? o : nullptr;
}

EventSystem::Pointer* EventSystem::Find(int id) {
    for (Pointer& p : pointers_)
        if (p.used && p.data.pointerId == id) return &p;
    return nullptr;
}

const EventSystem::Pointer* EventSystem::Find(int id) const {
    for (const Pointer& p : pointers_)
        if (p.used && p.data.pointerId == id) return &p;
    return nullptr;
}

// Returns the pointer's existing slot, or resets a free one. A new slot starts with its handled
// position at the current one, so its first event yields no jump in delta. Null means every slot
// is taken.
EventSystem::Pointer* EventSystem::Acquire(int id, Vec2 position) {
    if (Pointer* p = Find(id)) return p;
    for (Pointer& p : pointers_)
        if (!p.used) {
            p = Pointer{};
            p.used = true;
            p.handled = position;
            p.data.pointerId = id;
            p.data.position = position;
            return &p;
        }
    return nullptr;  // more fingers than we track
}

GameObject* EventSystem::HitAt(Vec2 position) {
    // Refreshing only when needed lets several hit tests in a row share one layout pass.
    if (stale_) {
        ui_.Refresh(false);
        stale_ = false;
    }
    const Graphic* g = ui_.Raycast(position);
    return g ? g->gameObject() : nullptr;
}

void EventSystem::BeforeUpdate(const Time& time) {
    const std::int64_t frame = time.FrameCount();
    for (Pointer& p : pointers_) {
        // Receivers may keep the record: it reads as still until the slot is reused.
        p.data.delta = Vec2(0.0f);
        p.data.scrollDelta = Vec2(0.0f);
        // A touch released in frame 120 keeps its slot through that frame, so queries still
        // answer, and loses it in frame 121.
        if (p.used && p.releasedFrame >= 0 && p.releasedFrame < frame) p.used = false;
    }
    const auto events = input_.PointerEvents();
    const float wheel = input_.MouseScrollDelta();
    if (!events.empty() || wheel != 0.0f) {
        stale_ = true;  // objects may have moved or gone since the last pass
        for (const PointerEvent& e : events) {
            const bool mouse = e.id == InputSystem::kMousePointer;
            // The mouse hovers without being pressed, so any event may claim its slot. A touch
            // gets one only on Down; its later events are dropped if it has none.
            Pointer* p = e.kind == PointerEvent::Kind::Down || mouse ? Acquire(e.id, e.position) : Find(e.id);
            if (!p) continue;
            p->data.position = e.position;
            p->moved = p->moved || e.position != p->handled;
            // Moves only record the position here. Going from 10 to 14 to 20 is then handled once,
            // as a delta of 10.
            if (e.kind == PointerEvent::Kind::Move) continue;
            Handle(*p);  // the movement up to a press or release comes first
            // A second Down while pressed, or an Up without a press, is ignored.
            if (e.kind == PointerEvent::Kind::Down && !p->pressed) Press(*p);
            if (e.kind == PointerEvent::Kind::Up && p->pressed) Release(*p);
        }
        // Delivers movement left over after the last press or release; pointers that did not move
        // return at once.
        for (Pointer& p : pointers_)
            if (p.used) Handle(p);
        if (wheel != 0.0f) Scroll(wheel);
    }
    DeliverTyping();
}

void EventSystem::Handle(Pointer& p) {
    if (!p.moved) return;
    p.moved = false;
    // Added up, as Handle can run more than once a frame: 5 pixels before a press and 7 after it
    // give a delta of 12.
    p.data.delta += p.data.position - p.handled;
    p.handled = p.data.position;
    GameObject* hit = HitAt(p.data.position);
    p.hit = IdOf(hit);
    // A touch hovers only while it is down; the mouse hovers at any time.
    if (p.pressed || p.data.pointerId == InputSystem::kMousePointer) Hover(p, hit);
    if (!p.pressed) return;
    GameObject* drag = Resolve(p.drag);
    if (!drag) return;
    if (!p.dragging) {
        // Measured from the press point, not from the last move. With the default of 10, an offset
        // of (6, 8) has length 10 and starts the drag, while (6, 7), about 9.2, waits.
        if (p.useThreshold && glm::length(p.data.position - p.data.pressPosition) < dragThreshold_) return;
        p.dragging = p.data.dragging = true;
        Send<BeginDragHandler>(runtime_, drag, [&p](BeginDragHandler& h) { h.OnBeginDrag(p.data); });
        if (p.press != p.drag) {
            Send<PointerUpHandler>(runtime_, Resolve(p.press), [&p](PointerUpHandler& h) { h.OnPointerUp(p.data); });
            p.eligibleForClick = false;
            // Forgetting the pressed object keeps Release from sending it a second up.
            p.press = {};
        }
        stale_ = true;
    }
    // Looked up again because the begin handler may have hidden the object. The move that starts a
    // drag is also its first OnDrag.
    Send<DragHandler>(runtime_, Resolve(p.drag), [&p](DragHandler& h) { h.OnDrag(p.data); });
    stale_ = true;
}

void EventSystem::Hover(Pointer& p, GameObject* target) {
    GameObject* enter = FirstReceiver<PointerEnterHandler>(target);
    // Compares receivers, not hit objects, so moving between two children of one receiver sends
    // neither exit nor enter.
    if (IdOf(enter) == p.hover) return;
    Send<PointerExitHandler>(runtime_, Resolve(p.hover), [&p](PointerExitHandler& h) { h.OnPointerExit(p.data); });
    p.hover = IdOf(enter);
    Send<PointerEnterHandler>(runtime_, enter, [&p](PointerEnterHandler& h) { h.OnPointerEnter(p.data); });
    stale_ = true;
}

void EventSystem::Press(Pointer& p) {
    p.data.pressPosition = p.data.position;
    GameObject* hit = HitAt(p.data.position);
    p.hit = IdOf(hit);
    Hover(p, hit);
    GameObject* down = FirstReceiver<PointerDownHandler>(hit);
    // A down receiver anywhere up the chain is preferred over a nearer click receiver.
    GameObject* press = down ? down : FirstReceiver<PointerClickHandler>(hit);
    // Pressing anything but the focused field ends its edit. This comes before the down handlers,
    // so a field pressed next can take the focus there.
    if (const InputField* field = Focused(); field && field->gameObject() != press) Focus(nullptr);
    GameObject* drag = FirstReceiver<DragHandler>(hit);
    p.pressed = true;
    // The same touch id may go down again in the frame it was lifted; without this the slot would
    // be freed while held.
    p.releasedFrame = -1;
    p.eligibleForClick = true;
    p.dragging = p.data.dragging = false;
    p.press = IdOf(press);
    p.pressedFrame = runtime_.GetTime().FrameCount();
    p.pressedControl = press != nullptr;
    p.drag = IdOf(drag);
    p.useThreshold = true;
    // The first enabled drag receiver on the object decides for all of them whether the threshold
    // applies.
    if (drag)
        for (const auto& c : drag->Components())
            if (const auto* h = dynamic_cast<const DragHandler*>(c.get()); h && c->IsActiveAndEnabled()) {
                p.useThreshold = h->UsesDragThreshold();
                break;
            }
    // Sent after the slot is filled in, so a handler that queries this pointer sees the new press.
    Send<PointerDownHandler>(runtime_, down, [&p](PointerDownHandler& h) { h.OnPointerDown(p.data); });
    stale_ = true;
}

void EventSystem::Release(Pointer& p) {
    GameObject* hit = HitAt(p.data.position);
    p.hit = IdOf(hit);
    GameObject* press = Resolve(p.press);
    Send<PointerUpHandler>(runtime_, press, [&p](PointerUpHandler& h) { h.OnPointerUp(p.data); });
    // The press is resolved again because the up handler may have hidden it. An object with only a
    // down receiver gets no click, and neither does a click receiver above it.
    if (press && p.eligibleForClick && FirstReceiver<PointerClickHandler>(hit) == Resolve(p.press))
        Send<PointerClickHandler>(runtime_, Resolve(p.press),
                                  [&p](PointerClickHandler& h) { h.OnPointerClick(p.data); });
    if (p.dragging) Send<EndDragHandler>(runtime_, Resolve(p.drag), [&p](EndDragHandler& h) { h.OnEndDrag(p.data); });
    p.pressed = p.dragging = p.data.dragging = p.eligibleForClick = false;
    p.press = p.drag = {};
    // A lifted finger no longer hovers, so it gets its exit now, and its slot is marked for
    // freeing. The mouse keeps both.
    if (p.data.pointerId != InputSystem::kMousePointer) {
        Hover(p, nullptr);
        p.releasedFrame = runtime_.GetTime().FrameCount();
    }
    stale_ = true;
}

void EventSystem::Scroll(float steps) {
    // The wheel may turn before any mouse event has arrived, so the slot is claimed here if
    // needed.
    Pointer* mouse = Acquire(InputSystem::kMousePointer, input_.MousePosition());
    if (!mouse) return;
    mouse->data.scrollDelta = Vec2(0.0f, steps);
    GameObject* target = FirstReceiver<ScrollHandler>(HitAt(mouse->data.position));
    Send<ScrollHandler>(runtime_, target, [mouse](ScrollHandler& h) { h.OnScroll(mouse->data); });
    stale_ = true;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    const Pointer* p = Find(pointerId);
    return p && Resolve(p->hit) != nullptr;
}

bool EventSystem::IsPointerOverControl(int pointerId) const {
    const Pointer* p = Find(pointerId);
    if (!p) return false;
    // Checked before the hit, which may already have been hidden by its own handler.
    if (p->pressedControl && p->pressedFrame == runtime_.GetTime().FrameCount()) return true;
    GameObject* hit = Resolve(p->hit);
    return hit && (FirstReceiver<PointerDownHandler>(hit) || FirstReceiver<PointerClickHandler>(hit));
}

InputField* EventSystem::Focused() const {
    auto* c = static_cast<Component*>(runtime_.Objects().Resolve(focused_));
    return c ? dynamic_cast<InputField*>(c) : nullptr;
}

void EventSystem::Focus(InputField* field) {
    InputField* old = Focused();
    if (old == field) return;
    // Updated before EndEdit, so code run by the old field's end of edit already finds the new
    // focus and cannot end the same edit twice.
    focused_ = field ? field->Id() : ObjectId{};
    input_.WantsTextInput(field != nullptr);
    if (old) old->EndEdit();
}

void EventSystem::DeliverTyping() {
    InputField* field = Focused();
    if (!field) {
        if (!focused_.IsNull()) Focus(nullptr);
        return;
    }
    // A field disabled while being edited loses the focus before this frame's text could reach it.
    if (!field->IsInteractable()) {
        Focus(nullptr);
        return;
    }
    field->Type(input_.TypedText(), input_.GetKeyDown(KeyCode::Return));
}

}  // namespace engine
