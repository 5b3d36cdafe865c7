/*
 * Checks which interface objects lie under a screen point and in what order, and whether a finger
 * or the pointer is over the interface. Most tests query a fixed scene of overlapping boxes by
 * position and compare the names found, topmost first. They then change one property, such as
 * visibility, a group, a mask or the canvas order, and query again. Query points count y from the
 * bottom of the screen, while touches sent through the harness count it from the top.
 */
#include "platform/ui/raycast.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "ui_test_scene.h"

namespace clay::ui {
namespace {

// On a 540 x 960 screen (scale 0.5): a 400 x 400 panel in the middle
// (screen 170..370 x 380..580) holding a 100 x 100 "Inner" at its
// top-left corner (screen 170..220 x 530..580) and an "Over" that covers
// the right half of the panel (screen 270..370).
class UiRaycastTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([&](Runtime& rt) {
            canvas = &createCanvas(rt, "Canvas");
            panel = &box(rt, "Panel", &canvas->object(), {0, 0}, {400, 400});
            // The anchor also serves as the box's pivot, so (0, 1) with no offset puts Inner's
            // top-left corner on the panel's and keeps Inner inside.
            inner = &box(rt, "Inner", panel, {0, 0}, {100, 100}, {0, 1});
            over = &box(rt, "Over", panel, {0, 0}, {200, 400}, {1, 0.5f});
        });
    }
    std::vector<std::string> namesAt(Vec2 p) {
        std::vector<std::string> names;
        for (const auto& hit : raycastAll(h.runtime(), p)) names.push_back(hit.object->name());
        return names;
    }
    using Names = std::vector<std::string>;

    UiHarness h{540, 960};
    Canvas* canvas = nullptr;
    SceneObject* panel = nullptr;
    SceneObject* inner = nullptr;
    SceneObject* over = nullptr;
};

TEST_F(UiRaycastTest, HitsAreTopmostFirstThroughNestedRectangles) {
    EXPECT_EQ(namesAt({200, 550}), (Names{"Inner", "Panel"}));
    EXPECT_EQ(namesAt({200, 400}), (Names{"Panel"}));
    EXPECT_EQ(namesAt({300, 400}), (Names{"Over", "Panel"}));
    // This point is left of the panel's edge at 170. The canvas object is not reported as a hit
    // itself.
    EXPECT_EQ(namesAt({100, 400}), Names{});
    const auto top = raycast(h.runtime(), {200, 550});
    ASSERT_TRUE(top.has_value());
    // The chain climbs from the object hit through its parents and does include the canvas.
    EXPECT_EQ(hitChain(*top), (std::vector<SceneObject*>{inner, panel, &canvas->object()}));
}

TEST_F(UiRaycastTest, InvisibleTargetsCountButNonTargetsGroupsAndInactiveObjectsDoNot) {
    over->getComponent<Image>()->color = Color::clear();
    EXPECT_EQ(namesAt({300, 400}), (Names{"Over", "Panel"}));

    over->getComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(namesAt({300, 400}), (Names{"Panel"}));

    inner->setActive(false);
    EXPECT_EQ(namesAt({200, 550}), (Names{"Panel"}));
    inner->setActive(true);

    // The group sits on the panel alone but also takes its child Inner out of the result.
    auto& group = panel->addComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(namesAt({200, 550}), Names{});
}

TEST_F(UiRaycastTest, AnOverlayThatLetsTapsThroughWhileClearBlocksOnlyWhileItShows) {
    Image& overlay = *over->getComponent<Image>();
    overlay.raycastWhileClear = false;
    // A zero in either alpha lets the tap through to the panel. An alpha as low as 0.01 already
    // blocks, so being barely visible counts as showing.
    struct Case {
        float colorAlpha, tintAlpha;
        bool blocks;
    };
    for (const Case& c : {Case{0.0f, 1.0f, false}, Case{0.01f, 1.0f, true}, Case{1.0f, 0.0f, false},
                          Case{1.0f, 1.0f, true}}) {
        overlay.color = Color{0, 0, 0, c.colorAlpha};
        overlay.setTintAlpha(c.tintAlpha);
        EXPECT_EQ(namesAt({300, 400}), c.blocks ? (Names{"Over", "Panel"}) : (Names{"Panel"}))
            << c.colorAlpha << " x " << c.tintAlpha;
    }
}

TEST_F(UiRaycastTest, MasksClipTheirChildren) {
    rectOf(*inner).setAnchoredPosition({-80, 0});  // half outside the panel, to the left
    // Eighty units are 40 pixels, so Inner now spans 130..180 while the panel begins at 170. The
    // mask cuts off x = 140; x = 180 is Inner's right edge and still counts as a hit.
    EXPECT_EQ(namesAt({140, 550}), (Names{"Inner"}));
    panel->addComponent<RectMask2D>();
    EXPECT_EQ(namesAt({140, 550}), Names{});
    EXPECT_EQ(namesAt({180, 550}), (Names{"Inner", "Panel"}));
}

TEST_F(UiRaycastTest, HigherCanvasesLieOverLowerOnes) {
    // The fixture's pointers are not updated by this second build and still refer to the first
    // scene, so they must not be used from here on.
    h.build([&](Runtime& rt) {  // a new scene: the top canvas is made first
        // The canvas order, 10 against 0, decides which lies on top, not the order of creation.
        Canvas& top = createCanvas(rt, "Top", 10);
        Canvas& low = createCanvas(rt, "Low", 0);
        box(rt, "Popup", &top.object(), {0, 0}, {1080, 1920});
        box(rt, "Back", &low.object(), {0, 0}, {1080, 1920});
    });
    EXPECT_EQ(namesAt({10, 10}), (Names{"Popup", "Back"}));
}

TEST_F(UiRaycastTest, FingersAndThePointerOverTheInterface) {
    EXPECT_FALSE(isPointerOverGameObject(0));
    EXPECT_FALSE(isPointerOverGameObject());
    // Measured from the top, 960 - 550 is the point 550 from the bottom, which lies on Inner.
    h.press({200, 960 - 550});
    h.frame();
    EXPECT_TRUE(isPointerOverGameObject(0));
    EXPECT_TRUE(isPointerOverGameObject());
    EXPECT_TRUE(isAnyTouchOverGameObject());
    EXPECT_FALSE(isPointerOverGameObject(1));
    // The finger stays down but leaves the panel. The answer follows where the finger is now, not
    // where it was pressed.
    h.move({20, 20});
    h.frame();
    EXPECT_FALSE(isPointerOverGameObject(0));
    EXPECT_FALSE(isAnyTouchOverGameObject());
}

}  // namespace
}  // namespace clay::ui
