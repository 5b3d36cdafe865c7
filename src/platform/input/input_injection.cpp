// Injected input for tests and scripts: the script's finger is finger 0 of a
// touch screen, so it also drives the pointer.
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/input/input_queue.h"

namespace clay {
namespace {
using input_detail::QueuedEvent;
using Kind = QueuedEvent::Kind;

// Kept with the top-left origin as given, because injectRelease() sends it through injectFinger(),
// which converts it again.
Vec2 g_lastInjected{0.0f};

void injectFinger(Kind kind, Vec2 pixelsTopLeft) {
    QueuedEvent q;
    q.kind = kind;
    q.finger = input_detail::kScriptFinger;
    q.position = Screen::topLeftToBottomLeft(pixelsTopLeft);
    g_lastInjected = pixelsTopLeft;
    input_detail::enqueue(q);
}
}  // namespace

void Input::injectPress(Vec2 pixelsTopLeft) {
    injectFinger(Kind::FingerDown, pixelsTopLeft);
}
void Input::injectMove(Vec2 pixelsTopLeft) {
    injectFinger(Kind::FingerMove, pixelsTopLeft);
}
void Input::injectRelease(Vec2 pixelsTopLeft) {
    injectFinger(Kind::FingerUp, pixelsTopLeft);
}
// Lifts the finger at the last injected press, move or release; before the first of these that is
// (0, 0), the top-left corner.
void Input::injectRelease() {
    injectFinger(Kind::FingerUp, g_lastInjected);
}

void Input::injectBackKey(bool down) {
    injectKey(KeyCode::Escape, down);
}

// A down and an up injected together take two frames, since the up waits for the frame after the
// down.
void Input::injectKey(KeyCode key, bool down) {
    QueuedEvent q;
    q.kind = down ? Kind::KeyDown : Kind::KeyUp;
    q.key = key;
    input_detail::enqueue(q);
}

// Of several tilts applied in one frame the last one counts.
void Input::injectTilt(Vec3 acceleration) {
    QueuedEvent q;
    q.kind = Kind::Tilt;
    q.tilt = acceleration;
    input_detail::enqueue(q);
}

// Texts applied in the same frame are joined in the order they were injected.
void Input::injectText(std::string utf8) {
    QueuedEvent q;
    q.kind = Kind::Text;
    q.text = std::move(utf8);
    input_detail::enqueue(q);
}

}  // namespace clay
