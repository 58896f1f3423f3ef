// The scenario commands that touch the UI and the input system: taps, holds
// and drags on elements named by path, the joystick, keys and text checks.
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

using Result = ScenarioRunner::Result;
constexpr int kScriptPointer = 7;  // a touch id of its own, apart from the mouse

// Key names in KeyCode order.
constexpr std::array<const char*, std::size_t(KeyCode::Count)> kKeyNames = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Space", "Return",
    "Escape", "Backspace", "Tab", "Delete", "Left", "Right", "Up", "Down", "LeftShift", "RightShift",
    "LeftControl", "RightControl", "LeftAlt", "RightAlt", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9",
    "F10", "F11", "F12", "Mouse0", "Mouse1", "Mouse2"};

// Like the runner's own number parsing but in float, so a value too large for a float, such as
// 1e39, is refused.
bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Centre of an element in window pixels; for an object of the scene, where
// the main camera shows it.
bool CentreOf(const std::string& path, Vec2& centre, Result& failure) {
    // On success only centre is written, on failure only failure, so callers can return failure as
    // it stands.
    GameObject* o = ScenarioRunner::FindByPath(path);
    if (!o) {
        failure = {false, fmt::format("no object at \"{}\"", path)};
        return false;
    }
    if (!o->ActiveInHierarchy()) {
        failure = {false, fmt::format("expected \"{}\" to be on screen, found it inactive", path)};
        return false;
    }
    // A RectTransform marks a UI element, whose place comes from its layout; an object without one
    // is projected through the camera.
    auto* rect = o->GetComponent<RectTransform>();
    if (!rect) {
        const Camera* camera = Camera::Main();
        const Vec3 p = camera ? camera->WorldToScreenPoint(o->transform()->Position()) : Vec3(0.0f);
        const Screen& screen = Runtime::Current().GetScreen();
        // A z of zero or less is not in front of the camera. The far edges are excluded: with a
        // width of 1280, x may be 0 but not 1280. The camera test comes first, as p is only a
        // filler without one.
        if (!camera || p.z <= 0.0f || p.x < 0.0f || p.y < 0.0f || p.x >= float(screen.width) ||
            p.y >= float(screen.height)) {
            failure = {false, fmt::format("expected \"{}\" in the main camera's view, found it outside", path)};
            return false;
        }
        centre = {p.x, p.y};
        return true;
    }
    // Without this, an element activated or moved by the line just before would be tapped at its
    // old place.
    Runtime::Current().Get<UiSystem>().Refresh(false);  // lay out what changed since the last frame
    const UiRect r = rect->ScreenRect();
    // A rectangle at (100, 40) of 200 by 60 gives (200, 70).
    centre = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    return true;
}

}  // namespace

