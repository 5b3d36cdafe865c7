/*
 * Checks that toggles flip when tapped, show their state through a checkmark and tell their
 * listeners, and that a group keeps one of them on. Two toggles share a canvas that also carries
 * the group, but they join it only in the group test, so the first test sees them independent. The
 * listeners write index and state into one list, which makes the order of notices across both
 * toggles visible.
 */
#include "platform/ui/toggle.h"

#include <gtest/gtest.h>

#include "ui_test_scene.h"

namespace clay::ui {
namespace {

class ToggleTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([&](Runtime& rt) {
            Canvas& canvas = createCanvas(rt, "Canvas");
            group = &canvas.object().addComponent<ToggleGroup>();
            for (int i = 0; i < 2; ++i) {
                // The centres are 300 apart and the boxes 200 wide, so the toggles do not overlap
                // and a tap reaches one of them.
                SceneObject& o = box(rt, "Toggle" + std::to_string(i), &canvas.object(),
                                     {0, 300.0f * i}, {200, 200});
                SceneObject& check = box(rt, "Checkmark", &o, {0, 0}, {50, 50});
                Toggle& t = o.addComponent<Toggle>();
                t.graphic = Handle<Graphic>(check.getComponent<Image>());
                toggles[i] = &t;
            }
        });
        for (int i = 0; i < 2; ++i)
            toggles[i]->onValueChanged.add([this, i](bool on) { heard.emplace_back(i, on); });
    }
    // The state shows in the tint's alpha, 1 for on and 0 for off.
    float checkmarkAlpha(int i) { return toggles[i]->graphic->tint().a; }

    UiHarness h;
    Toggle* toggles[2] = {};
    ToggleGroup* group = nullptr;
    std::vector<std::pair<int, bool>> heard;
};

TEST_F(ToggleTest, TapFlipsAndTellsTheListeners) {
    EXPECT_EQ(checkmarkAlpha(0), 0.0f);
    h.tap(rectOf(toggles[0]->object()));
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(checkmarkAlpha(0), 1.0f);
    h.tap(rectOf(toggles[0]->object()));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}}));

    // The silent setter leaves the listeners alone but still updates the checkmark.
    toggles[0]->setIsOnWithoutNotify(true);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(checkmarkAlpha(0), 1.0f);
}

TEST_F(ToggleTest, AGroupKeepsOneOn) {
    toggles[0]->setGroup(group);
    toggles[1]->setGroup(group);
    toggles[0]->setIsOn(true);
    toggles[1]->setIsOn(true);
    EXPECT_FALSE(toggles[0]->isOn());
    // Turning the second toggle on switches the first off, and that notice arrives before the
    // second toggle's own.
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}, {1, true}}));

    h.tap(rectOf(toggles[1]->object()));  // the only one on cannot be tapped off
    EXPECT_TRUE(toggles[1]->isOn());

    // With this set, the same tap that was refused above succeeds and leaves the group with none
    // on.
    group->allowSwitchOff = true;
    h.tap(rectOf(toggles[1]->object()));
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_FALSE(group->anyTogglesOn());
}

}  // namespace
}  // namespace clay::ui
