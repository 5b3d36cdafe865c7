/*
 * Checks how canvases turn design units into screen pixels and in what order they are stacked. The
 * scaler derives a factor from the screen size, layout applies it to nested rectangles, and input
 * events go back through the same mapping to reach buttons. Sizes in the scenes are units of a
 * 1080 x 1920 design; the expected rectangles are pixels counted from the lower left.
 */
#include "platform/ui/canvas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/button.h"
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
    // At 2160 x 960 the ratios are 2 and 0.5. Their base-2 logarithms, 1 and -1, average to 0 at
    // match 0.5, which gives scale 1, where a plain average would give 1.25. Match 0 takes the
    // width ratio alone and match 1 the height ratio alone.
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
    // In this mode the screen size plays no part.
    EXPECT_EQ(scaler.scaleFor({100, 100}), 2.0f);
}

TEST(Canvas, NestedRectanglesLandInWindowPixelsThroughTheScale) {
    UiHarness h(540, 960);  // half the reference: scale 0.5
    RectTransform* panel = nullptr;
    RectTransform* inset = nullptr;
    h.build([&](Runtime& rt) {
        Canvas& canvas = createCanvas(rt, "Canvas");
        // The anchor (1, 1) also serves as the pivot, so the panel's upper right corner sits 20
        // units inside the canvas corner. Its left edge is at 1080 - 20 - 200 = 860 units, or 430
        // pixels at scale 0.5.
        SceneObject& p = box(rt, "Panel", &canvas.object(), {-20, -20}, {200, 100}, {1, 1});
        SceneObject& i = createStretched(rt, "Inset", &p);
        rectOf(i).setOffsetMin({10, 10});
        // The offsets take 10 + 20 units off the width and 10 + 30 off the height: 200 x 100
        // becomes 170 x 60, or 85 x 30 pixels.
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

// A window wider than the portrait design: the canvas covers the centred game
// area (608 x 1080 pixels from x = 776), and window points reach it through
// the same mapping, so a tap just inside an edge of the area hits the button
// at that edge and a tap on the bar beside it hits nothing.
TEST(Canvas, ALandscapeWindowShowsThePortraitCanvasAndTapsAtItsEdgesHitTheEdgeButtons) {
    UiHarness h(2160, 1080);
    Canvas* canvas = nullptr;
    std::vector<std::string> clicked;
    h.build([&](Runtime& rt) {
        canvas = &createCanvas(rt, "Canvas");
        for (auto [name, anchor] : {std::pair{"Left", Vec2{0.0f, 0.5f}},
                                    {"Right", {1.0f, 0.5f}},
                                    {"Top", {0.5f, 1.0f}}}) {
            SceneObject& o = box(rt, name, &canvas->object(), {0, 0}, {100, 100}, anchor);
            // The name is copied into the listener through an initialiser, since a structured
            // binding cannot be captured directly before C++20. The vector is captured by
            // reference and outlives the build callback.
            o.addComponent<Button>().onClick.add(
                [&clicked, name = name] { clicked.push_back(name); });
        }
    });
    expectNear(screenRect(rectOf(canvas->object())), {0, 0, 608, 1080});
    // The area's width is rounded to whole pixels, so 608 / 1080 differs slightly from 1080 / 1920
    // and the blend needs this tolerance.
    EXPECT_NEAR(canvas->scaleFactor(), 0.5625f, 1e-3f);  // the design at 1080 pixels high

    const auto mouse = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    };
    // SDL gives finger positions as fractions of the window, unlike the whole pixels of mouse
    // events.
    const auto finger = [](Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.touchId = 77;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    struct Tap {
        int x, y;  // window pixels, top-left origin
        bool byFinger;
        const char* hits;
    };
    // The area ends at 776 + 608 = 1384, so 1382 is inside and 1386 is on the bar; 777 and 774 do
    // the same for the left edge.
    const Tap taps[] = {
        {777, 540, false, "Left"},  {774, 540, false, ""},   {1382, 540, false, "Right"},
        {1386, 540, false, ""},     {1080, 1, false, "Top"}, {777, 540, true, "Left"},
        {1382, 540, true, "Right"}, {1386, 540, true, ""},
    };
    for (const Tap& tap : taps) {
        clicked.clear();
        // Half a pixel is added to aim at the pixel's centre, so a finger tap and a mouse tap name
        // the same spot.
        const float fx = (tap.x + 0.5f) / 2160.0f, fy = (tap.y + 0.5f) / 1080.0f;
        Input::handleEvent(tap.byFinger ? finger(SDL_FINGERDOWN, fx, fy)
                                        : mouse(SDL_MOUSEBUTTONDOWN, tap.x, tap.y));
        h.frame();
        Input::handleEvent(tap.byFinger ? finger(SDL_FINGERUP, fx, fy)
                                        : mouse(SDL_MOUSEBUTTONUP, tap.x, tap.y));
        h.frame();
        const std::string hit = clicked.empty() ? "" : clicked.front();
        EXPECT_EQ(hit, tap.hits) << "tap at " << tap.x << ", " << tap.y
                                 << (tap.byFinger ? " by finger" : " by mouse");
        EXPECT_LE(clicked.size(), 1u);
    }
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
    // B comes first with -1. A and C tie at 5 and keep their hierarchy order.
    const auto roots = Canvas::rootCanvases(h.runtime());
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0], made[1]);
    EXPECT_EQ(roots[1], made[0]);
    EXPECT_EQ(roots[2], made[2]);
}

}  // namespace
}  // namespace clay::ui
