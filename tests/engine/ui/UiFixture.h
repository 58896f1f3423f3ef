/*
 * Runs interface code inside a live runtime, with simulated input and frames stepped by hand. A
 * test derives from UiTest, makes a canvas, hangs elements under it, runs a frame, then aims a
 * press at an element's centre in window coordinates. Input reaches the widgets through the
 * runtime's input system as frames run, so checks follow a call to Frames. The fixture's
 * references all lead into the one runtime it owns.
 */
#pragma once
// A runtime with the UI types, a 1920x1080 window and helpers to build
// canvases and elements in code and to press them through the input feed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Api.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "support/TestRuntime.h"

namespace ui_test {

using engine::Vec2;

// Records the drag notifications it receives.
class DragProbe : public engine::Component,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::EndDragHandler {
public:
    // The comma joins two actions: the entry is logged and the start position kept. A later drag
    // overwrites that position, while the log and the deltas go on growing.
    void OnBeginDrag(const engine::PointerEventData& d) override { log.push_back("begin"), begin = d.position; }
    void OnDrag(const engine::PointerEventData& d) override {
        log.push_back("drag");
        deltas.push_back(d.delta);
    }
    void OnEndDrag(const engine::PointerEventData&) override { log.push_back("end"); }
    std::vector<std::string> log;
    std::vector<Vec2> deltas;
    Vec2 begin{0.0f};
};

class UiTest : public ::testing::Test {
public:
    // Member initialisers run before this body, so rt is already bound when the size is set.
    UiTest() { Window(1920, 1080); }

    void Window(int width, int height) {
        rt.GetScreen().width = width;
        rt.GetScreen().height = height;
    }
    void Frames(int n) { t.Frames(n); }

    // With the default reference equal to the window, both ratios are 1 (1920/1920 and 1080/1080),
    // so canvas units equal window pixels and tests can work out press positions directly.
    engine::Canvas* MakeCanvas(Vec2 reference = {1920.0f, 1080.0f}, float match = 0.0f) {
        engine::GameObject* go = rt.CreateObject("Canvas");
        go->AddComponent<engine::RectTransform>();
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->ReferenceResolution(reference);
        canvas->MatchWidthOrHeight(match);
        return canvas;
    }

    // An element with a fixed size, anchored (by default) at its parent's centre.
    engine::RectTransform* MakeRect(engine::Component* parent, const std::string& name, Vec2 size,
                                    Vec2 position = Vec2(0.0f), Vec2 anchorMin = Vec2(0.5f),
                                    Vec2 anchorMax = Vec2(0.5f), Vec2 pivot = Vec2(0.5f)) {
        engine::GameObject* go = rt.CreateObject(name, parent->transform());
        auto* r = go->AddComponent<engine::RectTransform>();
        r->AnchorMin(anchorMin);
        r->AnchorMax(anchorMax);
        r->Pivot(pivot);
        r->SizeDelta(size);
        r->AnchoredPosition(position);
        return r;
    }

    // A plain-colour image element.
    engine::Image* MakeImage(engine::Component* parent, const std::string& name, Vec2 size,
                             Vec2 position = Vec2(0.0f)) {
        return MakeRect(parent, name, size, position)->gameObject()->AddComponent<engine::Image>();
    }

    // For a 400x40 element in the middle of the window the rectangle starts at (760, 520), which
    // gives (960, 540).
    static Vec2 Centre(const engine::RectTransform& r) {
        const engine::UiRect s = r.ScreenRect();
        return {s.x + s.width * 0.5f, s.y + s.height * 0.5f};
    }
    // The component's object must carry a RectTransform, because the lookup is dereferenced
    // directly.
    static Vec2 Centre(const engine::Component& c) { return Centre(*c.GetComponent<engine::RectTransform>()); }

    // Press and release at a window position, a frame each.
    void Tap(Vec2 window, int pointer = 0) {
        input.PointerDown(pointer, window);
        Frames(1);
        input.PointerUp(pointer, window);
        Frames(1);
    }

    // Must stay the first member: the references below are initialised from it in declaration
    // order.
    testing_support::TestRuntime t{engine::RegisterUiTypes};
    engine::Runtime& rt = t.runtime;
    engine::InputSystem& input = rt.Get<engine::InputSystem>();
    engine::EventSystem& events = rt.Get<engine::EventSystem>();
    engine::UiSystem& ui = rt.Get<engine::UiSystem>();
};

}  // namespace ui_test
