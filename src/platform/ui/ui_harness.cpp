/*
 * Drives the interface from code by injecting input and running frames that process it. The
 * single-step helpers only queue input, while the gesture helpers run a frame after each step.
 * Input and Screen are shared by the whole program, so two harnesses alive at once would reset
 * each other's state.
 */
#include "platform/ui/ui_harness.h"

#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/ui/draw_list_builder.h"
#include "platform/ui/rect_transform.h"

namespace clay::ui {

UiHarness::UiHarness(int screenWidth, int screenHeight, std::uint32_t seed) : SceneHarness(seed) {
    Input::reset();
    Input::setMouseActsAsFinger(true);
    Screen::reset();
    Screen::setSize(screenWidth, screenHeight);
    events_ = std::make_unique<EventSystem>(runtime());
}

UiHarness::~UiHarness() {
    // The event system was made on the base class's runtime, so it goes before the base destructor
    // runs.
    events_.reset();
    Input::reset();
    Screen::reset();
}

void UiHarness::setScreen(int width, int height) {
    Screen::setSize(width, height);
}

void UiHarness::press(Vec2 p) {
    Input::injectPress(p);
}
void UiHarness::move(Vec2 p) {
    Input::injectMove(p);
}
void UiHarness::release(Vec2 p) {
    Input::injectRelease(p);
}
void UiHarness::release() {
    Input::injectRelease();
}
void UiHarness::backKey(bool down) {
    Input::injectBackKey(down);
}
void UiHarness::tilt(Vec3 a) {
    Input::injectTilt(a);
}
void UiHarness::type(const std::string& utf8) {
    Input::injectText(utf8);
}

void UiHarness::tap(Vec2 p, float dt) {
    press(p);
    // Press and release fall in separate frames, so the touch is down for one frame before it
    // ends.
    frame(dt);
    release(p);
    frame(dt);
}

void UiHarness::tap(const RectTransform& element, float dt) {
    tap(pointAt(element), dt);
}

void UiHarness::drag(Vec2 from, Vec2 to, int steps, float dt) {
    press(from);
    frame(dt);
    // At least one move is made, and the last lands on the end point: from 100 to 200 in 4 steps
    // gives 125, 150, 175, 200. With the press and release that is steps + 2 frames.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        frame(dt);
    }
    release(to);
    frame(dt);
}

void UiHarness::pressBackKey(float dt) {
    backKey(true);
    frame(dt);
    backKey(false);
    frame(dt);
}

Vec2 UiHarness::pointAt(const RectTransform& element) const {
    const auto corners = element.worldCorners();
    // Corners 0 and 2 are opposite, so their midpoint is the centre even when the element is
    // rotated.
    const Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    return Screen::topLeftToBottomLeft({centre.x, centre.y});  // the flip is its own inverse
}

UiDrawList UiHarness::drawList() {
    UiDrawList list;
    buildDrawList(runtime(), list);
    return list;
}

}  // namespace clay::ui
