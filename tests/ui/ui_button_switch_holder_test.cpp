// Switch groups: which picture each tab button shows, and `i`.
#include "ui/ui_button_switch_holder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/harness.h"
#include "platform/ui/image.h"
#include "ui/ui_button_switch_images.h"

namespace clay {
namespace {

// Three tab buttons in one group; `selections` counts each button's onSelected.
class SwitchHolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        on.name = "on";
        off.name = "off";
        h.build([&](Runtime& rt) {
            group = &rt.createObject("Bar");
            holder = &group->addComponent<UIButtonSwitchHolder>();
            for (int k = 0; k < 3; ++k) {
                SceneObject& tab = group->createChild("Tab" + std::to_string(k));
                // Starting from the selected picture makes the "..." expected at the start
                // meaningful: it can only come from the group deselecting its buttons.
                tab.addComponent<ui::Image>().sprite = on;  // shown selected until the start
                auto& images = tab.addComponent<UIButtonSwitchImages>();
                images.selectedImage = on;
                images.deselectedImage = off;
                // The lambda outlives the loop turn, so k is captured by value; each button counts
                // in its own slot.
                images.onSelected.add([this, k] { ++selections[static_cast<size_t>(k)]; });
                holder->buttonSwitchImages.emplace_back(&images);
            }
        });
    }
    // Reads the pictures themselves and not the holder's state, one character per button: "X.."
    // means only button 0 shows the selected sprite.
    std::string shown() const {
        std::string s;
        for (int k = 0; k < 3; ++k)
            s += group->child(k)->getComponent<ui::Image>()->sprite.name == "on" ? 'X' : '.';
        return s;
    }

    SceneHarness h;
    Sprite on, off;
    SceneObject* group = nullptr;
    UIButtonSwitchHolder* holder = nullptr;
    std::vector<int> selections = std::vector<int>(3, 0);
};

TEST_F(SwitchHolderTest, SetHighlightedSelectsOneButtonOrNoneAndRemembersTheIndex) {
    EXPECT_EQ(shown(), "...") << "deselected at start";
    EXPECT_EQ(holder->i, -1);
    struct Step {
        int index;
        // The counts are running totals since the fixture was built, not per step. {0, 2, 1} means
        // button 1 was selected twice and button 2 once.
        const char* shown;
        std::vector<int> selections;
    };
    const Step steps[] = {
        {1, ".X.", {0, 1, 0}},
        {1, ".X.", {0, 2, 0}},  // selecting the selected button raises onSelected again
        {2, "..X", {0, 2, 1}},
        {5, "...", {0, 2, 1}},  // outside the list: all deselected
        {-1, "...", {0, 2, 1}},
    };
    // The steps share one holder and build on each other, so their order matters. The last two
    // leave the counts unchanged, since deselecting raises no onSelected.
    for (const Step& step : steps) {
        holder->SetHighlighted(step.index);
        EXPECT_EQ(shown(), step.shown) << step.index;
        // The index is stored as given, even when it names no button: after step 5 nothing is
        // highlighted and i is 5.
        EXPECT_EQ(holder->i, step.index);
        EXPECT_EQ(selections, step.selections) << step.index;
    }
}

TEST_F(SwitchHolderTest, EnablingTheGroupDeselectsEveryButtonAndKeepsTheIndex) {
    holder->SetHighlighted(2);
    // After the group is switched off and on, the pictures and i disagree on purpose: no button
    // looks selected, yet i is still 2. Code that reads i must not take it for the visible
    // selection.
    group->setActive(false);
    group->setActive(true);
    EXPECT_EQ(shown(), "...");
    EXPECT_EQ(holder->i, 2) << "the painter's undo still reads the parts tab";

    // The holder wired each button's click callback to itself.
    auto* first = holder->buttonSwitchImages[0].get();
    // A fatal check, because the next line invokes the callback and needs it to be set.
    ASSERT_TRUE(first->onOnClicked);
    // The callback receives the button itself, and the holder works out which one to highlight:
    // the first button gives "X..".
    first->onOnClicked(first);
    EXPECT_EQ(shown(), "X..");
}

}  // namespace
}  // namespace clay
