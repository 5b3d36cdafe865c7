#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

#include "platform/ui/ui_walk.h"
#include "ui_test_scene.h"

namespace clay::ui {
namespace {

struct ScaleCase {
    Vec2 screen;
    float match;
    float scale;
};

TEST(CanvasScaler, BlendsWidthAndHeightRatiosInLogSpace) {
    const ScaleCase cases[] = {
        {{1080, 1920}, 0.5f, 1.0f}, {{540, 960}, 0.5f, 0.5f},  {{2160, 960}, 0.5f, 1.0f},
        {{2160, 960}, 0.0f, 2.0f},  {{2160, 960}, 1.0f, 0.5f}, {{1440, 2560}, 0.5f, 4.0f / 3.0f},
        {{1080, 2400}, 0.0f, 1.0f},
    };
    CanvasScaler scaler;
    for (const auto& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.scaleFor(c.screen), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " @" << c.match;
    }
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2.0f;
    EXPECT_EQ(scaler.scaleFor({100, 100}), 2.0f);
}

TEST(Canvas, NestedRectanglesLandInWindowPixelsThroughTheScale) {
    UiHarness h(540, 960);  // half the reference: scale 0.5
    RectTransform* panel = nullptr;
    RectTransform* inset = nullptr;
    h.build([&](Runtime& rt) {
        Canvas& canvas = createCanvas(rt, "Canvas");
        SceneObject& p = box(rt, "Panel", &canvas.object(), {-20, -20}, {200, 100}, {1, 1});
        SceneObject& i = createStretched(rt, "Inset", &p);
        rectOf(i).setOffsetMin({10, 10});
        rectOf(i).setOffsetMax({-20, -30});
        panel = &rectOf(p);
        inset = &rectOf(i);
    });
    expectNear(screenRect(*panel), {430, 900, 100, 50});
    expectNear(screenRect(*inset), {435, 905, 85, 30});

    // A different screen moves everything once the interface is laid out again.
    h.setScreen(1080, 1920);
    updateLayout(h.runtime(), screenSize());
    expectNear(screenRect(*panel), {860, 1800, 200, 100});
    expectNear(screenRect(*inset), {870, 1810, 170, 60});
}

TEST(Canvas, RootCanvasesSortByOrderThenHierarchy) {
    UiHarness h;
    std::vector<Canvas*> made;
    h.build([&](Runtime& rt) {
        made.push_back(&createCanvas(rt, "A", 5));
        made.push_back(&createCanvas(rt, "B", -1));
        made.push_back(&createCanvas(rt, "C", 5));
        SceneObject& inner = createElement(rt, "Inner", &made[0]->object());
        inner.addComponent<Canvas>();  // nested: part of A, not a root
    });
    const auto roots = Canvas::rootCanvases(h.runtime());
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0], made[1]);
    EXPECT_EQ(roots[1], made[0]);
    EXPECT_EQ(roots[2], made[2]);
}

}  // namespace
}  // namespace clay::ui
