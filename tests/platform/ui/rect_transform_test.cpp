/*
 * Checks that a rectangle's anchored position and its scene transform stay in step, whichever of
 * the two is changed. The fixture hangs a child on the right edge of a parent in the middle of the
 * screen, so resizing the parent has to carry the child along. After a resize a layout pass is run
 * before the child's place in the world is read.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/ui/ui_walk.h"
#include "ui_test_scene.h"

namespace clay::ui {
namespace {

class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([&](Runtime& rt) {
            Canvas& canvas = createCanvas(rt, "Canvas");
            parent = &rectOf(box(rt, "Parent", &canvas.object(), {0, 0}, {400, 200}));
            // The child's right edge sits 10 units inside the parent's right edge, halfway up.
            child = &rectOf(box(rt, "Child", &parent->object(), {-10, 0}, {50, 50}, {1, 0.5f}));
        });
    }
    UiHarness h;
    RectTransform* parent = nullptr;
    RectTransform* child = nullptr;
};

TEST_F(RectTransformTest, ChildFollowsItsAnchorWhenTheParentResizes) {
    // From the left: half the 1080-pixel screen, half the parent's width, less the inset and the
    // child's width, which is 680. With the wider parent it becomes 780.
    expectNear(screenRect(*child), {540 + 200 - 10 - 50, 960 - 25, 50, 50});
    parent->setSizeDelta({600, 200});
    updateLayout(h.runtime(), screenSize());
    EXPECT_EQ(child->anchoredPosition(), Vec2(-10, 0));
    expectNear(screenRect(*child), {540 + 300 - 10 - 50, 960 - 25, 50, 50});
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyBecomesTheAnchoredPosition) {
    const Vec3 world = child->transform().position();
    child->transform().setPosition(world + Vec3(-30, 12, 0));
    // The move is added to the old anchored position: (-10, 0) + (-30, 12).
    EXPECT_EQ(child->anchoredPosition(), Vec2(-40, 12));
    // ...and stays where it was put through a layout pass and a parent resize.
    updateLayout(h.runtime(), screenSize());
    EXPECT_NEAR(child->transform().position().x, world.x - 30, 1e-3f);
    parent->setSizeDelta({600, 200});
    updateLayout(h.runtime(), screenSize());
    EXPECT_EQ(child->anchoredPosition(), Vec2(-40, 12));
    // The parent grows by 200 around its centre, so its right edge, and the child with it, moves
    // by 100.
    EXPECT_NEAR(child->transform().position().x, world.x - 30 + 100, 1e-3f);
}

TEST_F(RectTransformTest, ThreeDimensionalAnchoredPositionKeepsZOnTheTransform) {
    child->setAnchoredPosition3D({5, 6, 7});
    EXPECT_EQ(child->anchoredPosition3D(), Vec3(5, 6, 7));
    EXPECT_EQ(child->transform().localPosition().z, 7);
}

TEST_F(RectTransformTest, ScaleAndRotationOfTheTransformShapeTheWorldCorners) {
    child->transform().setLocalScale({2, 2, 1});
    // Measured before the turn, because screenRect takes two opposite corners as minimum and
    // maximum, which suits an unrotated element.
    const Rect r = screenRect(*child);
    EXPECT_NEAR(r.width, 100, 1e-3f);
    child->transform().setLocalEulerAngles({0, 0, 90});
    const auto c = child->worldCorners();
    EXPECT_NEAR(c[0].y - c[1].y, 0, 1e-3f);  // a quarter turn lays the left edge flat
}

}  // namespace
}  // namespace clay::ui
