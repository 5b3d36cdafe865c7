/*
 * Drives an Animator with named triggers, first directly through setTrigger and then through a
 * Toggle whose transition is set to Animation. The looks are authored while the scene is built,
 * and both components sit on one object, so pressing and releasing that object moves the
 * animator's state with no call from the test.
 */
#include "platform/ui/animator.h"

#include <gtest/gtest.h>

#include "platform/ui/toggle.h"
#include "ui_test_scene.h"

namespace clay::ui {
namespace {

TEST(Animator, TriggersSwitchBetweenAuthoredLooks) {
    UiHarness h;
    Animator* animator = nullptr;
    Image* knob = nullptr;
    SceneObject* onLabel = nullptr;
    Toggle* toggle = nullptr;
    h.build([&](Runtime& rt) {
        Canvas& canvas = createCanvas(rt, "Canvas");
        SceneObject& sw = box(rt, "Sound", &canvas.object(), {0, 0}, {200, 100});
        knob = box(rt, "Knob", &sw, {0, 0}, {50, 50}).getComponent<Image>();
        onLabel = &createElement(rt, "On", &sw);
        toggle = &sw.addComponent<Toggle>();
        toggle->transition = Selectable::Transition::Animation;
        animator = &sw.addComponent<Animator>();
        AnimatorLook pressed;
        pressed.trigger = "Pressed";
        pressed.localScale = Vec3{0.9f, 0.9f, 1.0f};
        pressed.graphic = Handle<Graphic>(knob);
        pressed.color = Color{0, 1, 0, 1};
        pressed.setActive = {{Handle<SceneObject>(onLabel), true}};
        // This look names no graphic, so it restores the scale and hides the label but leaves the
        // knob's colour out.
        AnimatorLook normal;
        normal.trigger = "Normal";
        normal.localScale = Vec3{1.0f};
        normal.setActive = {{Handle<SceneObject>(onLabel), false}};
        animator->looks = {pressed, normal};
    });
    animator->setTrigger("Pressed");
    EXPECT_EQ(animator->transform().localScale(), Vec3(0.9f, 0.9f, 1.0f));
    EXPECT_EQ(knob->color, (Color{0, 1, 0, 1}));
    EXPECT_TRUE(onLabel->activeSelf());
    animator->setTrigger("Normal");
    EXPECT_EQ(animator->transform().localScale(), Vec3(1.0f));
    EXPECT_FALSE(onLabel->activeSelf());
    animator->setTrigger("Unknown");
    // No look carries this trigger: the state still takes the name, while the label stays as
    // Normal left it.
    EXPECT_EQ(animator->state(), "Unknown");
    EXPECT_FALSE(onLabel->activeSelf());

    // A selectable with the Animation transition sends its states as triggers.
    h.press(h.pointAt(rectOf(toggle->object())));
    h.frame();
    EXPECT_EQ(animator->state(), "Pressed");
    h.release();
    h.frame();
    // Selected has no look here either, so the state name is the only thing to check.
    EXPECT_EQ(animator->state(), "Selected");
}

}  // namespace
}  // namespace clay::ui
