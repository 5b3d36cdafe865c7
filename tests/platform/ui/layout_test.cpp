/*
 * Checks where grid, horizontal and vertical groups, and a size fitter, put the children of one
 * holder, against positions worked out by hand. The fixture builds a canvas with the holder before
 * each test. A test then adds a group and children, runs a layout pass, and compares each child's
 * rectangle in the holder's space. Rectangles are read after a pass, so a test that changes a
 * group's settings runs another before checking again.
 */
#include <gtest/gtest.h>

#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_walk.h"
#include "ui_test_scene.h"

namespace clay::ui {
namespace {

// A child's rectangle in its parent's local space (the parent's pivot at the origin).
Rect inParent(const RectTransform& r) {
    // The rectangle is relative to the child's own pivot, so adding the local position moves it
    // into the parent's space. Rotation and scale are not applied. The y is the bottom edge, since
    // y grows upwards.
    Rect l = r.rect();
    const Vec3 p = r.transform().localPosition();
    l.x += p.x;
    l.y += p.y;
    return l;
}

// A 1000 x 500 holder centred on the canvas (local rect -500..500 x -250..250).
class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([&](Runtime& rt) {
            Canvas& canvas = createCanvas(rt, "Canvas");
            holder = &box(rt, "Holder", &canvas.object(), {0, 0}, {1000, 500});
        });
    }
    // The returned pointers keep the order of `sizes`, so an index in a test is also the child's
    // place in the line or grid.
    std::vector<RectTransform*> addChildren(std::vector<Vec2> sizes) {
        std::vector<RectTransform*> out;
        for (size_t i = 0; i < sizes.size(); ++i)
            out.push_back(
                &rectOf(box(h.runtime(), "Child" + std::to_string(i), holder, {0, 0}, sizes[i])));
        return out;
    }
    void layout() { updateLayout(h.runtime(), screenSize()); }

    UiHarness h;
    SceneObject* holder = nullptr;
};

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    auto& grid = holder->addComponent<GridLayoutGroup>();
    grid.cellSize = {200, 100};
    grid.spacing = {10, 20};
    grid.padding.left = 5;
    grid.padding.top = 7;
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    // Children start at 1 x 1, so a 200 x 100 result can only come from the cell size.
    const auto cells = addChildren(std::vector<Vec2>(5, Vec2{1, 1}));
    layout();
    for (int i = 0; i < 5; ++i) {
        // A column step is 200 + 10 and a row step 100 + 20. Cell 4 is in column 1, row 1: left
        // -285, top 123, so its y is 23.
        const float left = -500 + 5 + 210.0f * static_cast<float>(i % 3);
        const float top = 250 - 7 - 120.0f * static_cast<float>(i / 3);
        expectNear(inParent(*cells[static_cast<size_t>(i)]), {left, top - 100, 200, 100});
    }
    // Spacing lies only between cells, so one gap is taken off: 5 + 630 - 10 = 625.
    EXPECT_FLOAT_EQ(grid.preferredSize(0), 5 + 3 * 210 - 10);
    EXPECT_FLOAT_EQ(grid.preferredSize(1), 7 + 2 * 120 - 20);

    grid.startCorner = GridLayoutGroup::Corner::LowerRight;
    layout();
    // Five cells in three columns: the first lands bottom-right, the fourth top-right.
    expectNear(inParent(*cells[0]), {-500 + 5 + 420, 250 - 7 - 120 - 100, 200, 100});
    expectNear(inParent(*cells[3]), {-500 + 5 + 420, 250 - 7 - 100, 200, 100});
}

