/*
 * Checks that pop-ups take turns through one shared slot, the static popUpOpened handle.
 * Activating a pop-up's object claims the slot if it is empty; otherwise the pop-up stays active
 * but unseen, with its panel at scale 0 and its shade off, and looks again in later frames.
 * Closing, hiding or destroying the holder empties the slot for the next one. The tests set
 * objects active, step frames and read the slot together with the count of openings.
 */
#include "ui/pop_up_panel.h"

#include <gtest/gtest.h>

#include "platform/runtime/harness.h"
#include "platform/ui/image.h"

namespace clay {
namespace {

// Counts the OnCustomEnable calls, which tells a pop-up that has really opened from one that is
// active but still waiting.
class CountingPopUp : public PopUpPanel {
public:
    int opened = 0;
    void OnCustomEnable() override { ++opened; }
};

// Pop-ups, hidden at load: a shade picture on the object and a child "Panel".
class PopUpPanelTest : public ::testing::Test {
protected:
    // The pictures and the panel exist before the pop-up component is added, and the object is
    // hidden last. With withPanel false there is no child named "Panel", so panelScale must not be
    // called on that pop-up: it dereferences the child without a check.
    CountingPopUp& add(Runtime& rt, const std::string& name, bool withPanel = true) {
        SceneObject& o = rt.createObject(name);
        o.addComponent<ui::Image>();
        if (withPanel) o.createChild("Panel").addComponent<ui::Image>();
        auto& popUp = o.addComponent<CountingPopUp>();
        o.setActive(false);
        return popUp;
    }
    void SetUp() override {
        h.build([this](Runtime& rt) {
            first = &add(rt, "First");
            second = &add(rt, "Second");
        });
    }
    static float panelScale(PopUpPanel& p) {
        return p.object().findChild("Panel")->transform().localScale().x;
    }
    static bool shadeOn(PopUpPanel& p) { return p.object().getComponent<ui::Image>()->enabled(); }

    SceneHarness h;
    CountingPopUp* first = nullptr;
    CountingPopUp* second = nullptr;
};

TEST_F(PopUpPanelTest, TwoShownInOneFrameOpenOneAfterTheOther) {
    first->object().setActive(true);
    second->object().setActive(true);
    EXPECT_EQ(PopUpPanel::popUpOpened.get(), &first->object()) << "the first opens at once";
    EXPECT_EQ(first->opened, 1);
    EXPECT_EQ(panelScale(*first), 1.0f);
    EXPECT_TRUE(shadeOn(*first));
    // Despite its name, image refers to the "Panel" child object and not to a picture component.
    EXPECT_EQ(first->image.get(), first->object().findChild("Panel"));

    h.frames(5);
    EXPECT_EQ(second->opened, 0) << "the second waits";
    EXPECT_EQ(panelScale(*second), 0.0f);
    EXPECT_FALSE(shadeOn(*second));

    first->Close();
    h.frame();  // the close takes a frame
    EXPECT_FALSE(first->object().activeSelf());
    EXPECT_EQ(PopUpPanel::popUpOpened.get(), nullptr);
    EXPECT_EQ(second->opened, 0);
    h.frame();  // the waiting one looks again
    EXPECT_EQ(PopUpPanel::popUpOpened.get(), &second->object());
    EXPECT_EQ(second->opened, 1);
    EXPECT_EQ(panelScale(*second), 1.0f);
    EXPECT_TRUE(shadeOn(*second));
}

TEST_F(PopUpPanelTest, OnlyHidingTheObjectFreesTheSlot) {
    first->object().setActive(true);
    // Hiding the panel alone leaves the pop-up registered.
    first->startSequence(first->ClosePanel(first->_background, false));
    h.frames(2);
    EXPECT_FALSE(first->object().findChild("Panel")->activeSelf());
    EXPECT_TRUE(first->object().activeSelf());
    EXPECT_EQ(PopUpPanel::popUpOpened.get(), &first->object());

    // Hiding the object by any means frees it; so does destroying it.
    first->object().setActive(false);
    EXPECT_EQ(PopUpPanel::popUpOpened.get(), nullptr);
    second->object().setActive(true);
    EXPECT_EQ(PopUpPanel::popUpOpened.get(), &second->object());
    h.runtime().destroy(second->object());
    // A frame passes before the slot is read, so the test does not require destroy to empty it at
    // once.
    h.frame();
    EXPECT_EQ(PopUpPanel::popUpOpened.get(), nullptr);

    // A pop-up that was closed opens again with its panel shown.
    first->object().setActive(true);
    // One opening came at the start of this test and one just now. The panel was hidden by
    // ClosePanel above, so opening has to show it again and cannot count on finding it active.
    EXPECT_EQ(first->opened, 2);
    EXPECT_TRUE(first->object().findChild("Panel")->activeSelf());
}

TEST_F(PopUpPanelTest, CloseOnAHiddenPopUpDoesNothing) {
    first->Close();
    h.frames(2);
    EXPECT_FALSE(first->object().activeSelf());
    EXPECT_TRUE(h.log().lines().empty());
    // Opening at the first try shows that the ignored Close left nothing behind that would shut
    // the pop-up or block it.
    first->object().setActive(true);
    EXPECT_EQ(first->opened, 1);
}

TEST_F(PopUpPanelTest, APopUpWithoutAPanelDoesNotHoldUpTheOthers) {
    CountingPopUp* broken = nullptr;
    h.build([&](Runtime& rt) {
        broken = &add(rt, "Broken", false);
        second = &add(rt, "Second");
    });
    broken->object().setActive(true);
    // The log and the slot are read with no frame in between, so the missing panel has to be
    // noticed while the object is being activated.
    EXPECT_TRUE(h.log().contains("has no panel"));
    EXPECT_EQ(PopUpPanel::popUpOpened.get(), nullptr);
    EXPECT_EQ(broken->opened, 0);
    second->object().setActive(true);
    EXPECT_EQ(second->opened, 1);

    // A panel that goes while its pop-up waits: the wait ends without taking the slot.
    second->object().setActive(false);
    CountingPopUp* third = nullptr;
    h.build([&](Runtime& rt) {
        second = &add(rt, "Second");
        third = &add(rt, "Third");
    });
    second->object().setActive(true);
    third->object().setActive(true);
    h.runtime().destroy(*third->object().findChild("Panel"));
    // The third is waiting and has lost its panel. Once the slot is empty it looks again, finds
    // nothing to open, logs that and gives up; had it claimed the slot, later pop-ups would wait
    // behind one that cannot be seen.
    second->object().setActive(false);
    h.frames(2);
    EXPECT_EQ(PopUpPanel::popUpOpened.get(), nullptr);
    EXPECT_TRUE(h.log().contains("has no panel to open"));
}

}  // namespace
}  // namespace clay
