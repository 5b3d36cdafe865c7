/*
 * Checks which object receives pointer notifications and in what order. A recorder component
 * writes each one down as a word, so a whole gesture can be compared with an expected list. The
 * interface is asked first, and a press that misses it goes to the world raycast callback, which
 * the fixture supplies. Points given to the harness count downwards from the top of the window,
 * while the raycast receives points counted upwards.
 */
#include "platform/ui/event_system.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "ui_test_scene.h"

namespace clay::ui {
namespace {

// Writes down every notification it gets, with the finger's position.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public InitializePotentialDragHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    std::vector<std::string> events;
    std::optional<WorldHit> lastHit;
    void OnPointerDown(const PointerEventData& e) override {
        events.push_back("down");
        // Kept from the press alone, so later notifications of the same gesture do not overwrite
        // it.
        lastHit = e.worldHit;
    }
    void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(const PointerEventData&) override { events.push_back("click"); }
    void OnPointerEnter(const PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(const PointerEventData&) override { events.push_back("exit"); }
    void OnInitializePotentialDrag(const PointerEventData&) override {
        events.push_back("potential");
    }
    void OnBeginDrag(const PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(const PointerEventData& e) override {
        // The horizontal step is cut to a whole number to give text that compares exactly.
        events.push_back("drag " + std::to_string(int(e.delta.x)));
    }
    void OnEndDrag(const PointerEventData&) override { events.push_back("end"); }
};

using Events = std::vector<std::string>;

// A button-sized panel at the top of the screen and a 3D "Pot" that the
// world raycast reports for the lower half of the screen.
class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([&](Runtime& rt) {
            Canvas& canvas = createCanvas(rt, "Canvas");
            SceneObject& panel =
                box(rt, "Panel", &canvas.object(), {0, -100}, {400, 200}, {0.5f, 1});
            ui = &panel.addComponent<Recorder>();
            // Lies over the middle of the panel, so a tap there meets this object before its
            // parent.
            plain = &box(rt, "Plain", &panel, {0, 0}, {100, 100});  // no handlers of its own
            pot = &rt.createObject("Pot").addComponent<Recorder>();
        });
        h.events().worldRaycast = [this](Vec2 p) -> std::optional<WorldHit> {
            // Misses above the middle of the 1920-pixel screen, which leaves the area around the
            // panel without any world object.
            if (p.y > 960) return std::nullopt;
            return WorldHit{&pot->object(), {0, 1, 2}, 5.0f};
        };
    }
    Vec2 onPanel() const { return h.pointAt(rectOf(ui->object())); }

    UiHarness h;
    Recorder* ui = nullptr;
    Recorder* pot = nullptr;
    SceneObject* plain = nullptr;
};

TEST_F(EventSystemTest, PressesOffTheInterfaceReachTheObjectTheWorldRaycastFinds) {
    // Sixty pixels in three moves give steps of 20. The first step already passes the threshold,
    // so begin and a drag come from the same move. The pot is still under the pointer at the end,
    // so a click follows up, and end comes last.
    h.drag({300, 1500}, {360, 1500}, 3);
    EXPECT_EQ(pot->events, (Events{"down", "potential", "begin", "drag 20", "drag 20", "drag 20",
                                   "up", "click", "end"}));
    ASSERT_TRUE(pot->lastHit.has_value());
    EXPECT_EQ(pot->lastHit->distance, 5.0f);
    EXPECT_TRUE(ui->events.empty());
}

TEST_F(EventSystemTest, InterfaceOverThePotTakesThePress) {
    // Reports the pot everywhere, so only the panel can keep the press from reaching it.
    h.events().worldRaycast = [this](Vec2) {
        return std::optional<WorldHit>(WorldHit{&pot->object(), {}, 1});
    };
    h.tap(onPanel());
    EXPECT_TRUE(pot->events.empty());
    EXPECT_EQ(ui->events, (Events{"enter", "down", "potential", "up", "click", "exit"}));
}

TEST_F(EventSystemTest, ObjectsWithoutHandlersPassNotificationsToTheirParents) {
    h.tap(h.pointAt(rectOf(*plain)));
    EXPECT_EQ(ui->events, (Events{"enter", "down", "potential", "up", "click", "exit"}));
}

TEST_F(EventSystemTest, DragStartsOnlyPastTheThresholdAndLeavingEndsTheHover) {
    h.events().dragThreshold = 10;
    const Vec2 start = onPanel();
    h.press(start);
    h.frame();
    // Six pixels stay below the threshold of 10, so no drag begins yet.
    h.move(start + Vec2{6, 0});
    h.frame();
    EXPECT_EQ(ui->events, (Events{"enter", "down", "potential"}));
    h.move(start + Vec2{0, -400});  // off the panel, upwards past the screen's top half
    h.frame();
    h.release();
    h.frame();
    EXPECT_EQ(ui->events,
              (Events{"enter", "down", "potential", "exit", "begin", "drag -6", "up", "end"}));
}

// Both fingers share one touch device and differ only by fingerId, which is what keeps their
// presses apart.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = 9;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(EventSystemFingers, TwoFingersPressTwoButtonsAtOnce) {
    UiHarness h;
    Button* left = nullptr;
    Button* right = nullptr;
    h.build([&](Runtime& rt) {
        Canvas& canvas = createCanvas(rt, "Canvas");
        left = &box(rt, "Left", &canvas.object(), {-300, 0}, {200, 200}).addComponent<Button>();
        right = &box(rt, "Right", &canvas.object(), {300, 0}, {200, 200}).addComponent<Button>();
    });
    int clicks = 0;
    // Adding 1 and 10 makes the sum tell which buttons were clicked: 10 means right only, 11 means
    // each once.
    left->onClick.add([&] { clicks += 1; });
    right->onClick.add([&] { clicks += 10; });
    // The button centres lie 300 units either side of 540, at 240 and 840, divided by the width
    // because SDL finger positions are fractions.
    Input::handleEvent(finger(SDL_FINGERDOWN, 1, 240.0f / 1080, 0.5f));
    Input::handleEvent(finger(SDL_FINGERDOWN, 2, 840.0f / 1080, 0.5f));
    h.frame();
    EXPECT_TRUE(left->isPointerDown());
    EXPECT_TRUE(right->isPointerDown());
    // The second finger lifts first, which must click the right button and leave the left one's
    // press waiting for its own finger.
    Input::handleEvent(finger(SDL_FINGERUP, 2, 840.0f / 1080, 0.5f));
    h.frame();
    EXPECT_EQ(clicks, 10);
    Input::handleEvent(finger(SDL_FINGERUP, 1, 240.0f / 1080, 0.5f));
    h.frame();
    EXPECT_EQ(clicks, 11);
}

}  // namespace
}  // namespace clay::ui