// The commands are stored in the runner and capture its address, so a runner that is copied or
// moved would leave them pointing at the old one. Their frames go through Step, which keeps the
// frame driver running during a tap or a drag.
void ScenarioRunner::AddUiCommands() {
    auto input = [this]() -> InputSystem& { return runtime_.Get<InputSystem>(); };
    auto frame = [this] { Step(); };

    AddCommand("tap", [input, frame](const std::vector<std::string>& w) -> Result {
        if (w.size() != 1) return {false, "usage: tap PATH"};
        Vec2 c;
        Result failure;
        if (!CentreOf(w[0], c, failure)) return failure;
        // Press and release each get a frame of their own, so the game sees the pointer held
        // before it is let go. Both use the point found at the start, even if the element moves in
        // between.
        input().PointerDown(kScriptPointer, c);
        frame();
        input().PointerUp(kScriptPointer, c);
        frame();
        return {};
    });
    AddCommand("press", [this, input, frame](const std::vector<std::string>& w) -> Result {
        if (w.size() != 1) return {false, "usage: press PATH"};
        Vec2 c;
        Result failure;
        if (!CentreOf(w[0], c, failure)) return failure;
        // Kept because release takes no path and lifts the pointer where it went down.
        pressedAt_ = c;
        input().PointerDown(kScriptPointer, c);
        frame();
        return {};
    });
    AddCommand("release", [this, input, frame](const std::vector<std::string>& w) -> Result {
        if (!w.empty()) return {false, "usage: release"};
        input().PointerUp(kScriptPointer, pressedAt_);
        frame();
        return {};
    });
    // drag PATH DX DY [FRAMES]: pixels on screen, x right and y down.
    AddCommand("drag", [input, frame](const std::vector<std::string>& w) -> Result {
        // FRAMES is read as a float and cut to a whole number below, so 2.5 gives 2 moves. Values
        // under 1 are refused, which keeps the division by steps away from zero.
        float dx = 0, dy = 0, frames = 10;
        if ((w.size() != 3 && w.size() != 4) || !ParseFloat(w[1], dx) || !ParseFloat(w[2], dy) ||
            (w.size() == 4 && (!ParseFloat(w[3], frames) || frames < 1)))
            return {false, "usage: drag PATH DX DY [FRAMES]"};
        Vec2 c;
        Result failure;
        if (!CentreOf(w[0], c, failure)) return failure;
        input().PointerDown(kScriptPointer, c);
        frame();
        const int steps = int(frames);
        for (int i = 1; i <= steps; ++i) {
            // Each point is worked out from the start, so rounding does not pile up and the last
            // move lands on the full distance. A drag of 100 0 4 moves to 25, 50, 75 and 100, and
            // takes 6 frames with the press and the release.
            input().PointerMove(kScriptPointer, c + Vec2(dx, dy) * (float(i) / float(steps)));
            frame();
        }
        input().PointerUp(kScriptPointer, c + Vec2(dx, dy));
        frame();
        return {};
    });
    // joystick X Y: holds the on-screen stick at that deflection (0 0 lets go).
    AddCommand("joystick", [input](const std::vector<std::string>& w) -> Result {
        float x = 0, y = 0;
        if (w.size() != 2 || !ParseFloat(w[0], x) || !ParseFloat(w[1], y) || std::abs(x) > 1 || std::abs(y) > 1)
            return {false, "usage: joystick X Y (each -1 ... 1)"};
        InputSystem& in = input();
        // Sets both axes and plays no frame; the deflection is there for the frames that later
        // lines run.
        in.SetVirtualAxis(in.AxisIdOf("Horizontal"), x);
        in.SetVirtualAxis(in.AxisIdOf("Vertical"), y);
        return {};
    });
    // key NAME down|up|tap
    AddCommand("key", [input, frame](const std::vector<std::string>& w) -> Result {
        if (w.size() != 2 || (w[1] != "down" && w[1] != "up" && w[1] != "tap"))
            return {false, "usage: key NAME down|up|tap"};
        KeyCode key = KeyCode::None;
        // The index becomes the KeyCode, so the table has to keep the enum's order: "B" is at 2.
        // The loop starts at 1 because None stands for not found and is no key a script may name.
        for (std::size_t i = 1; i < kKeyNames.size(); ++i)
            if (w[0] == kKeyNames[i]) key = KeyCode(i);
        if (key == KeyCode::None) return {false, fmt::format("unknown key \"{}\"", w[0])};
        if (w[1] == "tap") {
            input().Key(key, true);
            frame();
            input().Key(key, false);
            frame();
        } else {
            // No frame runs here, so a script can put several keys down and have them all held in
            // the next frame.
            input().Key(key, w[1] == "down");
        }
        return {};
    });
    // Found by Expect through its two-word name, which also makes it usable with wait. The text
    // has to match exactly, and an inactive object is checked like any other.
    AddCommand("expect text", [](const std::vector<std::string>& w) -> Result {
        if (w.size() != 2) return {false, "usage: expect text PATH TEXT"};
        GameObject* o = FindByPath(w[0]);
        if (!o) return {false, fmt::format("expected \"{}\" to show \"{}\", found no such object", w[0], w[1])};
        auto* text = o->GetComponent<Text>();
        if (!text) return {false, fmt::format("expected a text at \"{}\", found an object without one", w[0])};
        if (text->Value() != w[1]) return {false, fmt::format("expected \"{}\" to show \"{}\", found \"{}\"", w[0], w[1], text->Value())};
        return {};
    });
}

}  // namespace engine
