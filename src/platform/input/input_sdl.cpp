// SDL events into queued input: one handler per event kind.
#include <SDL.h>

#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/input/input_queue.h"

namespace clay {
namespace {
using input_detail::QueuedEvent;
using Kind = QueuedEvent::Kind;

// SDL reports the fingers of touchpads too, at positions relative to the
// pad, not the window: those are not touches. A device SDL does not know
// (events handed over by a test or a script) counts as a screen. SDL's touch
// queries need the video subsystem.
bool isTouchpad(SDL_TouchID device) {
    // Answering false here lets finger events through onFinger when no video is running, instead
    // of dropping them.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

// Only a direct device counts, so a laptop whose sole touch device is a touchpad still has its
// mouse act as a finger.
bool hasTouchScreen() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    const int count = SDL_GetNumTouchDevices();
    for (int i = 0; i < count; ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    return false;
}

// SDL gives finger positions as fractions of the window from the top-left. The y is flipped before
// scaling: 0.25 down a frame 1920 high becomes 1440 from the bottom, which frameToGame then turns
// into game pixels.
Vec2 fingerPixels(float normalisedX, float normalisedY) {
    return Screen::frameToGame({normalisedX * static_cast<float>(Screen::frameWidth()),
                                (1.0f - normalisedY) * static_cast<float>(Screen::frameHeight())});
}

// Mouse positions come in window units rather than fractions, so they take a different conversion
// from fingers and are not flipped here.
Vec2 mousePixels(int x, int y) {
    return Screen::windowToPixels({static_cast<float>(x), static_cast<float>(y)});
}

void onFinger(const SDL_TouchFingerEvent& e) {
    if (isTouchpad(e.touchId)) return;
    QueuedEvent q;
    // Whatever is neither down nor up counts as a move, which holds because handleEvent passes on
    // just the three finger types.
    q.kind = e.type == SDL_FINGERDOWN ? Kind::FingerDown
             : e.type == SDL_FINGERUP ? Kind::FingerUp
                                      : Kind::FingerMove;
    // Both ids are kept so that equal finger ids from two devices stay apart.
    q.finger = {static_cast<std::int64_t>(e.touchId), static_cast<std::int64_t>(e.fingerId)};
    q.position = fingerPixels(e.x, e.y);
    input_detail::enqueue(q);
}

// The numbering differs from SDL's, where middle is 2 and right is 3. Other buttons give -1, which
// onMouseButton drops.
int buttonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

void onMouseButton(const SDL_MouseButtonEvent& e) {
    // SDL also makes mouse events out of touches and marks them with this id. The same touch
    // arrives through onFinger, so letting these pass would count it twice.
    if (e.which == SDL_TOUCH_MOUSEID) return;
    const int button = buttonIndex(e.button);
    if (button < 0) return;
    QueuedEvent q;
    q.kind = e.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp;
    q.button = button;
    q.position = mousePixels(e.x, e.y);
    if (input_detail::mouseActsAsFinger()) q.finger = input_detail::kMouseFinger;
    input_detail::enqueue(q);
}

void onMouseMotion(const SDL_MouseMotionEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID) return;
    QueuedEvent q;
    q.kind = Kind::MouseMove;
    q.position = mousePixels(e.x, e.y);
    if (input_detail::mouseActsAsFinger()) q.finger = input_detail::kMouseFinger;
    input_detail::enqueue(q);
}

// One press can queue two events: Backspace and Return give a Text event and then a KeyDown, while
// Escape and the Android back key give only the KeyDown.
void onKey(const SDL_KeyboardEvent& e) {
    const bool down = e.type == SDL_KEYDOWN;
    std::optional<KeyCode> key;
    switch (e.keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            key = KeyCode::Escape;
            break;
        case SDL_SCANCODE_BACKSPACE:
            key = KeyCode::Backspace;
            break;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            key = KeyCode::Return;
            break;
        default:
            // Leaving here for other keys is what guarantees that key holds a value when it is
            // dereferenced below.
            return;
    }
    // Editing keys type into the focused field, repeats included.
    if (down && (key == KeyCode::Backspace || key == KeyCode::Return)) {
        QueuedEvent text;
        text.kind = Kind::Text;
        text.text = std::string(1, key == KeyCode::Backspace ? '\b' : '\n');
        input_detail::enqueue(text);
    }
    // This check has to follow the text block: a held Backspace goes on deleting, yet the game
    // sees a single KeyDown.
    if (e.repeat) return;
    QueuedEvent q;
    q.kind = down ? Kind::KeyDown : Kind::KeyUp;
    q.key = *key;
    input_detail::enqueue(q);
}

// One event can carry several characters, as UTF-8. Backspace and Return come from onKey instead.
void onText(const SDL_TextInputEvent& e) {
    QueuedEvent q;
    q.kind = Kind::Text;
    q.text = e.text;
    input_detail::enqueue(q);
}

void onSensor(const SDL_SensorEvent& e) {
    if (e.which != input_detail::accelerometerId()) return;
    // SDL gives m/s^2 with gravity pointing up the screen when held upright;
    // the game reads gravity in g, pointing down: (0, -1, 0) upright.
    constexpr float kGravity = 9.81f;
    QueuedEvent q;
    q.kind = Kind::Tilt;
    // Dividing turns m/s^2 into g and the minus turns the direction round: a reading of (0, 0,
    // 9.81) becomes (0, 0, -1).
    q.tilt = -Vec3{e.data[0], e.data[1], e.data[2]} / kGravity;
    input_detail::enqueue(q);
}

// Once focus is gone, the release of a held finger or key may not reach this window, so a single
// CancelAll stands in for them.
void onWindow(const SDL_WindowEvent& e) {
    if (e.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    QueuedEvent q;
    q.kind = Kind::CancelAll;
    input_detail::enqueue(q);
}
}  // namespace

namespace input_detail {
// An override wins and skips the device scan. Without one the devices are looked up on each call,
// so a touch screen that appears later changes the answer from the next mouse event on.
bool mouseActsAsFinger() {
    if (const auto forced = mouseActsAsFingerOverride()) return *forced;
    return !hasTouchScreen();
}
}  // namespace input_detail

// The event is a union and its type tells which member is valid, so each case must pass on the
// matching one. Handlers only queue; nothing here changes the input state directly.
void Input::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            onFinger(event.tfinger);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            onMouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            onMouseMotion(event.motion);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            onKey(event.key);
            break;
        case SDL_TEXTINPUT:
            onText(event.text);
            break;
        case SDL_SENSORUPDATE:
            onSensor(event.sensor);
            break;
        case SDL_WINDOWEVENT:
            onWindow(event.window);
            break;
        default:
            break;
    }
}

}  // namespace clay
