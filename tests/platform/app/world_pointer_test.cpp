// Presses and drags on 3D objects reach their components through the main
// camera's ray and the colliders, the way the game loop wires them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app/script_host.h"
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

}  // namespace
}  // namespace clay
