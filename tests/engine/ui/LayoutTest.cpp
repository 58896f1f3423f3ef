// Rectangles laid out from anchors, pivots and the canvas scaler.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"

namespace ui_test {
namespace {

using engine::RectTransform;
using engine::UiRect;

// The tolerance of a hundredth of a pixel leaves room for rounding where the scale is a fraction
// such as 2/3.
void ExpectRect(const UiRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

// A panel stretched to the canvas with 50-unit margins, and a 200x100 button
// hung by its top right corner 20 units inside the panel's top right corner.
struct Case {
    int width, height;
    // 0 scales by the window's width, 1 by its height, relative to 1920x1080.
    float match;
    UiRect button;  // window pixels, origin top left
};

class AnchoredLayout : public UiTest, public ::testing::WithParamInterface<Case> {};

TEST_P(AnchoredLayout, FollowsTheWindowSizeThroughTheScaler) {
    const Case c = GetParam();
    Window(c.width, c.height);
    engine::Canvas* canvas = MakeCanvas({1920.0f, 1080.0f}, c.match);
    // With anchors on opposite corners the size is relative to the canvas: -100 takes 50 units off
    // each side.
    RectTransform* panel = MakeRect(canvas, "Panel", Vec2(-100.0f), Vec2(0.0f), Vec2(0.0f), Vec2(1.0f));
    RectTransform* button =
        MakeRect(panel, "Button", {200.0f, 100.0f}, {-20.0f, -20.0f}, Vec2(1.0f), Vec2(1.0f), Vec2(1.0f));
    Frames(1);

    // At scale 1 the button's right edge is 50 + 20 = 70 units from the window's right, so x is
    // 1920 - 70 - 200 = 1650 and y is 70.
    ExpectRect(button->ScreenRect(), c.button.x, c.button.y, c.button.width, c.button.height);
    // The anchored position stays in canvas units, whatever the scale.
    EXPECT_EQ(button->AnchoredPosition(), Vec2(-20.0f, -20.0f));
    const float scale = canvas->ScaleFactor();
    EXPECT_NEAR(panel->Size().x * scale, float(c.width) - 100.0f * scale, 0.01f);
}

// The last two cases share a window and differ only in the match, so they show that it picks the
// scale. By width, x is 1280 - 270 * 2/3 = 1100; the 270 is the 70-unit inset plus the button's
// width of 200.
INSTANTIATE_TEST_SUITE_P(Windows, AnchoredLayout,
                         ::testing::Values(Case{1920, 1080, 0.0f, {1650.0f, 70.0f, 200.0f, 100.0f}},
                                           Case{960, 540, 0.0f, {825.0f, 35.0f, 100.0f, 50.0f}},
                                           // a taller window matched on width: scale 2/3, the canvas is 1920x1536 units
                                           Case{1280, 1024, 0.0f, {1100.0f, 46.667f, 133.333f, 66.667f}},
                                           // the same window matched on height: scale 1024/1080
                                           Case{1280,
                                                1024,
                                                1.0f,
                                                {1280.0f - 270.0f * 1024.0f / 1080.0f, 70.0f * 1024.0f / 1080.0f,
                                                 200.0f * 1024.0f / 1080.0f, 100.0f * 1024.0f / 1080.0f}}));

TEST_F(UiTest, ResizingTheWindowKeepsAnchoredPositionsAndMovesTheTransform) {
    engine::Canvas* canvas = MakeCanvas();
    // Both anchors are the canvas's bottom left corner, so at scale 1 the anchored position and
    // the transform's position are the same numbers.
    RectTransform* corner = MakeRect(canvas, "Corner", {100.0f, 100.0f}, {60.0f, 60.0f}, Vec2(0.0f), Vec2(0.0f));
    Frames(1);
    EXPECT_EQ(corner->transform()->Position(), engine::Vec3(60.0f, 60.0f, 0.0f));  // UI space is window pixels

    Window(960, 540);
    Frames(1);
    EXPECT_EQ(corner->AnchoredPosition(), Vec2(60.0f, 60.0f));
    // The scale is now 0.5, so 60 units from the corner are 30 pixels.
    EXPECT_EQ(corner->transform()->Position(), engine::Vec3(30.0f, 30.0f, 0.0f));
}

TEST_F(UiTest, MovingTheTransformMovesTheElement) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* icon = MakeRect(canvas, "Icon", {100.0f, 100.0f});
    Frames(1);
    icon->transform()->Position({300.0f, 200.0f, 0.0f});  // a screen point, as an icon flying from a tap

    // Read before any frame runs: the anchored position follows the transform at once, measured
    // from the anchor at the canvas centre.
    EXPECT_EQ(icon->AnchoredPosition(), Vec2(300.0f - 960.0f, 200.0f - 540.0f));
    Frames(1);
    // Half the size is 50, so the left edge is 300 - 50 = 250. The top edge is at 200 + 50 = 250
    // in UI space, where y runs up, hence 1080 - 250 from the top of the window.
    ExpectRect(icon->ScreenRect(), 250.0f, 1080.0f - 250.0f, 100.0f, 100.0f);

    // The same for an element made in code and placed before it was ever laid out.
    engine::GameObject* card = rt.CreateObject("Card", canvas->transform());
    // Kept inactive until it has been placed, so its first layout has to take over the position
    // written to the transform instead of overwriting it. The size is never set, so the 100x100
    // expected below is the default.
    card->SetActive(false);
    auto* cardRect = card->AddComponent<RectTransform>();
    cardRect->AnchorMin(Vec2(0.0f));
    cardRect->AnchorMax(Vec2(0.0f));
    card->transform()->Position({300.0f, 200.0f, 0.0f});
    card->SetActive(true);
    Frames(1);
    ExpectRect(cardRect->ScreenRect(), 250.0f, 1080.0f - 250.0f, 100.0f, 100.0f);
}

TEST_F(UiTest, PivotRotationAndScaleComeFromTheTransform) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* bar = MakeRect(canvas, "Bar", {200.0f, 50.0f}, Vec2(0.0f), Vec2(0.5f), Vec2(0.5f), {0.0f, 0.5f});
    bar->transform()->LocalEulerAngles({0.0f, 0.0f, 90.0f});
    bar->transform()->LocalScale({2.0f, 1.0f, 1.0f});
    Frames(1);

