/*
 * Steps sliding panels through time and checks where they stand, when they hide and when their
 * actions run. Tests build panels under one canvas, start a slide by showing a panel or calling
 * its play methods, then advance the harness in frames of 0.02 s. A slide lasts 0.25 s, so it
 * arrives on the 13th frame and is wrapped up on the 14th, which is why many tests step 14 or 15
 * frames. Positions are in window pixels, and the closed place lies a share of the canvas away
 * from the open one.
 */
#include "ui/custom_animation.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/ui_harness.h"

namespace clay {
namespace {

// Panels centred on a 1080 x 1920 canvas at scale 1: open at (540, 960).
class CustomAnimationTest : public ::testing::Test {
protected:
    // Needs the canvas, so it may be called only from inside build(). The Content child is there
    // for the group test, which watches a waiting panel hide its contents. A panel built hidden
    // stays at rest until a test opens it; one built shown starts closing by itself.
    CustomAnimation& panel(Runtime& rt, const std::string& name, bool shown) {
        SceneObject& o = ui::createElement(rt, name, canvas, {0, 0}, {600, 400});
        o.createChild("Content");
        auto& animation = o.addComponent<CustomAnimation>();
        o.setActive(shown);
        return animation;
    }
    // Makes the canvas before running the caller's part, because panel() uses it as the parent.
    void build(const std::function<void(Runtime&)>& more) {
        h.build([&](Runtime& rt) {
            canvas = &ui::createCanvas(rt, "Canvas").object();
            more(rt);
        });
    }
    static float y(const CustomAnimation& a) { return a.transform().position().y; }

