/*
 * Checks how a scrolling list moves its content under a finger, what happens at its ends and after
 * release, and how it shares touches with a button inside it. The harness sends drags and frames,
 * and the tests read the content's horizontal position. That position is 0 at the start and falls
 * as the list scrolls, down to -900, because 1500 units of content pass through a 600-unit
 * viewport. Tests that need an exact end position without reaching a limit turn inertia off first.
 */
#include "platform/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/rect_mask.h"
#include "ui_test_scene.h"

namespace clay::ui {
namespace {

// A 600 x 400 horizontal list in the middle of the screen (scale 1) whose
// content is 1500 wide, starting at the viewport's left edge, with a button
// on the content near that edge.
class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([&](Runtime& rt) {
            Canvas& canvas = createCanvas(rt, "Canvas");
            SceneObject& list = box(rt, "List", &canvas.object(), {0, 0}, {600, 400});
            SceneObject& c = box(rt, "Content", &list, {0, 0}, {1500, 400}, {0, 0.5f});
            SceneObject& b = box(rt, "Entry", &c, {20, 0}, {200, 200}, {0, 0.5f});
            scroll = &list.addComponent<ScrollRect>();
            scroll->content = Handle<RectTransform>(&rectOf(c));
            scroll->vertical = false;
            content = &rectOf(c);
            entry = &b.addComponent<Button>();
        });
        entry->onClick.add([this] { ++clicks; });
    }
    float x() const { return content->anchoredPosition().x; }

    UiHarness h;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* entry = nullptr;
    int clicks = 0;
};

TEST_F(ScrollRectTest, ContentFollowsTheFingerAlongTheAllowedAxisOnly) {
    scroll->inertia = false;
    // The finger also moves 60 pixels vertically, which must have no effect because vertical
    // scrolling is off.
    h.drag({700, 960}, {400, 900});
    EXPECT_NEAR(x(), -300.0f, 1e-3f);
    EXPECT_EQ(content->anchoredPosition().y, 0.0f);
    // The normalized position is the share of the 900 hidden units already scrolled past.
    EXPECT_NEAR(scroll->normalizedPosition().x, 300.0f / 900.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ClampedStopsAtBothEnds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Pulling right at the start would take the content to +200, but the clamp holds it at 0.
    h.drag({500, 960}, {700, 960});
    EXPECT_EQ(x(), 0.0f);
    // Two drags of 500 ask for 1000 units, more than the 900 there are, so the second one runs
    // into the end.
    h.drag({800, 960}, {300, 960});
    h.drag({800, 960}, {300, 960});
    EXPECT_NEAR(x(), -900.0f, 1e-3f);
    h.frames(10);
    EXPECT_NEAR(x(), -900.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ElasticGivesWayWithResistanceAndSpringsBack) {
    // The drag is sent step by step so that the stretched position can be read while the finger is
    // still down. It must lie between no movement and the full 200 pixels.
    h.press({500, 960});
    h.frame();
    h.move({700, 960});
    h.frame();
    const float pulled = x();
    EXPECT_GT(pulled, 0.0f);
    EXPECT_LT(pulled, 200.0f);
    h.release();
    h.runFor(1.0);
    EXPECT_NEAR(x(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, AFlickCoastsAndSlowsDown) {
    h.drag({800, 960}, {500, 960}, 3);
    const float released = x();
    h.frames(5);
    const float coasted = x();
    // The finger is already up, so movement in these frames comes from inertia alone.
    EXPECT_LT(coasted, released - 10.0f);
    h.runFor(10.0);
    // The speed must reach exactly zero and not merely become very small.
    EXPECT_EQ(scroll->velocity(), Vec2(0.0f));
}

TEST_F(ScrollRectTest, DraggingOverAnEntryScrollsInsteadOfClicking) {
    scroll->inertia = false;
    const Vec2 onEntry = h.pointAt(rectOf(entry->object()));
    h.drag(onEntry, onEntry - Vec2{100, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(x(), -100.0f, 1e-3f);
    // The entry has moved with the content, so its point is worked out again for the tap.
    h.tap(h.pointAt(rectOf(entry->object())));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, TheViewportClipsItsContent) {
    h.frame();
    EXPECT_NE(scroll->getComponent<RectMask2D>(), nullptr);
    // Without this flag the test would pass with no clipped batch at all, since the checks in the
    // loop would not run.
    bool clipped = false;
    for (const auto& batch : h.drawList().batches)
        if (batch.clip.enabled) {
            clipped = true;
            // The 600-wide viewport is centred on a 1080-pixel screen: 540 - 300 = 240.
            EXPECT_EQ(batch.clip.x, 240.0f);
            EXPECT_EQ(batch.clip.width, 600.0f);
        }
    EXPECT_TRUE(clipped);
}

}  // namespace
}  // namespace clay::ui
