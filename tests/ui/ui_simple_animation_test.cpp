/*
 * Drives a two-item fold-out through its slide with fixed frames of 0.02 s and checks places,
 * visibility and the opened flag. The fixture puts two hidden rects at y -75 under one holder,
 * hands them to the animation component and runs one frame before a test starts. An opening slides
 * them to 125 and 50 in 0.25 s, so a place after n frames is the start plus the distance times n x
 * 0.02 / 0.25. The tests share the component's state across calls, so the number of frames run
 * between two calls decides which stage of the slide the second one meets.
 */
#include "ui/ui_simple_animation.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_harness.h"

namespace clay {
namespace {

class UISimpleAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([this](Runtime& rt) {
            SceneObject& canvas = ui::createCanvas(rt, "Canvas").object();
            SceneObject& holder = ui::createElement(rt, "FoldOut", &canvas, {0, 0}, {132, 132});
            first = &ui::rectOf(ui::createElement(rt, "First", &holder, {0, -75}, {64, 64}));
            second = &ui::rectOf(ui::createElement(rt, "Second", &holder, {0, -75}, {64, 64}));
            fold = &holder.addComponent<UISimpleAnimation>();
            fold->firstB = Handle<ui::RectTransform>(first);
            fold->secondB = Handle<ui::RectTransform>(second);
            // Hidden through their own flags, so the activeSelf checks after OpenAnimation show
            // that the opening itself turned them on.
            first->object().setActive(false);
            second->object().setActive(false);
        });
        h.frame();  // requests come from taps, inside a frame of 0.02 s
    }
    float y(const ui::RectTransform* r) const { return r->anchoredPosition().y; }

    ui::UiHarness h;
    ui::RectTransform* first = nullptr;
    ui::RectTransform* second = nullptr;
    UISimpleAnimation* fold = nullptr;
};

TEST_F(UISimpleAnimationTest, OpensAndClosesBetweenTheFixedPlaces) {
    fold->OpenAnimation();
    EXPECT_TRUE(first->object().activeSelf());
    EXPECT_EQ(y(first), -75.0f) << "time is added and waited for before the first place";
    h.frames(5);  // 0.1 of 0.25 s
    EXPECT_NEAR(y(first), -75.0f + 200.0f * 0.4f, 1e-3f);
    EXPECT_NEAR(y(second), -75.0f + 125.0f * 0.4f, 1e-3f);
    // 13 frames in all make 0.26 s, just past the 0.25 s, so the places are compared exactly.
    h.frames(8);
    EXPECT_EQ(y(first), 125.0f);
    EXPECT_EQ(y(second), 50.0f);
    EXPECT_TRUE(fold->opened);

    fold->CloseAnimation();
    h.frames(13);
    EXPECT_EQ(y(first), -75.0f);
    EXPECT_FALSE(first->object().activeSelf());
    EXPECT_FALSE(second->object().activeSelf());
    EXPECT_FALSE(fold->opened);
}

TEST_F(UISimpleAnimationTest, ACloseDuringAnOpeningIsIgnoredAndAnOpenRestarts) {
    fold->OpenAnimation();
    h.frames(5);
    fold->CloseAnimation();
    h.frame();
    EXPECT_NEAR(y(first), -75.0f + 200.0f * 0.48f, 1e-3f) << "still opening";
    fold->OpenAnimation();  // restarts from the closed place
    // One frame after the restart is 0.02 / 0.25 = 0.08 of the way, y -59; a slide that had
    // carried on would stand at 0.56.
    h.frame();
    EXPECT_NEAR(y(first), -75.0f + 200.0f * 0.08f, 1e-3f);
    h.frames(13);
    EXPECT_TRUE(fold->opened);
    EXPECT_EQ(y(first), 125.0f);
}

TEST_F(UISimpleAnimationTest, HidingMidSlideLeavesBothClosedAndHidden) {
    fold->OpenAnimation();
    h.frames(5);
    // Only the holder is switched off, yet both items must end with their own flags off, or they
    // would reappear when the holder is shown again.
    fold->object().setActive(false);
    EXPECT_EQ(y(first), -75.0f);
    EXPECT_EQ(y(second), -75.0f);
    EXPECT_FALSE(first->object().activeSelf());
    EXPECT_FALSE(second->object().activeSelf());
    EXPECT_FALSE(fold->opened);
    fold->object().setActive(true);
    h.frames(20);
    EXPECT_FALSE(first->object().activeSelf()) << "the stopped slide does not come back";
    EXPECT_FALSE(fold->opened);
}

}  // namespace
}  // namespace clay
