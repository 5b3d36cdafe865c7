// A scene harness that knows the interface: a screen of a given size, an
// event system on the runtime (so each frame applies the injected input and
// dispatches it), and helpers to touch the screen, press the back key, tilt
// and type. Positions are game pixels with a top-left origin, the way
// scripts give them; pointAt() gives the top-left position of an element's
// centre. Frames use a fixed frame time; nothing reads the wall clock.
// Input and Screen are reset when the harness is made and when it goes.
#pragma once

#include <memory>
#include <string>

#include "platform/render/ui_draw_list.h"
#include "platform/runtime/harness.h"
#include "platform/ui/event_system.h"

namespace clay::ui {

class RectTransform;

class UiHarness : public SceneHarness {
public:
    explicit UiHarness(int screenWidth = 1080, int screenHeight = 1920, std::uint32_t seed = 1);
    ~UiHarness() override;

    EventSystem& events() { return *events_; }
    void setScreen(int width, int height);

    // Queue input for the next frame.
    void press(Vec2 topLeft);
    void move(Vec2 topLeft);
    void release(Vec2 topLeft);
    void release();
    void backKey(bool down);
    void tilt(Vec3 acceleration);
    void type(const std::string& utf8);

    // Whole gestures, each running its frames.
    void tap(Vec2 topLeft, float deltaTime = 0.02f);
    void tap(const RectTransform& element, float deltaTime = 0.02f);
    // Press at `from`, `steps` frames of moves to `to`, release; one frame each.
    void drag(Vec2 from, Vec2 to, int steps = 10, float deltaTime = 0.02f);
    void pressBackKey(float deltaTime = 0.02f);

    // The element's centre in top-left game pixels.
    Vec2 pointAt(const RectTransform& element) const;
    // A fresh draw list of the whole interface.
    UiDrawList drawList();

private:
    std::unique_ptr<EventSystem> events_;
};

}  // namespace clay::ui
