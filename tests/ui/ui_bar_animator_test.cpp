// The bar animator: a drawer that slides up to a tab's content and back down.
#include "ui/ui_bar_animator.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_harness.h"
#include "ui/ui_button_switch_holder.h"
#include "ui/ui_button_switch_images.h"

namespace clay {
namespace {

// A drawer working at (0, 300) with three contents and three tab buttons.
class BarAnimatorTest : public ::testing::Test {
protected:
    // Everything is built and linked inside the build callback, so the drawer, the holder and the
    // helper already know each other when the components start.
    void SetUp() override {
        h.build([&](Runtime& rt) {
            SceneObject& canvas = ui::createCanvas(rt, "Canvas").object();
            SceneObject& tabs = ui::createElement(rt, "Tabs", &canvas);
            holder = &tabs.addComponent<UIButtonSwitchHolder>();
            SceneObject& drawer = ui::createElement(rt, "Drawer", &canvas, {0, 300}, {900, 300});
            bar = &drawer.addComponent<UIBarAnimator>();
            bar->buttonSwitchHolder = Handle<UIButtonSwitchHolder>(holder);
            for (int k = 0; k < 3; ++k) {
                SceneObject& tab = ui::createElement(rt, "Tab" + std::to_string(k), &tabs);
                auto& images = tab.addComponent<UIButtonSwitchImages>();
                images.onSelected.add([this, k] { selected = k; });
                // Both lists grow in the same loop turn, so index k names a tab button and its
                // content alike. OpenBar(k) relies on that pairing.
                holder->buttonSwitchImages.emplace_back(&images);
                bar->toBeDisplayed.emplace_back(
                    &ui::createElement(rt, "Content" + std::to_string(k), &drawer));
            }
            helper = &canvas.addComponent<UIBarAnimationhelper>();
            helper->animationBar = Handle<UIBarAnimator>(bar);
        });
        h.frame();  // requests come between frames of 0.02 s, as a tap's would
    }
    float y() const { return ui::rectOf(bar->object()).anchoredPosition().y; }
    // One character per content, in list order: ".X." means only content 1 is active.
    std::string contents() const {
        std::string s;
        for (const auto& c : bar->toBeDisplayed) s += c->activeSelf() ? 'X' : '.';
        return s;
    }

    ui::UiHarness h;
    UIBarAnimator* bar = nullptr;
    UIBarAnimationhelper* helper = nullptr;
    UIButtonSwitchHolder* holder = nullptr;
    // Keeps the index of the last button that raised onSelected. No button has index -1, so that
    // value means none has raised it yet.
    int selected = -1;
};

TEST_F(BarAnimatorTest, OpeningSlidesUpAndRequestsDuringASlideAreIgnored) {
    EXPECT_FLOAT_EQ(y(), -67.5f) << "parked at start";
    EXPECT_EQ(contents(), "...");
    helper->OpenPattern();  // OpenBar(1)
    EXPECT_EQ(holder->i, 1);
    EXPECT_EQ(selected, 1) << "the tab shows selected at once";
    EXPECT_EQ(contents(), ".X.");
    EXPECT_EQ(bar->currentIndex, 1);
    h.frames(5);  // 0.1 of 0.25 s
    // The slide is linear: 0.1 / 0.25 = 0.4 of the 367.5 units between parked and open, so y is
    // -67.5 + 147 = 79.5.
    EXPECT_NEAR(y(), -67.5f + 367.5f * 0.4f, 1e-3f);
    // Both kinds of request are tried in mid-slide. Had OpenBar(0) been accepted, the holder would
    // show 0 at once, as it does for a tab switch.
    bar->OpenBar(0);
    bar->CloseBar();
    EXPECT_EQ(holder->i, 1) << "ignored while sliding";
    h.frames(8);  // 0.26 s: the drawer is up
    EXPECT_FLOAT_EQ(y(), 300.0f);
    EXPECT_TRUE(bar->animating) << "until 0.1 s past the slide";
    EXPECT_FALSE(bar->opened);
    bar->OpenBar(1);
    // These frames bring the total to 18 * 0.02 = 0.36 s, just past the 0.25 s slide plus the 0.1
    // s of settling.
    h.frames(5);
    EXPECT_FALSE(bar->animating);
    EXPECT_TRUE(bar->opened);
    EXPECT_FLOAT_EQ(y(), 300.0f) << "the close asked for while settling was ignored";

    // Choosing the open tab again closes the drawer and deselects the tabs.
    bar->OpenBar(1);
    // 0.4 s covers a whole movement of 0.35 s, slide and settling together.
    h.runFor(0.4);
    EXPECT_FLOAT_EQ(y(), -67.5f);
    EXPECT_EQ(contents(), "...");
    EXPECT_EQ(holder->i, -1);
    EXPECT_FALSE(bar->opened);
    EXPECT_EQ(bar->currentIndex, -1);
}

TEST_F(BarAnimatorTest, SwitchingTabsGoesDownAndUpAgainWithTheNewContent) {
    bar->OpenBar(1);
    h.runFor(0.4);
    // The tab changes immediately but the content does not: the old one stays visible while the
    // drawer goes down, and is replaced only when it is out of the way.
    bar->OpenBar(0);
    EXPECT_EQ(holder->i, 0) << "the new tab shows at once";
    EXPECT_EQ(contents(), ".X.");
    h.runFor(0.26);
    EXPECT_FLOAT_EQ(y(), -67.5f) << "down first";
    EXPECT_EQ(contents(), ".X.");
    h.runFor(0.1);  // settled: the contents swap and the drawer starts up
    EXPECT_EQ(contents(), "X..");
    EXPECT_EQ(holder->i, 0) << "an automatic close keeps the tab";
    // The way up takes another 0.35 s, so only now are opened and currentIndex final.
    h.runFor(0.36);
    EXPECT_FLOAT_EQ(y(), 300.0f);
    EXPECT_TRUE(bar->opened);
    EXPECT_EQ(bar->currentIndex, 0);
}

TEST_F(BarAnimatorTest, ATabWithoutContentStillOpensTheDrawer) {
    // Index 5 lies past both lists of three. The holder still remembers it, while the bar records
    // -1 because there is no content to show.
    bar->OpenBar(5);
    EXPECT_EQ(holder->i, 5);
    EXPECT_EQ(selected, -1) << "there is no tab button 5";
    h.runFor(0.4);
    EXPECT_TRUE(bar->opened);
    EXPECT_EQ(bar->currentIndex, -1);
    EXPECT_EQ(contents(), "...");
    EXPECT_FLOAT_EQ(y(), 300.0f);

    // Hiding the bar parks it and forgets the tab.
    bar->object().setActive(false);
    // No frame runs between these calls and the checks, so parking happens immediately and not as
    // a slide.
    bar->object().setActive(true);
    EXPECT_FALSE(bar->opened);
    EXPECT_FLOAT_EQ(y(), -67.5f);
}

}  // namespace
}  // namespace clay
