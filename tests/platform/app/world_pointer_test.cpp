// Presses and drags on 3D objects reach their components through the main
// camera's ray and the colliders, the way the session wires them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app/script_host.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/collider.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_harness.h"

namespace clay {
namespace {

class Clay : public Component,
             public ui::PointerDownHandler,
             public ui::DragHandler,
             public ui::PointerUpHandler {
public:
    std::vector<std::string> heard;
    void OnPointerDown(const ui::PointerEventData&) override { heard.push_back("down"); }
    void OnDrag(const ui::PointerEventData&) override { heard.push_back("drag"); }
    void OnPointerUp(const ui::PointerEventData&) override { heard.push_back("up"); }
};

TEST(WorldPointer, PressDragAndReleaseReachTheObjectUnderTheFinger) {
    ui::UiHarness h(540, 960);
    Clay* clay = nullptr;
    h.build([&](Runtime& rt) {
        auto& eye = rt.createObject("Camera");
        eye.transform().setPosition({0.0f, 0.0f, -5.0f});
        eye.addComponent<Camera>();
        auto& lump = rt.createObject("Lump");
        lump.addComponent<BoxCollider>();
        clay = &lump.addComponent<Clay>();
    });
    h.events().worldRaycast = [&h](Vec2 p) { return app::pickWorld(h.runtime(), p); };

    h.drag({270.0f, 480.0f}, {300.0f, 470.0f},
           4);  // from the middle of the screen, where the box is
    ASSERT_FALSE(clay->heard.empty());
    EXPECT_EQ(clay->heard.front(), "down");
    EXPECT_EQ(clay->heard.back(), "up");
    EXPECT_NE(std::find(clay->heard.begin(), clay->heard.end(), "drag"), clay->heard.end());

    clay->heard.clear();
    h.tap(Vec2{20.0f, 20.0f});  // a corner: nothing there
    EXPECT_TRUE(clay->heard.empty());
}

// A window wider than the portrait design: the camera sees the game area, so
// the window's centre is the ray along the camera's forward, and a press on a
// bar beside the area finds nothing even where a collider lies along its ray.
TEST(WorldPointer, InAWideWindowTheAreasCentreRaysAlongForwardAndTheBarsPickNothing) {
    ui::UiHarness h(2160, 1080);
    Clay* lump = nullptr;
    Clay* wall = nullptr;
    Camera* camera = nullptr;
    h.build([&](Runtime& rt) {
        auto& eye = rt.createObject("Camera");
        eye.transform().setPosition({0.0f, 0.0f, -5.0f});
        camera = &eye.addComponent<Camera>();
        auto& small = rt.createObject("Lump");
        small.addComponent<BoxCollider>().size = Vec3(0.2f);
        lump = &small.addComponent<Clay>();
        auto& behind = rt.createObject("Wall");
        behind.transform().setPosition({0.0f, 0.0f, 10.0f});
        behind.addComponent<BoxCollider>().size = {200.0f, 200.0f, 1.0f};
        wall = &behind.addComponent<Clay>();
    });
    h.events().worldRaycast = [&h](Vec2 p) { return app::pickWorld(h.runtime(), p); };

    const Vec2 centre = Screen::windowToPixels({1080.0f, 540.0f});
    EXPECT_EQ(centre, Vec2(304.0f, 540.0f));
    const Ray ray = camera->ScreenPointToRay(centre);
    EXPECT_GT(glm::dot(ray.direction, Vec3(0.0f, 0.0f, 1.0f)), 0.99999f);

    struct Press {
        Vec2 windowPoint;
        Clay* hits;
    };
    const Press presses[] = {
        {{1080.0f, 540.0f}, lump},     // the window's centre is the area's
        {{800.0f, 540.0f}, wall},      // inside the area, beside the lump
        {{700.0f, 540.0f}, nullptr},   // the left bar
        {{1500.0f, 100.0f}, nullptr},  // the right bar
    };
    for (const Press& p : presses) {
        lump->heard.clear();
        wall->heard.clear();
        h.tap(Screen::topLeftToBottomLeft(Screen::windowToPixels(p.windowPoint)));
        EXPECT_EQ(!lump->heard.empty(), p.hits == lump)
            << p.windowPoint.x << ", " << p.windowPoint.y;
        EXPECT_EQ(!wall->heard.empty(), p.hits == wall)
            << p.windowPoint.x << ", " << p.windowPoint.y;
    }
}

}  // namespace
}  // namespace clay
