// Pointer input turned into UI events on the element under each pointer.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace ui_test {
namespace {

using engine::Button;

// Counts the clicks of the buttons it listens to.
class Clicks : public engine::Component {
public:
    void First() { ++first; }
    void Second() { ++second; }
    int first = 0, second = 0;
};

// The counter sits on an object of its own, outside the canvas, so hiding or covering a button
// leaves it untouched.
class EventTest : public UiTest {
public:
    EventTest() : canvas(MakeCanvas()), counter(rt.CreateObject("Counter")->AddComponent<Clicks>()) {}

    // The image goes on the button's own object, and the tests then read it back as the button's
    // target graphic without setting it. Buttons made later are later siblings and lie on top.
    Button* MakeButton(const std::string& name, Vec2 size, Vec2 position, void (Clicks::*handler)()) {
        engine::Image* image = MakeImage(canvas, name, size, position);
        auto* button = image->gameObject()->AddComponent<Button>();
        button->OnClick().AddListener(counter, handler);
        return button;
    }

    engine::Canvas* canvas;
    Clicks* counter;
};

// A button lies under a second one; the second is not interactable.
struct BlockCase {
    // Decides whether the disabled button's graphic can be hit at all; being not interactable does
    // not by itself let a pointer through.
    bool topIsRaycastTarget;
    int underClicks;
};

class BlockingTest : public EventTest, public ::testing::WithParamInterface<BlockCase> {};

// Both buttons share a centre, so the tap at the top one's centre is also inside the one under it.
// The top handler must stay at zero in both cases, since that button is disabled.
TEST_P(BlockingTest, OnlyTheTopMostRaycastTargetTakesTheClick) {
    Button* under = MakeButton("Under", {300.0f, 300.0f}, Vec2(0.0f), &Clicks::First);
    Button* top = MakeButton("Top", {100.0f, 100.0f}, Vec2(0.0f), &Clicks::Second);
    top->Interactable(false);
    top->TargetGraphic()->RaycastTarget(GetParam().topIsRaycastTarget);
    Frames(1);

    Tap(Centre(*top));
    EXPECT_EQ(counter->first, GetParam().underClicks);
    EXPECT_EQ(counter->second, 0);
    (void)under;
}

INSTANTIATE_TEST_SUITE_P(TopButton, BlockingTest,
                         ::testing::Values(BlockCase{true, 0},     // it is hit, and swallows the click
                                           BlockCase{false, 1}));  // the pointer passes through it

TEST_F(EventTest, AClickNeedsPressAndReleaseOnTheSameElement) {
    Button* a = MakeButton("A", {100.0f, 100.0f}, {-300.0f, 0.0f}, &Clicks::First);
    Button* b = MakeButton("B", {100.0f, 100.0f}, {300.0f, 0.0f}, &Clicks::Second);
    Frames(1);

    input.PointerDown(0, Centre(*a));
    Frames(1);
    // The tint is the visible sign of the press, and it has to change within the frame that
    // handles it.
    EXPECT_EQ(a->TargetGraphic()->Tint(), a->Colors().pressed);
    // The move and the release arrive in the same frame. B gets the release without a press and A
    // the press without a release, so neither clicks, and A must still lose its pressed tint.
    input.PointerMove(0, Centre(*b));
    input.PointerUp(0, Centre(*b));
    Frames(1);
    EXPECT_EQ(counter->first + counter->second, 0);
    EXPECT_EQ(a->TargetGraphic()->Tint(), a->Colors().normal);

    // Down and up between two frames still click.
    input.PointerDown(0, Centre(*b));
    input.PointerUp(0, Centre(*b));
    Frames(1);
    EXPECT_EQ(counter->second, 1);

    // An inactive button receives nothing.
    b->gameObject()->SetActive(false);
    Tap(Centre(*b));
    EXPECT_EQ(counter->second, 1);
}

TEST_F(EventTest, HeldControlsGetUpWhereverThePointerIsReleased) {
    engine::Image* fire = MakeImage(canvas, "Fire", {100.0f, 100.0f});
    auto* trigger = fire->gameObject()->AddComponent<engine::PointerTrigger>();
    trigger->OnDown().AddListener(counter, &Clicks::First);
    trigger->OnUp().AddListener(counter, &Clicks::Second);
    Frames(1);

    // A pointer id other than 0, with no lower ids in use.
    input.PointerDown(3, Centre(*fire));
    // Holding for several frames must report the press once, not once a frame.
    Frames(5);
    EXPECT_EQ(counter->first, 1);
    EXPECT_EQ(counter->second, 0);
    // The fire image spans only 910 to 1010 by 490 to 590, so this release is far off it. The up
    // event still goes to the element that took the press.
    input.PointerMove(3, {10.0f, 10.0f});
    input.PointerUp(3, {10.0f, 10.0f});
    Frames(1);
    EXPECT_EQ(counter->second, 1);
}

TEST_F(EventTest, DragsReportScreenPixelDeltasAfterTheThreshold) {
    auto* probe = MakeImage(canvas, "LookArea", {800.0f, 800.0f})->gameObject()->AddComponent<DragProbe>();
    Frames(1);
    const Vec2 start(960.0f, 540.0f);

    input.PointerDown(0, start);
    Frames(1);
    input.PointerMove(0, start + Vec2(5.0f, 0.0f));  // under the 10-pixel threshold
    Frames(1);
    EXPECT_TRUE(probe->log.empty());

    // Two moves in one frame arrive as one, with the whole movement; up the
    // window is up in UI space.
    input.PointerMove(0, start + Vec2(20.0f, -10.0f));
    input.PointerMove(0, start + Vec2(35.0f, -20.0f));
    Frames(1);
    input.PointerMove(0, start + Vec2(35.0f, -20.0f));  // no movement: no drag event
    Frames(1);
    input.PointerUp(0, start + Vec2(35.0f, -20.0f));
    Frames(1);

    // Begin and the first drag come in the same frame, once the threshold is passed; the frame
    // without movement adds no entry.
    EXPECT_EQ(probe->log, (std::vector<std::string>{"begin", "drag", "end"}));
    ASSERT_EQ(probe->deltas.size(), 1u);
    // The delta counts from the last handled position, not from the press: x goes from 5 to 35,
    // giving 30, so the 5 pixels spent under the threshold are not reported. Window y goes from 0
    // to -20, which is +20 in UI space.
    EXPECT_EQ(probe->deltas[0], Vec2(30.0f, 20.0f));
}

TEST_F(EventTest, EachPointerKeepsItsOwnTarget) {
    // The look area covers window x 1060 to 1860 and the fire button 410 to 510, so each pointer
    // can hit only one of them.
    auto* look = MakeImage(canvas, "Look", {800.0f, 1080.0f}, {500.0f, 0.0f})->gameObject()->AddComponent<DragProbe>();
    engine::Image* fire = MakeImage(canvas, "Fire", {100.0f, 100.0f}, {-500.0f, 0.0f});
    auto* trigger = fire->gameObject()->AddComponent<engine::PointerTrigger>();
    trigger->OnDown().AddListener(counter, &Clicks::First);
    trigger->OnUp().AddListener(counter, &Clicks::Second);
    Frames(1);
    const Vec2 lookAt = Centre(*look);

    input.PointerDown(0, Centre(*fire));
    input.PointerDown(1, lookAt);
    Frames(1);
    // 40 pixels is well over the drag threshold, and only pointer 1 moves, so pointer 0 has no
    // reason to lose its press.
    input.PointerMove(1, lookAt + Vec2(-40.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(counter->first, 1);
    EXPECT_EQ(look->log, (std::vector<std::string>{"begin", "drag"}));
    EXPECT_TRUE(events.IsPointerOverUI(0));
    EXPECT_TRUE(events.IsPointerOverUI(1));

    input.PointerUp(1, lookAt);
    Frames(1);
    EXPECT_EQ(counter->second, 0);  // the fire button is still held
    EXPECT_EQ(look->log.back(), "end");
    input.PointerUp(0, Centre(*fire));
    Frames(1);
    EXPECT_EQ(counter->second, 1);
    // One more frame passes before asking, so nothing is claimed about the frame of the release
    // itself.
    Frames(1);
    EXPECT_FALSE(events.IsPointerOverUI(0));
}

TEST_F(EventTest, TouchesOutsideTheUiAreNotOverIt) {
    MakeImage(canvas, "Panel", {100.0f, 100.0f});
    Frames(1);
    // The canvas spans the whole window, but only the panel counts as UI here: it covers 910 to
    // 1010 by 490 to 590, so this touch misses it and the next one hits.
    input.PointerDown(0, {10.0f, 10.0f});
    Frames(1);
    EXPECT_FALSE(events.IsPointerOverUI(0));
    input.PointerDown(1, {960.0f, 540.0f});
    Frames(1);
    EXPECT_TRUE(events.IsPointerOverUI(1));
}

TEST_F(EventTest, DraggingAScrollViewCancelsTheClickOfTheButtonUnderIt) {
    engine::RectTransform* view = MakeRect(canvas, "View", {400.0f, 400.0f});
    view->gameObject()->AddComponent<engine::Image>();
    view->gameObject()->AddComponent<engine::RectMask>();
    // The content hangs from the view's top edge and is 1200 high in a 400-high view, which leaves
    // 800 units to scroll.
    engine::RectTransform* content =
        MakeRect(view, "Content", {400.0f, 1200.0f}, Vec2(0.0f), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->Content(content);
    scroll->Horizontal(false);
    // 400 above the content's middle is 600 - 400 = 200 below its top, the middle of the view.
    engine::Image* image = MakeImage(content, "Item", {300.0f, 100.0f}, {0.0f, 400.0f});  // mid view
    image->gameObject()->AddComponent<Button>()->OnClick().AddListener(counter, &Clicks::First);
    Frames(1);
    const Vec2 at = Centre(*image);

    input.PointerDown(0, at);
    Frames(1);
    input.PointerMove(0, at + Vec2(0.0f, -100.0f));  // 100 pixels up the window
    Frames(1);
    // The item has moved up 100 pixels with the content, so it is under the pointer again at
    // release. Press and release are on the same element, and only the drag in between rules out a
    // click.
    input.PointerUp(0, at + Vec2(0.0f, -100.0f));
    Frames(1);
    EXPECT_EQ(counter->first, 0);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 100.0f);
    // The position is 1 at the top and falls as the content moves up: 1 - 100 / 800 = 0.875.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.875f);

    // The centre is read afresh because the item now sits 100 pixels higher, at window y 440,
    // still inside the view.
    Tap(Centre(*image));  // without a drag the button clicks
    EXPECT_EQ(counter->first, 1);
}

}  // namespace
}  // namespace ui_test
