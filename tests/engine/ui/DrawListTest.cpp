// What the UI hands the renderer: quads with fills applied, text runs, clips.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/AllocationCounter.h"

namespace ui_test {
namespace {

using engine::Image;
using engine::UiQuad;

// Corners run clockwise from the top left, in window pixels with y down. A mismatch names the
// corner by its index and does not stop the check, so one failure shows the whole wrong quad.
void ExpectCorners(const UiQuad& q, Vec2 tl, Vec2 tr, Vec2 br, Vec2 bl) {
    const Vec2 want[4] = {tl, tr, br, bl};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(q.corners[i].x, want[i].x, 0.01f) << "corner " << i;
        EXPECT_NEAR(q.corners[i].y, want[i].y, 0.01f) << "corner " << i;
    }
}

class FillTest : public UiTest {
public:
    FillTest() {
        image = MakeImage(MakeCanvas(), "Bar", {200.0f, 100.0f});  // window x 860 ... 1060, y 490 ... 590
        // Filled is set here so that each test only has to choose a method, an origin and an
        // amount.
        image->Type(Image::ImageType::Filled);
    }
    // Runs a frame first, so that changes just made to the image reach the list. The reference is
    // to the live list, which a later frame changes, so tests copy what they want to keep.
    const engine::UiCanvasDraw& Draw() {
        Frames(1);
        return ui.DrawList().canvases.at(0);
    }
    Image* image;
};

TEST_F(FillTest, HorizontalFillShrinksTheQuadAndItsTextureCoordinates) {
    // Neither method nor origin is set, so this relies on the defaults: horizontal, from the left.
    // A quarter of 200 pixels is 50, which puts the right edge at 860 + 50 = 910.
    image->FillAmount(0.25f);
    const UiQuad q = Draw().quads.at(0);
    ExpectCorners(q, {860, 490}, {910, 490}, {910, 590}, {860, 590});
    // The right edge's u stops at 0.25 too, so the picture is cropped instead of squeezed.
    EXPECT_FLOAT_EQ(q.uvs[1].x, 0.25f);

    // The amount is still 0.25, so the 50-pixel strip now starts at 1060 - 50 = 1010.
    image->FillOrigin(1);  // from the right
    ExpectCorners(Draw().quads.at(0), {1010, 490}, {1060, 490}, {1060, 590}, {1010, 590});

    // An empty fill yields no quad, not one of zero width.
    image->FillAmount(0.0f);
    EXPECT_TRUE(Draw().quads.empty());
}

TEST_F(FillTest, VerticalFillGrowsFromTheBottom) {
    image->FillMethod(Image::ImageFill::Vertical);
    // 30 of the 100 pixels are filled, so the top edge comes down to 590 - 30 = 560.
    image->FillAmount(0.3f);
    const UiQuad q = Draw().quads.at(0);
    ExpectCorners(q, {860, 560}, {1060, 560}, {1060, 590}, {860, 590});
    EXPECT_NEAR(q.uvs[0].y, 0.7f, 1e-5f);  // v runs down from the top of the picture
}

TEST_F(FillTest, RadialFillSweepsQuadrantsClockwiseFromTheOrigin) {
    image->FillMethod(Image::ImageFill::Radial360);
    image->FillAmount(0.25f);  // from the bottom, clockwise: the lower left quarter
    auto draw = Draw();
    ASSERT_EQ(draw.quads.size(), 1u);
    // The bounds start inverted so that the first corner replaces both. Comparing bounds leaves
    // the order of a radial quad's corners open.
    Vec2 lo{1e9f}, hi{-1e9f};
    for (const Vec2& c : draw.quads[0].corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    EXPECT_EQ(lo, Vec2(860, 540));
    EXPECT_EQ(hi, Vec2(960, 590));

    image->FillAmount(0.125f);  // half a quadrant: the triangle centre, bottom middle, bottom left corner
    draw = Draw();
    ASSERT_EQ(draw.quads.size(), 1u);
    // Half a quadrant sweeps exactly to the rectangle's own corner at (860, 590).
    EXPECT_NEAR(draw.quads[0].corners[2].x, 860.0f, 0.01f);
    EXPECT_NEAR(draw.quads[0].corners[2].y, 590.0f, 0.01f);

    // 0.6 is 2.4 quadrants: two whole quads and a partial one, three in all.
    image->FillAmount(0.6f);
    EXPECT_EQ(Draw().quads.size(), 3u);
    image->FillAmount(1.0f);
    EXPECT_EQ(Draw().quads.size(), 4u);
}

TEST_F(UiTest, TextRunsScaleWithTheCanvas) {
    // Half the reference size gives a scale of 0.5: font size 40 becomes 20, and the 400-unit
    // label becomes 200 pixels wide, starting at 480 - 100 = 380.
    Window(960, 540);
    engine::Canvas* canvas = MakeCanvas();
    auto* label = MakeRect(canvas, "Label", {400.0f, 60.0f})->gameObject()->AddComponent<engine::Text>();
    label->Value("02 / 10");
    label->FontSize(40.0f);
    label->Bold(true);
    label->Alignment(engine::UiTextAlign::MiddleCenter);
    Frames(1);
    const auto& draw = ui.DrawList().canvases.at(0);
    ASSERT_EQ(draw.texts.size(), 1u);
    const engine::UiTextRun& run = draw.texts[0];
    EXPECT_EQ(run.text, "02 / 10");
    EXPECT_FLOAT_EQ(run.fontSize, 20.0f);
    EXPECT_TRUE(run.bold);
    EXPECT_FLOAT_EQ(run.rect.x, 380.0f);
    EXPECT_FLOAT_EQ(run.rect.width, 200.0f);
    EXPECT_EQ(draw.items.at(0).kind, engine::UiDrawItem::Kind::Text);
}

TEST_F(UiTest, MasksClipTheirDescendantsForDrawingAndHits) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* view = MakeRect(canvas, "Viewport", {200.0f, 200.0f});
    // The mask covers window x 860 to 1060 and y 440 to 640. The inside image is 300 high and
    // reaches from y 390 to 690, so it sticks out at both ends.
    view->gameObject()->AddComponent<engine::RectMask>();
    Image* inside = MakeImage(view, "Inside", {100.0f, 300.0f});
    Image* outside = MakeImage(view, "Outside", {50.0f, 50.0f}, {400.0f, 0.0f});
    Frames(1);
    const auto& draw = ui.DrawList().canvases.at(0);
    ASSERT_EQ(draw.quads.size(), 1u);  // the one wholly outside is dropped
    const engine::UiRect clip = draw.quads[0].clip;
    EXPECT_EQ(clip.x, 860.0f);
    EXPECT_EQ(clip.height, 200.0f);

    EXPECT_EQ(ui.Raycast({960.0f, 600.0f}), inside);   // inside the mask
    EXPECT_EQ(ui.Raycast({960.0f, 660.0f}), nullptr);  // on the image, beyond the mask
    // This point is the centre of the outside image, so only the mask keeps it from being hit.
    EXPECT_EQ(ui.Raycast({1360.0f, 540.0f}), nullptr);
    (void)outside;
}

TEST_F(UiTest, SteadyFramesAllocateNothing) {
    engine::Canvas* canvas = MakeCanvas();
    for (int i = 0; i < 20; ++i) {
        engine::Image* image = MakeImage(canvas, "Image", {40.0f, 40.0f}, {float(i) * 10.0f, 0.0f});
        auto* text = MakeRect(image, "Label", {40.0f, 20.0f})->gameObject()->AddComponent<engine::Text>();
        text->Value("a label long enough to live on the heap");
    }
    // A finger sliding a slider to and fro keeps the event system busy.
    engine::RectTransform* track = MakeRect(canvas, "Slider", {400.0f, 40.0f}, {0.0f, -300.0f});
    track->gameObject()->AddComponent<engine::Image>();
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->FillRect(MakeRect(track, "Fill", Vec2(0.0f)));
    // The track must have been laid out before its centre is read.
    Frames(1);
    const Vec2 at = Centre(*track);
    input.PointerDown(0, at);
    const auto wiggle = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // Odd frames go right and even ones left, so the pointer really moves every frame.
            input.PointerMove(0, at + Vec2(i % 2 ? 30.0f : -30.0f, 0.0f));
            Frames(1);
        }
    };
    // Ten frames of warm-up let buffers grow to their working size before the count is taken.
    wiggle(10);
    const std::size_t before = engine::test::AllocationCount();
    wiggle(60);
    EXPECT_EQ(engine::test::AllocationCount(), before);
    // Shows that the labels were still being drawn, so the unchanged count does not come from an
    // idle UI.
    EXPECT_EQ(ui.DrawList().canvases.at(0).texts.size(), 20u);
    // Both runs have an even number of frames, so the last move leaves the finger 30 pixels right
    // of the middle.
    EXPECT_GT(slider->Value(), 0.5f);
}

}  // namespace
}  // namespace ui_test
