/*
 * Checks the arithmetic that turns anchors, pivot, position and size into a rectangle inside a
 * parent, and the setters that work backwards from a wanted result. A table of layouts with known
 * results feeds both directions: it is first evaluated, then rebuilt from its corner offsets. The
 * remaining tests change one corner, one edge inset or one axis and check that the rest stays put.
 * No scene is needed, since the functions work on plain values.
 */
#include "platform/ui/rect_math.h"

#include <gtest/gtest.h>

namespace clay::ui {
namespace {

// A 400 x 200 parent with its pivot in the middle.
const Rect kParent{-200, -100, 400, 200};

// Size is the anchor span plus sizeDelta, and the offsets run from the anchors to the rectangle's
// corners. For "top strip" the size is 400 - 20 = 380 by 0 + 50. The pivot is 10 below the
// parent's top, at (0, 90), so the rectangle starts at (0 - 190, 90 - 50) = (-190, 40).
struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect inParent;
    Vec2 offsetMin, offsetMax;
};

// clang-format off
const RectCase kCases[] = {
    {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {-50, -50, 100, 100}, {-50, -50}, {50, 50}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {-190, -80, 30, 40}, {10, 20}, {40, 60}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 20}, {145, 75, 50, 20}, {-55, -25}, {-5, -5}},
    {"stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {0, 0}, {0, 0}},
    {"stretched with insets", {0, 0}, {1, 1}, {.5f, .5f}, {-10, -10}, {-40, -60}, {-190, -80, 360, 140}, {10, 20},
     {-30, -40}},
    {"top strip", {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {-20, 50}, {-190, 40, 380, 50}, {10, -60}, {-10, -10}},
    {"off-centre pivot", {.5f, .5f}, {.5f, .5f}, {.25f, .75f}, {8, -4}, {40, 80}, {-2, -64, 40, 80}, {-2, -64},
     {38, 16}},
};
// clang-format on

RectLayout layoutOf(const RectCase& c) {
    RectLayout l;
    l.anchorMin = c.anchorMin;
    l.anchorMax = c.anchorMax;
    l.pivot = c.pivot;
    l.anchoredPosition = c.anchoredPosition;
    l.sizeDelta = c.sizeDelta;
    return l;
}

TEST(RectMath, AnchorsPivotPositionAndSizeGiveTheRectAndItsCornerOffsets) {
    for (const auto& c : kCases) {
        const RectLayout l = layoutOf(c);
        // The comparisons are exact, so the table should keep to values such as halves and
        // quarters that binary floats hold without rounding.
        EXPECT_EQ(rectInParent(kParent, l), c.inParent) << c.name;
        EXPECT_EQ(offsetMin(l), c.offsetMin) << c.name;
        EXPECT_EQ(offsetMax(l), c.offsetMax) << c.name;
        const Rect local = localRect(kParent, l);
        // A local rectangle has its pivot at the origin. For "off-centre pivot" its minimum is
        // (-10, -60), and adding the pivot position (8, -4) gives (-2, -64) in the parent.
        EXPECT_EQ(local.min(), -local.size() * c.pivot) << c.name;
        EXPECT_EQ(pivotPosition(kParent, l) + local.min(), c.inParent.min()) << c.name;
    }
}

TEST(RectMath, SettingBothCornerOffsetsRebuildsTheSameRect) {
    for (const auto& c : kCases) {
        RectLayout l = layoutOf(c);
        l.anchoredPosition = {123, -45};  // anywhere else first
        l.sizeDelta = {7, 9};
        // Two separate calls give the right rectangle only if the second leaves the corner set by
        // the first where it is.
        setOffsetMin(l, c.offsetMin);
        setOffsetMax(l, c.offsetMax);
        EXPECT_EQ(rectInParent(kParent, l), c.inParent) << c.name;
        EXPECT_EQ(l.anchoredPosition, c.anchoredPosition) << c.name;
        EXPECT_EQ(l.sizeDelta, c.sizeDelta) << c.name;
    }
}

TEST(RectMath, MovingOneCornerKeepsTheOther) {
    // Rows of the table are picked by index here and in the last test, so new rows belong at its
    // end.
    RectLayout l = layoutOf(kCases[1]);
    setOffsetMax(l, {100, 100});
    EXPECT_EQ(offsetMin(l), Vec2(10, 20));
    // The top-right offset moves from (40, 60) to (100, 100) while the other stays at (10, 20),
    // which leaves 90 x 80.
    EXPECT_EQ(rectInParent(kParent, l), (Rect{-190, -80, 90, 80}));
}

// The inset is measured inwards from the named edge: for Right, 200 - 10 - 50 = 140 is the left
// side. The other axis keeps its centred 100 units.
struct EdgeCase {
    RectEdge edge;
    float inset, size;
    Rect inParent;
};

TEST(RectMath, InsetFromAParentEdge) {
    const EdgeCase cases[] = {
        {RectEdge::Left, 10, 50, {-190, -50, 50, 100}},
        {RectEdge::Right, 10, 50, {140, -50, 50, 100}},
        {RectEdge::Top, 5, 20, {-50, 75, 100, 20}},
        {RectEdge::Bottom, 5, 20, {-50, -95, 100, 20}},
    };
    for (const auto& c : cases) {
        RectLayout l;  // centred, 100 x 100
        setInsetAndSizeFromParentEdge(l, c.edge, c.inset, c.size);
        EXPECT_EQ(rectInParent(kParent, l), c.inParent) << static_cast<int>(c.edge);
    }
}

TEST(RectMath, SizeWithCurrentAnchorsAccountsForTheAnchorSpan) {
    RectLayout l = layoutOf(kCases[3]);
    setSizeWithCurrentAnchors(l, kParent, 0, 300);
    // The anchors already span the parent's 400 units, so a width of 300 needs a sizeDelta of 300
    // - 400 = -100. Axis 0 is the width; the height stays at 200.
    EXPECT_EQ(l.sizeDelta.x, -100);
    EXPECT_EQ(rectSize(kParent, l), Vec2(300, 200));
}

}  // namespace
}  // namespace clay::ui
