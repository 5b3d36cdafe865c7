/*
 * Checks when a text label is rasterised again, where its quad lands and how it wraps. Each test
 * changes the label and asks for the draw list, then looks at the raster count, the texture or the
 * quad's bounds. Drawing is what brings the raster up to date, so a change has to be followed by a
 * draw before the count is read. The canvas scale of 0.5 turns the label's 400 x 200 units into
 * 200 x 100 pixels.
 */
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include "platform/ui/draw_list_builder.h"
#include "ui_test_scene.h"

namespace clay::ui {
namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([&](Runtime& rt) {
            Canvas& canvas = createCanvas(rt, "Canvas");
            SceneObject& o = createElement(rt, "Label", &canvas.object(), {0, 0}, {400, 200});
            label = &o.addComponent<Text>();
            label->text = "Kiln";
            label->fontSize = 40;
        });
    }
    // The text's quad in window pixels (null rect when nothing is drawn).
    Rect drawn() {
        const UiDrawList list = h.drawList();
        // An empty list must return here, because the bounds below start from the first vertex.
        if (list.vertices.empty()) return Rect{};
        Vec2 lo = list.vertices[0].position, hi = lo;
        for (const auto& v : list.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        return Rect::fromMinMax(lo, hi);
    }

    UiHarness h{540, 960};  // canvas scale 0.5
    Text* label = nullptr;
};

TEST_F(TextTest, RasterisedAgainOnlyWhenItsPixelsWouldChange) {
    // The second draw changes nothing and must reuse the first raster.
    drawn();
    drawn();
    EXPECT_EQ(label->rasterCount(), 1);
    label->color = Color::red();
    label->alignment = TextAnchor::LowerLeft;  // same line alignment: only the placement moves
    rectOf(label->object()).setAnchoredPosition({30, 30});
    drawn();
    EXPECT_EQ(label->rasterCount(), 1);

    label->text = "Kiln!";
    drawn();
    EXPECT_EQ(label->rasterCount(), 2);
    label->fontSize = 30;
    drawn();
    EXPECT_EQ(label->rasterCount(), 3);
    // The text is still at the bottom, but its lines now align right, which changes the pixels
    // themselves.
    label->alignment = TextAnchor::LowerRight;
    drawn();
    EXPECT_EQ(label->rasterCount(), 4);
    rectOf(label->object()).setSizeDelta({500, 200});  // wrapping width
    drawn();
    EXPECT_EQ(label->rasterCount(), 5);
    // Switching wrapping off costs one raster. The resize after it costs none, since the width no
    // longer decides where lines break, so the count is 6 and not 7.
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    drawn();
    rectOf(label->object()).setSizeDelta({600, 200});
    drawn();
    EXPECT_EQ(label->rasterCount(), 6);
    h.setScreen(1080, 1920);  // the canvas scale changes the pixel size
    drawn();
    EXPECT_EQ(label->rasterCount(), 7);
}

TEST_F(TextTest, DrawnAtTheCanvasScaleOneTexelAPixelAndPlacedByAlignment) {
    const Rect upperLeft = drawn();
    ASSERT_NE(label->texture(), nullptr);
    // Quad and texture have exactly the same size, so the text is neither stretched nor shrunk on
    // screen.
    EXPECT_EQ(upperLeft.width, static_cast<float>(label->texture()->width()));
    EXPECT_EQ(upperLeft.height, static_cast<float>(label->texture()->height()));
    EXPECT_LT(upperLeft.height, 40.0f);  // 40 units at scale 0.5: a 20-pixel font
    // The label's rectangle is 200 x 100 pixels centred at (270, 480).
    EXPECT_EQ(upperLeft.x, 170.0f);
    EXPECT_EQ(upperLeft.max().y, 530.0f);

    // The opposite corner of the label's rectangle is at 270 + 100 = 370 across and 480 - 50 = 430
    // up.
    label->alignment = TextAnchor::LowerRight;
    const Rect lowerRight = drawn();
    EXPECT_EQ(lowerRight.max().x, 370.0f);
    EXPECT_EQ(lowerRight.y, 430.0f);

    label->alignment = TextAnchor::MiddleCenter;
    const Rect middle = drawn();
    // Snapping to whole pixels can shift the quad by up to half a pixel from the true centre,
    // hence the tolerance.
    EXPECT_NEAR(middle.center().x, 270.0f, 0.5f);
    EXPECT_NEAR(middle.center().y, 480.0f, 0.5f);
    EXPECT_EQ(middle.x, std::round(middle.x));  // snapped to whole pixels
}

TEST_F(TextTest, WrapsToTheRectangleAndAnEmptyTextDrawsNothing) {
    label->text = "throw a pot on the turning wheel";
    const Rect wrapped = drawn();
    EXPECT_LE(wrapped.width, 200.0f);
    // One line of this 20-pixel font is less than 40 pixels high, so a greater height means the
    // text was broken into lines.
    EXPECT_GT(wrapped.height, 40.0f);
    EXPECT_GT(label->layoutPreferredSize(0), 200.0f);  // the one-line width it would like

    label->text.clear();
    EXPECT_EQ(drawn(), Rect{});
    // Drawing the emptied label also drops the texture it had before.
    EXPECT_EQ(label->texture(), nullptr);
}

}  // namespace
}  // namespace clay::ui