    ui::UiHarness h;
    SceneObject* canvas = nullptr;
};

// Open at 960 and closed at 960 - 192 = 768. Five frames are 0.1 / 0.25 = 0.4 of the way, so y is
// 960 - 76.8 = 883.2.
TEST_F(CustomAnimationTest, APanelShownAtLoadSlidesToItsClosedPlaceAndHides) {
    CustomAnimation* a = nullptr;
    build([&](Runtime& rt) { a = &panel(rt, "A", true); });
    EXPECT_FLOAT_EQ(a->length, 192.0f) << "10 % of 1920";
    EXPECT_FLOAT_EQ(a->initPosition.y, 960.0f);
    EXPECT_FLOAT_EQ(a->targetedPosition.y, 768.0f);
    h.frames(5);  // 0.1 of 0.25 s
    EXPECT_NEAR(y(*a), 960.0f - 192.0f * 0.4f, 1e-3f);
    h.frames(8);  // 0.26 s: the last placement, held at the end
    EXPECT_FLOAT_EQ(y(*a), 768.0f);
    // Arriving and hiding fall on different frames: the panel is still active on the frame that
    // reaches 768 and hides on the next.
    EXPECT_TRUE(a->object().activeSelf());
    h.frame();
    EXPECT_FALSE(a->object().activeSelf());
}

// Up and Down take their share of the height, Left and Right of the width. At 540 x 960, 10 % down
// is 96 pixels and 50 % left is 270. Each case needs a window of its own size, hence no fixture.
TEST(CustomAnimationLength, IsAShareOfTheRootCanvasInWindowPixels) {
    struct Case {
        int width, height;
        bool canvas;
        UIAnimationDirection direction;
        float percatage;
        Vec3 closedOffset;
    };
    const Case cases[] = {
        {1080, 1920, true, UIAnimationDirection::Down, 10, {0, -192, 0}},
        {540, 960, true, UIAnimationDirection::Down, 10, {0, -96, 0}},  // canvas scale 0.5
        {540, 960, true, UIAnimationDirection::Left, 50, {-270, 0, 0}},
        {1080, 1920, true, UIAnimationDirection::Up, 25, {0, 480, 0}},
        {1080, 1920, true, UIAnimationDirection::Right, 100, {1080, 0, 0}},
        {800, 600, false, UIAnimationDirection::Up, 50, {0, 300, 0}},  // the screen itself
    };
    for (const Case& c : cases) {
        ui::UiHarness h(c.width, c.height);
        CustomAnimation* a = nullptr;
        h.build([&](Runtime& rt) {
            SceneObject* parent = c.canvas ? &ui::createCanvas(rt, "Canvas").object() : nullptr;
            // Without a canvas the panel is a plain root object and the window is measured
            // instead: 50 % of 600 is 300.
            SceneObject& o = c.canvas ? ui::createElement(rt, "A", parent, {0, 0}, {100, 100})
                                      : rt.createObject("A");
            a = &o.addComponent<CustomAnimation>();
            // Set inside the build callback, these are in place before the panel works out its two
            // places.
            a->direction = c.direction;
            a->percatage = c.percatage;
            a->forceClosed = true;
        });
        // Compares the distance between the places, so a case need not state where the panel was
        // put.
        const Vec3 offset = a->targetedPosition - a->initPosition;
        EXPECT_NEAR(offset.x, c.closedOffset.x, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(offset.y, c.closedOffset.y, 1e-3f) << c.width << "x" << c.height;
        EXPECT_EQ(a->transform().position(), a->targetedPosition) << "forceClosed starts closed";
    }
}

TEST_F(CustomAnimationTest, OpeningSlidesInAndRunsItsActionOnce) {
    CustomAnimation* a = nullptr;
    build([&](Runtime& rt) { a = &panel(rt, "A", false); });
    int first = 0, second = 0;
    a->PlayOpenAnimation([&first] { ++first; });
    EXPECT_TRUE(a->object().activeSelf());
    EXPECT_TRUE(a->Opening);
    EXPECT_FLOAT_EQ(y(*a), 768.0f) << "placed at the closed place, then slid";
    h.frames(5);
    EXPECT_NEAR(y(*a), 768.0f + 192.0f * 0.4f, 1e-3f);
    // Another open while opening only replaces the action: no restart.
    a->PlayOpenAnimation([&second] { ++second; });
    // The sixth frame is 0.12 / 0.25 = 0.48 of the way, at 860.16. A restarted slide would be only
    // 0.08 along, at 783.36.
    h.frame();
    EXPECT_NEAR(y(*a), 768.0f + 192.0f * 0.48f, 1e-3f);
    h.frames(20);
    EXPECT_FLOAT_EQ(y(*a), 960.0f);
    EXPECT_TRUE(a->Opened);
    // The replaced action is dropped for good; only the one given last runs when the panel has
    // opened.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    a->PlayCloseAnimation();
    // Thirteen frames to reach the closed place and one more to hide.
    h.frames(14);
    EXPECT_FALSE(a->object().activeSelf());
    EXPECT_FALSE(a->Opened);
    EXPECT_FLOAT_EQ(y(*a), 768.0f);

    // A close asked of a panel that is not opening only keeps the action.
    a->object().setActive(true);
    int closed = 0;
    a->PlayCloseAnimation([&closed] { ++closed; });
    EXPECT_FLOAT_EQ(y(*a), 768.0f);
    h.frames(14);
    EXPECT_FLOAT_EQ(y(*a), 768.0f) << "no slide: it was closed already";
}

TEST_F(CustomAnimationTest, AGroupOpensOnePanelAtATime) {
    CustomAnimation *a = nullptr, *b = nullptr;
    build([&](Runtime& rt) {
        a = &panel(rt, "A", false);
        b = &panel(rt, "B", false);
        // Each panel lists the other, so whichever opens second finds the first and waits. Both
        // must exist before the lists are filled.
        a->WaitingPanels.emplace_back(b);
        b->WaitingPanels.emplace_back(a);
    });
    a->PlayOpenAnimation();
    h.frames(15);
    EXPECT_TRUE(a->Opened);
    b->PlayOpenAnimation();
    // A waiting panel reports the one it waits for; once its turn comes it reports itself.
    EXPECT_EQ(b->GetCurrentOpened(), a);
    h.frames(3);
    SceneObject* content = b->object().findChild("Content");
    EXPECT_FALSE(content->activeSelf()) << "waiting with its contents hidden";
    content->setActive(true);  // shown again by someone: hidden again the next frame
    h.frame();
    EXPECT_FALSE(content->activeSelf());
    EXPECT_FLOAT_EQ(y(*b), 768.0f) << "waiting where it was put";

    int closed = 0;
    a->PlayCloseAnimation([&closed] { ++closed; });
    // A has reached its closed place but is still active, and the group stays taken until it
    // hides.
    h.frames(13);
    EXPECT_FALSE(content->activeSelf()) << "still waiting while A slides out";
    h.frame();  // A hides and hands the group over
    EXPECT_FALSE(a->object().activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(b->GetCurrentOpened(), b);
    // The turn passed on the frame before; B shows its contents and starts to slide on this one.
    h.frame();
    EXPECT_TRUE(content->activeSelf());
    EXPECT_GT(y(*b), 768.0f);
    h.frames(14);
    EXPECT_FLOAT_EQ(y(*b), 960.0f);
    EXPECT_TRUE(b->Opened);
}

// The panel never hides, so the end of its close comes round again every frame: once by frame 14,
// then three more times. An action given to such a panel must bear being repeated.
TEST_F(CustomAnimationTest, DontDeactiveKeepsThePanelAndRepeatsTheCloseAction) {
    CustomAnimation* a = nullptr;
    build([&](Runtime& rt) {
        a = &panel(rt, "A", false);
        a->dontDeactive = true;
    });
    a->PlayOpenAnimation();
    h.frames(15);
    int closed = 0;
    a->PlayCloseAnimation([&closed] { ++closed; });
    h.frames(14);
    EXPECT_EQ(closed, 1);
    h.frames(3);
    EXPECT_EQ(closed, 4);
    EXPECT_TRUE(a->object().activeSelf());
}

TEST_F(CustomAnimationTest, AnAutoPanelOpensFromItsClosedPlaceBeforeStart) {
    CustomAnimation* a = nullptr;
    build([&](Runtime& rt) {
        // Built hidden, so the settings below are in place before the panel first wakes.
        a = &panel(rt, "A", false);
        a->autoOpen = true;
        a->direction = UIAnimationDirection::Left;
        a->percatage = 50;
    });
    // The closed place is 50 % of 1080 to the left, 540 - 540 = 0, and enabling puts the panel
    // there before its start has run. If start took the current position for the open place, the
    // panel would open at 0 and not at 540.
    a->object().setActive(true);  // wakes, enables (opens), starts next frame
    EXPECT_TRUE(a->Opening);
    EXPECT_FLOAT_EQ(a->transform().position().x, 0.0f) << "540 to the left";
    h.frames(15);
    EXPECT_FLOAT_EQ(a->transform().position().x, 540.0f) << "start kept the open place";
    EXPECT_FLOAT_EQ(a->initPosition.x, 540.0f);
}

}  // namespace
}  // namespace clay
