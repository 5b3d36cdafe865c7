/*
 * Drives a button through simulated pointer input and frames, then checks its click count,
 * selection state and image tint. The fixture builds a fresh canvas with one button for each test,
 * and its listener counts clicks. A press, move or release is followed by a frame before its
 * effect is checked, while a tap is checked straight after the call. Tests about fading or group
 * changes set their own fade duration and step time explicitly.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "ui_test_scene.h"

namespace clay::ui {
namespace {

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([&](Runtime& rt) {
            Canvas& canvas = createCanvas(rt, "Canvas");
            SceneObject& o = box(rt, "Button", &canvas.object(), {0, 0}, {300, 120});
            button = &o.addComponent<Button>();
            // With no fade a tint reaches its target at once, so tests can compare exact colours;
            // the fade tests set 0.1 s themselves.
            button->colors.fadeDuration = 0.0f;
            image = o.getComponent<Image>();
        });
        button->onClick.add([this] { ++clicks; });
    }
    // Goes through the button pointer on each call, so it must not be used once the button is
    // destroyed.
    Vec2 centre() const { return h.pointAt(rectOf(button->object())); }

    UiHarness h;
    Button* button = nullptr;
    Image* image = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, TapRunsTheListenersOnceOnRelease) {
    h.press(centre());
    h.frame();
    EXPECT_EQ(clicks, 0);
    h.release();
    h.frame();
    EXPECT_EQ(clicks, 1);
    h.frames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NoClickWhenNotInteractableOrItsGroupSaysNo) {
    button->setInteractable(false);
    h.tap(centre());
    EXPECT_EQ(clicks, 0);
    button->setInteractable(true);
    auto& group = button->object().addComponent<CanvasGroup>();
    group.interactable = false;
    h.tap(centre());
    EXPECT_EQ(clicks, 0);
    group.interactable = true;
    h.tap(centre());
    EXPECT_EQ(clicks, 1);
    button->setInteractable(false);
    button->onClick.invoke();  // code may always run the listeners
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, AnotherRaycastTargetOnTopTakesTheTap) {
    // Added after the button under the same parent, so it lies on top, and at 1080 x 400 it covers
    // the whole 300 x 120 button.
    SceneObject& cover = box(h.runtime(), "Cover", button->object().parent(), {0, 0}, {1080, 400});
    h.tap(centre());
    EXPECT_EQ(clicks, 0);
    cover.getComponent<Image>()->raycastTarget = false;  // a picture that lets taps through
    h.tap(centre());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressAndReleaseMustBothBeOverTheButton) {
    h.press(centre());
    h.frame();
    // A point outside the button: first the release misses it, then in the second half the press
    // does, and neither may count.
    h.move({10, 10});
    h.frame();
    h.release();
    h.frame();
    h.press({10, 10});
    h.frame();
    h.release(centre());
    h.frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TintFollowsTheState) {
    h.frame();
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    h.press(centre());
    h.frame();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(image->tint(), button->colors.pressedColor);
    h.release();
    h.frame();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
    h.tap({10, 10});  // a tap elsewhere takes the selection away
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    button->setInteractable(false);
    // No frame runs between the call and this check: with a zero fade the disabled tint is applied
    // inside setInteractable.
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
    EXPECT_EQ(image->color, Color::white());  // the scene's colour stays its own
}

TEST_F(ButtonTest, TintFadesOverTheFadeDuration) {
    button->colors.fadeDuration = 0.1f;
    button->colors.pressedColor = Color{0, 0, 0, 1};
    h.press(centre());
    h.frame(0.05f);  // the press lands in the input stage; the update fades half way
    // From 1 towards 0 over 0.1 s, a step of 0.05 s gives 1 - 0.05 / 0.1 = 0.5; the next equal
    // step ends at 0.
    EXPECT_NEAR(image->tint().r, 0.5f, 1e-4f);
    h.frame(0.05f);
    EXPECT_NEAR(image->tint().r, 0.0f, 1e-4f);
}

// Nothing polls: an idle button is out of the updates, and a change to a
// canvas group above it, or a move under another one, still reaches it in the
// next frame, its fade starting in that frame's updates.
TEST_F(ButtonTest, AnIdleButtonFollowsItsGroupsAndItsPlace) {
    button->colors.fadeDuration = 0.1f;
    button->colors.disabledColor = Color{0, 0, 0, 1};
    h.frames(10);
    auto& group = button->object().parent()->addComponent<CanvasGroup>();
    // A group that still allows interaction must leave the tint alone, and these frames let the
    // button go idle before the change.
    h.frames(10);
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    group.interactable = false;
    h.frame(0.05f);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    // Half of the 0.1 s fade is done after one 0.05 s frame, which proves the fade began in the
    // very frame that noticed the change.
    EXPECT_NEAR(image->tint().r, 0.5f, 1e-4f);
    h.frame(0.05f);
    EXPECT_NEAR(image->tint().r, 0.0f, 1e-4f);
    h.frames(10);
    group.interactable = true;
    h.frames(10);
    EXPECT_EQ(image->tint(), button->colors.normalColor);

    SceneObject& closed = box(h.runtime(), "Closed", button->object().parent(), {0, 0}, {10, 10});
    closed.addComponent<CanvasGroup>().interactable = false;
    h.frames(10);
    // The button's own flag is untouched; only its new parent's group disables it.
    button->object().setParent(&closed);
    h.frames(10);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
}

TEST_F(ButtonTest, ListenerMayDestroyTheButton) {
    button->onClick.add([this] { h.runtime().destroy(button->object()); });
    // Kept before the tap, because the second tap needs the position after the button is gone.
    const Vec2 where = centre();
    h.tap(where);
    EXPECT_EQ(clicks, 1);
    h.tap(where);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace clay::ui
