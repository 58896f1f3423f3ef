/*
 * Turns device events into per-frame input state that game code can poll. Feed calls such as Key,
 * PointerDown and MouseWheel stamp what they record with NextFrame(), and queries compare those
 * stamps with Frame(), so input fed between two frames shows up in the frame that follows.
 * BeforeUpdate drops expired pointer events and touches, rebuilds the touch view and ramps the
 * keyboard axes. While blocked_ is set, keys, buttons and axes read as idle, but releases still
 * come through.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

// The constructor binds these first, so Horizontal gets index 0 and Vertical 1. The last flag
// flips the stick: LeftY is positive when pushed down, while W and the up arrow mean +1.
std::vector<AxisBinding> DefaultAxes() {
    AxisBinding horizontal{"Horizontal",
                           {KeyCode::A, KeyCode::LeftArrow},
                           {KeyCode::D, KeyCode::RightArrow},
                           engine::GamepadAxis::LeftX,
                           false};
    AxisBinding vertical{
        "Vertical", {KeyCode::S, KeyCode::DownArrow}, {KeyCode::W, KeyCode::UpArrow}, engine::GamepadAxis::LeftY, true};
    return {horizontal, vertical};
}

std::vector<ButtonBinding> DefaultButtons() {
    return {ButtonBinding{"Melee", {KeyCode::F, KeyCode::None}, engine::GamepadButton::West}};
}

// Rescales the range outside the dead zone to 0 ... 1, so the output grows from 0 at the edge
// instead of jumping. With a dead zone of 0.2, for example, -0.6 would give -(0.6 - 0.2) / 0.8 =
// -0.5.
float ApplyDeadZone(float v) {
    const float magnitude = std::fabs(v);
    if (magnitude < InputSystem::kStickDeadZone) return 0.0f;
    const float scaled =
        std::min(1.0f, (magnitude - InputSystem::kStickDeadZone) / (1.0f - InputSystem::kStickDeadZone));
    return std::copysign(scaled, v);
}

// The value furthest from zero.
float Strongest(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

InputSystem::InputSystem(Runtime& runtime) : runtime_(runtime) {
    for (AxisBinding& b : DefaultAxes()) Bind(std::move(b));
    for (ButtonBinding& b : DefaultButtons()) Bind(std::move(b));
    pointerEvents_.reserve(64);
    touches_.reserve(10);
    touchView_.reserve(10);
    typed_.reserve(64);
}

std::int64_t InputSystem::Frame() const { return runtime_.GetTime().FrameCount(); }

Vec2 InputSystem::WindowToUi(Vec2 windowPos) const {
    // Flips y to the bottom-left origin: at height 720, window y 20 becomes 700.
    return {windowPos.x, float(runtime_.GetScreen().height) - windowPos.y};
}

// --- frame ---------------------------------------------------------------

void InputSystem::BeforeUpdate(const Time& time) {
    const std::int64_t frame = Frame();
    std::erase_if(pointerEvents_, [frame](const PointerEvent& e) { return e.frame < frame; });

    // An ended touch stays through the frame of its end so that its Ended phase can be seen; a
    // negative value marks a finger still down.
    std::erase_if(touches_, [frame](const TouchState& t) { return t.ended >= 0 && t.ended < frame; });
    touchView_.clear();
    for (TouchState& t : touches_) {
        Touch view{t.id, t.position, Vec2(0.0f), TouchPhase::Stationary};
        if (t.moved == frame) {
            view.delta = t.pendingDelta;
            t.pendingDelta = Vec2(0.0f);
            view.phase = TouchPhase::Moved;
        }
        // Later checks win: a touch that began and moved in one frame shows as Began, yet keeps
        // its delta.
        if (t.began == frame) view.phase = TouchPhase::Began;
        if (t.ended == frame) view.phase = TouchPhase::Ended;
        touchView_.push_back(view);
    }

    // Keyboard axes ramp in real time, so menus under a zero time scale still move.
    const float step = kKeyAxisRate * time.UnscaledDeltaTime();
    // KeyAxis gives 0 while input is blocked, so the ramp then runs back to zero.
    for (AxisState& a : axes_) {
        const float target = KeyAxis(a.binding);
        if (target != 0.0f && a.smoothed * target < 0.0f) a.smoothed = 0.0f;  // reversing snaps through zero
        a.smoothed = MoveTowards(a.smoothed, target, step);
    }
}

// --- feed -----------------------------------------------------------------

void InputSystem::Press(Stamped& s, bool down, std::int64_t frame) {
    // Repeats of the same state are ignored, so a held key that keeps reporting down gets no new
    // downFrame. A press and release between two frames stamp both fields with the same frame, so
    // the tap reads as down and up though not as held.
    if (s.held == down) return;
    s.held = down;
    (down ? s.downFrame : s.upFrame) = frame;
}

void InputSystem::SetKey(KeyCode key, bool down) {
    if (key == KeyCode::None || key >= KeyCode::Count) return;
    Press(keys_[std::size_t(key)], down, NextFrame());
}

void InputSystem::Key(KeyCode key, bool down) {
    assert(key != KeyCode::Mouse0 && "the left button comes through PointerDown/PointerUp");
    if (key == KeyCode::Mouse0) return;
    SetKey(key, down);
    // In the typed stream too: several presses between two frames each delete one character.
    if (key == KeyCode::Backspace && down) TextInput("\b");
}

void InputSystem::PrimaryPress(bool down) {
    // Mouse0 stays held until the last pointer lifts: with two fingers down the count goes 2, 1,
    // 0, and only the 0 releases it.
    pressedPointers_ = std::max(0, pressedPointers_ + (down ? 1 : -1));
    SetKey(KeyCode::Mouse0, pressedPointers_ > 0);
}

// Skips ended touches, so an id reused before the old touch is dropped starts a fresh entry. The
// pointer goes stale when touches_ grows or is pruned.
InputSystem::TouchState* InputSystem::FindTouch(int id) {
    for (TouchState& t : touches_)
        if (t.id == id && t.ended < 0) return &t;
    return nullptr;
}

void InputSystem::AddPointerEvent(PointerEvent::Kind kind, int id, Vec2 uiPos) {
    lastPointer_ = uiPos;
    pointerEvents_.push_back({kind, id, uiPos, NextFrame()});
}

void InputSystem::PointerDown(int id, Vec2 windowPos) {
    const Vec2 pos = WindowToUi(windowPos);
    // A repeated down must stop here, or PrimaryPress would count the pointer twice and a single
    // up would leave Mouse0 held.
    if (id == kMousePointer) {
        if (mouseDown_) return;
        mouseDown_ = true;
    } else {
        if (FindTouch(id)) return;
        touches_.push_back({id, pos, Vec2(0.0f), NextFrame(), -1, -1});
    }
    PrimaryPress(true);
    AddPointerEvent(PointerEvent::Kind::Down, id, pos);
}

void InputSystem::PointerMove(int id, Vec2 windowPos) {
    const Vec2 pos = WindowToUi(windowPos);
    if (id != kMousePointer) {
        TouchState* t = FindTouch(id);
        if (!t) return;  // a finger that is not down does not exist
        // Adds up over the moves before the frame: x going 10, 14, 20 gives a delta of 10.
        t->pendingDelta += pos - t->position;
        t->position = pos;
        t->moved = NextFrame();
    }
    AddPointerEvent(PointerEvent::Kind::Move, id, pos);
}

void InputSystem::PointerUp(int id, Vec2 windowPos) {
    const Vec2 pos = WindowToUi(windowPos);
    // An up without a matching down is ignored, or it would lower the count held by another
    // pointer.
    if (id == kMousePointer) {
        if (!mouseDown_) return;
        mouseDown_ = false;
    } else {
        TouchState* t = FindTouch(id);
        if (!t) return;
        if (pos != t->position) {
            t->pendingDelta += pos - t->position;
            t->position = pos;
            t->moved = NextFrame();
        }
        t->ended = NextFrame();
    }
    PrimaryPress(false);
    AddPointerEvent(PointerEvent::Kind::Up, id, pos);
}

// The engine:: prefix is required, because the method of the same name hides the enum inside the
// class. The dead zone is not applied here but when StickAxis reads the value.
void InputSystem::GamepadAxis(engine::GamepadAxis axis, float value) {
    if (axis >= engine::GamepadAxis::Count) return;
    padAxes_[std::size_t(axis)] = Clamp(value, -1.0f, 1.0f);
}

void InputSystem::GamepadButton(engine::GamepadButton button, bool down) {
    if (button >= engine::GamepadButton::Count) return;
    Press(padButtons_[std::size_t(button)], down, NextFrame());
}

void InputSystem::TextInput(std::string_view utf8) {
    // The first text for a new frame discards the old; further calls for the same frame append.
    // MouseWheel adds up its steps in the same way.
    if (typedFrame_ != NextFrame()) {
        typed_.clear();
        typedFrame_ = NextFrame();
    }
    typed_.append(utf8);
}

void InputSystem::MouseWheel(float steps) {
    if (wheelFrame_ != NextFrame()) {
        wheel_ = 0.0f;
        wheelFrame_ = NextFrame();
    }
    wheel_ += steps;
}

// --- queries ------------------------------------------------------------------

AxisId InputSystem::AxisIdOf(std::string_view name) const {
    for (std::size_t i = 0; i < axes_.size(); ++i)
        if (axes_[i].binding.name == name) return {int(i)};
    return {};
}

ButtonId InputSystem::ButtonIdOf(std::string_view name) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].name == name) return {int(i)};
    return {};
}

float InputSystem::KeyAxis(const AxisBinding& b) const {
    const auto any = [this](const std::array<KeyCode, 2>& keys) {
        return std::any_of(keys.begin(), keys.end(), [this](KeyCode k) { return GetKey(k); });
    };
    // Opposite keys held together cancel to 0.
    return (any(b.positive) ? 1.0f : 0.0f) - (any(b.negative) ? 1.0f : 0.0f);
}

float InputSystem::StickAxis(const AxisBinding& b) const {
    if (!b.stick) return 0.0f;
    const float v = ApplyDeadZone(padAxes_[std::size_t(*b.stick)]);
    return b.invertStick ? -v : v;
}

float InputSystem::GetAxis(AxisId axis) const {
    assert(axis.Valid() && std::size_t(axis.index) < axes_.size() && "no such input axis");
    if (!axis.Valid() || std::size_t(axis.index) >= axes_.size()) return 0.0f;
    if (blocked_) return 0.0f;
    const AxisState& a = axes_[std::size_t(axis.index)];
    // The input furthest from zero wins, with no summing: keys at 0.4, stick at -0.7 and virtual
    // at 0 give -0.7.
    return Strongest(Strongest(a.smoothed, StickAxis(a.binding)), a.virtualValue);
}

float InputSystem::GetAxisRaw(AxisId axis) const {
    assert(axis.Valid() && std::size_t(axis.index) < axes_.size() && "no such input axis");
    if (!axis.Valid() || std::size_t(axis.index) >= axes_.size()) return 0.0f;
    if (blocked_) return 0.0f;
    const AxisState& a = axes_[std::size_t(axis.index)];
    return Strongest(Strongest(KeyAxis(a.binding), StickAxis(a.binding)), a.virtualValue);
}

bool InputSystem::GetKey(KeyCode key) const {
    return !blocked_ && key != KeyCode::None && key < KeyCode::Count && keys_[std::size_t(key)].held;
}

bool InputSystem::GetKeyDown(KeyCode key) const {
    return !blocked_ && key != KeyCode::None && key < KeyCode::Count && keys_[std::size_t(key)].downFrame == Frame();
}

bool InputSystem::GetKeyUp(KeyCode key) const {
    // Not gated by blocked_, so code that saw a press can still see its release.
    return key != KeyCode::None && key < KeyCode::Count && keys_[std::size_t(key)].upFrame == Frame();
}

bool InputSystem::GetButton(ButtonId button) const {
    assert(button.Valid() && std::size_t(button.index) < buttons_.size() && "no such input button");
    if (!button.Valid() || std::size_t(button.index) >= buttons_.size()) return false;
    const ButtonBinding& b = buttons_[std::size_t(button.index)];
    return !blocked_ && (std::any_of(b.keys.begin(), b.keys.end(), [this](KeyCode k) { return GetKey(k); }) ||
                         (b.pad && padButtons_[std::size_t(*b.pad)].held));
}

bool InputSystem::GetButtonDown(ButtonId button) const {
    assert(button.Valid() && std::size_t(button.index) < buttons_.size() && "no such input button");
    if (!button.Valid() || std::size_t(button.index) >= buttons_.size()) return false;
    const ButtonBinding& b = buttons_[std::size_t(button.index)];
    // Each bound control counts by itself: pressing a second key while the first is held reads as
    // down again.
    return !blocked_ && (std::any_of(b.keys.begin(), b.keys.end(), [this](KeyCode k) { return GetKeyDown(k); }) ||
                         (b.pad && padButtons_[std::size_t(*b.pad)].downFrame == Frame()));
}

bool InputSystem::GetButtonUp(ButtonId button) const {
    assert(button.Valid() && std::size_t(button.index) < buttons_.size() && "no such input button");
    if (!button.Valid() || std::size_t(button.index) >= buttons_.size()) return false;
    const ButtonBinding& b = buttons_[std::size_t(button.index)];
    const bool released = std::any_of(b.keys.begin(), b.keys.end(), [this](KeyCode k) { return GetKeyUp(k); }) ||
                          (b.pad && padButtons_[std::size_t(*b.pad)].upFrame == Frame());
    // Unless input is blocked, letting go of one bound key while another is held is not a release
    // of the button.
    return released && !GetButton(button);
}

float InputSystem::MouseScrollDelta() const { return wheelFrame_ == Frame() ? wheel_ : 0.0f; }

std::string_view InputSystem::TypedText() const {
    return typedFrame_ == Frame() ? std::string_view(typed_) : std::string_view();
}

std::span<const PointerEvent> InputSystem::PointerEvents() const {
    const std::int64_t frame = Frame();
    // Events are queued in frame order and BeforeUpdate has removed the older ones, so this
    // frame's events come first and those fed for the next frame follow. The span goes stale once
    // events are added or pruned.
    const auto end = std::find_if(pointerEvents_.begin(), pointerEvents_.end(),
                                  [frame](const PointerEvent& e) { return e.frame != frame; });
    return {pointerEvents_.data(), std::size_t(end - pointerEvents_.begin())};
}

// --- bindings -----------------------------------------------------------------

AxisId InputSystem::Bind(AxisBinding binding) {
    // A known name is rebound in place, so ids handed out earlier stay valid and the axis keeps
    // its smoothed and virtual values.
    AxisId id = AxisIdOf(binding.name);
    if (!id.Valid()) {
        id = {int(axes_.size())};
        axes_.emplace_back();
    }
    axes_[std::size_t(id.index)].binding = std::move(binding);
    return id;
}

ButtonId InputSystem::Bind(ButtonBinding binding) {
    ButtonId id = ButtonIdOf(binding.name);
    if (!id.Valid()) {
        id = {int(buttons_.size())};
        buttons_.emplace_back();
    }
    buttons_[std::size_t(id.index)] = std::move(binding);
    return id;
}

void InputSystem::SetVirtualAxis(AxisId axis, float value) {
    assert(axis.Valid() && std::size_t(axis.index) < axes_.size() && "no such input axis");
    if (!axis.Valid() || std::size_t(axis.index) >= axes_.size()) return;
    // Holds until the next call; BeforeUpdate does not reset it, so an on-screen stick must send 0
    // on release.
    axes_[std::size_t(axis.index)].virtualValue = Clamp(value, -1.0f, 1.0f);
}

}  // namespace engine
