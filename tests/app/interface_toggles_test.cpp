// The four interface toggles: the animated switch, a panel that closes its
// children, and objects that hide or show another each time they are shown.
#include <gtest/gtest.h>

#include "app/animation_toggle.h"
#include "app/disable_children.h"
#include "app/disable_other.h"
#include "app/enable_other.h"
#include "platform/runtime/harness.h"
#include "platform/ui/animator.h"
#include "platform/ui/toggle.h"

namespace clay {
namespace {

// The toggle does not know the animator. Its change event passes the new value to the follower,
// which picks the state, so both directions are tried.
TEST(AnimationToggle, TheToggleSwitchesTheAnimatorBetweenPressedAndNormal) {
    SceneHarness h;
    ui::Toggle* toggle = nullptr;
    ui::Animator* animator = nullptr;
    h.build([&](Runtime& rt) {
        auto& object = rt.createObject("SoundToggle");
        toggle = &object.addComponent<ui::Toggle>();
        animator = &object.addComponent<ui::Animator>();
        auto& follower = object.addComponent<AnimationToggle>();
        follower.animator = animator;
        // The follower is captured by reference, which holds because its object lives in the
        // harness for the whole test.
        toggle->onValueChanged.add([&follower](bool on) { follower.GotToggled(on); });
    });
    toggle->setIsOn(true);
    EXPECT_EQ(animator->state(), "Pressed");
    toggle->setIsOn(false);
    EXPECT_EQ(animator->state(), "Normal");
    // Made outside any scene, so its animator is unset and the call has to cope with that.
    AnimationToggle loose;
    loose.GotToggled(true);  // no animator: nothing happens
}

TEST(DisableChildren, APanelClosedAndOpenedAgainShowsNoneOfItsChildren) {
    SceneHarness h;
    SceneObject* panel = nullptr;
    SceneObject* grandchild = nullptr;
    h.build([&](Runtime& rt) {
        panel = &rt.createObject("Panel");
        panel->addComponent<DisableChildren>();
        for (const char* name : {"Title", "List", "Close"}) panel->createChild(name);
        // Placed under "List" to show how deep the hiding goes: a grandchild keeps its own active
        // flag although its parent is hidden.
        grandchild = &panel->child(1)->createChild("Row");
    });
    // The second round starts with one child shown again, so it proves that the hiding happens on
    // each closing and opening and not just the first time.
    for (int round = 0; round < 2; ++round) {
        panel->setActive(false);
        panel->setActive(true);
        for (int i = 0; i < panel->childCount(); ++i)
            EXPECT_FALSE(panel->child(i)->activeSelf()) << panel->child(i)->name();
        EXPECT_TRUE(grandchild->activeSelf()) << "only direct children";
        panel->child(0)->setActive(true);  // something shows one again
    }
}

// Two components on one carrier act on two other objects, and the opposite states are restored
// before each showing so that every action is visible.
TEST(DisableOtherAndEnableOther, ActEveryTimeTheirObjectIsShown) {
    SceneHarness h;
    SceneObject* carrier = nullptr;
    SceneObject* hidden = nullptr;
    SceneObject* shown = nullptr;
    h.build([&](Runtime& rt) {
        hidden = &rt.createObject("Hidden");
        shown = &rt.createObject("Shown");
        carrier = &rt.createObject("Carrier");
        carrier->addComponent<DisableOther>().toDisable = hidden;
        carrier->addComponent<EnableOther>().toEnable = shown;
        shown->setActive(false);
    });
    // The carrier is active from the start, so the build already counts as its first showing.
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(shown->activeSelf());
    for (int round = 0; round < 2; ++round) {
        // Both targets are put the wrong way round while the carrier is still shown. Hiding it
        // must leave them so, and showing it must turn both.
        hidden->setActive(true);
        shown->setActive(false);
        carrier->setActive(false);
        EXPECT_TRUE(hidden->activeSelf()) << "hiding the carrier changes nothing";
        carrier->setActive(true);
        EXPECT_FALSE(hidden->activeSelf());
        EXPECT_TRUE(shown->activeSelf());
    }
}

}  // namespace
}  // namespace clay