    // Turned a quarter about its left middle (the pivot) at the centre: it now points up.
    const auto corners = bar->WorldCorners();
    // Corner 0 is the bottom left, at (0, -25) from the pivot. A quarter turn anticlockwise takes
    // it to (25, 0).
    EXPECT_NEAR(corners[0].x, 960.0f + 25.0f, 0.01f);
    EXPECT_NEAR(corners[0].y, 540.0f, 0.01f);
    EXPECT_NEAR(corners[2].x, 960.0f - 25.0f, 0.01f);
    // Corner 2 is the top right. Scale applies before rotation, so it starts at (400, 25) from the
    // pivot and turns to (-25, 400).
    EXPECT_NEAR(corners[2].y, 540.0f + 400.0f, 0.01f);
}

TEST_F(UiTest, LayoutGroupStacksChildrenAndFitsItsHeight) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* list =
        MakeRect(canvas, "List", {300.0f, 10.0f}, Vec2(0.0f), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f));
    auto* group = list->gameObject()->AddComponent<engine::LayoutGroup>();
    group->Direction(engine::LayoutGroup::Flow::Vertical);
    group->Spacing({0.0f, 10.0f});
    RectTransform* rows[3];
    // The rows start far from where they belong, so the expected places can only come from the
    // group.
    for (int i = 0; i < 3; ++i) rows[i] = MakeRect(list, "Row", {300.0f, 50.0f}, {500.0f, 500.0f});
    rows[1]->gameObject()->SetActive(false);
    Frames(1);

    // The list is centred at the top of the window, so its left edge is 960 - 150 = 810.
    ExpectRect(rows[0]->ScreenRect(), 810.0f, 0.0f, 300.0f, 50.0f);
    ExpectRect(rows[2]->ScreenRect(), 810.0f, 60.0f, 300.0f, 50.0f);  // the inactive row takes no room

    group->FitContent(true);
    Frames(1);
    // Two active rows and one gap: 50 + 10 + 50 = 110, in place of the 10 the list was given.
    EXPECT_FLOAT_EQ(list->Size().y, 110.0f);
}

TEST_F(UiTest, SiblingOrderIsDrawOrderAndInactiveObjectsDrawNothing) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* back = MakeImage(canvas, "Back", {100.0f, 100.0f});
    engine::Image* front = MakeImage(canvas, "Front", {50.0f, 50.0f});
    back->Color({1, 0, 0, 1});
    front->Color({0, 0, 1, 1});
    Frames(1);
    // The reference is held across the frames below and reads the new contents after each.
    const auto& draw = ui.DrawList().canvases.at(0);
    ASSERT_EQ(draw.quads.size(), 2u);
    // Draw order is the order of the items, each of which points at its quad by index, so the
    // colour is looked up through the item. The first item lies at the back.
    EXPECT_EQ(draw.quads[draw.items[0].index].color, (engine::Color{1, 0, 0, 1}));

    front->transform()->SetAsFirstSibling();
    Frames(1);
    EXPECT_EQ(draw.quads[draw.items[0].index].color, (engine::Color{0, 0, 1, 1}));

    back->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(draw.quads.size(), 1u);
}

TEST_F(UiTest, CanvasesDrawInSortOrder) {
    // The canvas meant for the top is made first, so creation order alone would give the wrong
    // result.
    engine::Canvas* top = MakeCanvas();
    engine::Canvas* bottom = MakeCanvas();
    top->SortOrder(5);
    bottom->SortOrder(-1);
    MakeImage(top, "Top", {10.0f, 10.0f})->Color({0, 1, 0, 1});
    MakeImage(bottom, "Bottom", {10.0f, 10.0f});
    Frames(1);
    const auto& canvases = ui.DrawList().canvases;
    ASSERT_EQ(canvases.size(), 2u);
    EXPECT_EQ(canvases[0].sortOrder, -1);
    EXPECT_EQ(canvases[1].sortOrder, 5);
    // The colour shows that the canvas was moved along with its contents, not just its number.
    EXPECT_EQ(canvases[1].quads.at(0).color, (engine::Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace ui_test