TEST_F(LayoutTest, FlexibleGridFitsAsManyColumnsAsTheWidthTakesAndSkipsIgnoredChildren) {
    auto& grid = holder->addComponent<GridLayoutGroup>();
    grid.cellSize = {200, 100};
    grid.spacing = {10, 0};
    const auto cells = addChildren(std::vector<Vec2>(6, Vec2{1, 1}));
    cells[1]->object().setActive(false);
    cells[2]->object().addComponent<LayoutElement>().ignoreLayout = true;
    layout();
    // 1000 wide takes four 210-unit steps: children 0, 3, 4, 5 fill the first row.
    EXPECT_EQ(inParent(*cells[0]).x, -500);
    EXPECT_EQ(inParent(*cells[3]).x, -500 + 210);
    EXPECT_EQ(inParent(*cells[5]).x, -500 + 630);
    // Still the first row (250 - 100): the inactive and the ignored child take up no cell.
    EXPECT_EQ(inParent(*cells[5]).y, 150);
}

TEST_F(LayoutTest, HorizontalGroupLinesChildrenUpAndAlignsThem) {
    auto& row = holder->addComponent<HorizontalLayoutGroup>();
    row.spacing = 10;
    row.padding.left = 20;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    row.childAlignment = TextAnchor::MiddleLeft;
    const auto kids = addChildren({{100, 40}, {50, 60}, {80, 20}});
    layout();
    expectNear(inParent(*kids[0]), {-480, -20, 100, 40});
    expectNear(inParent(*kids[1]), {-370, -30, 50, 60});
    expectNear(inParent(*kids[2]), {-310, -10, 80, 20});
    // The first 20 is the left padding, the last the two gaps of 10.
    EXPECT_FLOAT_EQ(row.preferredSize(0), 20 + 100 + 50 + 80 + 20);

    row.childAlignment = TextAnchor::UpperRight;
    layout();
    EXPECT_FLOAT_EQ(inParent(*kids[2]).max().x, 500);
    EXPECT_FLOAT_EQ(inParent(*kids[0]).max().y, 250);

    // Reversed (a row that reads right to left), the first child ends at the right.
    row.reverseArrangement = true;
    layout();
    // Placed from the right edge inwards: 500 - 100 = 400, then 400 - 10 - 50 = 340, then 340 - 10
    // - 80 = 250.
    expectNear(inParent(*kids[0]), {400, 210, 100, 40});
    expectNear(inParent(*kids[1]), {340, 190, 50, 60});
    expectNear(inParent(*kids[2]), {250, 230, 80, 20});
}

TEST_F(LayoutTest, ControlledSizesShareTheSpareWidthAmongFlexibleChildren) {
    auto& row = holder->addComponent<HorizontalLayoutGroup>();
    row.childControlWidth = row.childControlHeight = true;
    row.childForceExpandWidth = false;
    const auto kids = addChildren({{1, 1}, {1, 1}});
    auto& fixed = kids[0]->object().addComponent<LayoutElement>();
    fixed.preferredWidth = 300;
    auto& stretchy = kids[1]->object().addComponent<LayoutElement>();
    stretchy.preferredWidth = 100;
    stretchy.flexibleWidth = 1;
    layout();
    expectNear(inParent(*kids[0]), {-500, -250, 300, 500});
    // The preferred widths take 400 of 1000, and the spare 600 goes to the only flexible child:
    // 100 + 600 = 700.
    expectNear(inParent(*kids[1]), {-200, -250, 700, 500});
}

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopAndAFitterSizesItsObject) {
    auto& column = holder->addComponent<VerticalLayoutGroup>();
    column.spacing = 5;
    column.padding.top = 10;
    column.padding.bottom = 10;
    column.childForceExpandHeight = false;
    auto& fitter = holder->addComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    const auto kids = addChildren({{100, 40}, {100, 60}});
    layout();
    EXPECT_FLOAT_EQ(rectOf(*holder).rect().height, 10 + 40 + 5 + 60 + 10);
    // The fitter changes the holder's height to 125, so its top edge is no longer at 250 and has
    // to be read after the pass.
    const float top = rectOf(*holder).rect().max().y;
    EXPECT_FLOAT_EQ(inParent(*kids[0]).max().y, top - 10);
    EXPECT_FLOAT_EQ(inParent(*kids[1]).max().y, top - 10 - 40 - 5);
}

}  // namespace
}  // namespace clay::ui
