/*
 * Holds the input state that the game reads and the queue of events waiting to change it.
 * Input::beginFrame() clears what lasts one frame, applies events from the front of the queue
 * until one has to wait, then builds the touch list from the finger records. A step that has to
 * wait returns false before it changes anything, so the same event can be tried again in the next
 * frame. Events that no longer make sense, such as a move of an unknown finger, return true and
 * are dropped.
 */
#include "platform/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <deque>

#include "platform/core/log.h"
#include "platform/input/input_queue.h"

namespace clay {
namespace {
using input_detail::FingerSource;
using input_detail::QueuedEvent;
using Kind = QueuedEvent::Kind;

constexpr int kMouseButtons = 3;
// The KeyCode value is the index into the key array, so this must cover every value of the enum.
constexpr int kKeys = 3;
const Vec3 kUprightAcceleration{0.0f, -1.0f, 0.0f};

// One finger from its down to the end of the frame in which it lifts. frameStart is where it stood
// when the frame began, or where it went down, and the frame's movement is measured from there.
struct FingerRecord {
    Touch touch;
    FingerSource source;
    Vec2 frameStart{0.0f};
    bool changedThisFrame = false;  // began, ended or cancelled in this frame
};

// held lasts across frames, while down and up last one. changed allows a single change per frame:
// a second one has to wait.
struct ButtonState {
    bool held = false, down = false, up = false, changed = false;
    void newFrame() { down = up = changed = false; }
};

struct State {
    std::vector<FingerRecord> fingers;
    std::vector<Touch> touches;
    std::deque<QueuedEvent> queue;

    Vec2 mouse{0.0f};
    bool mousePresent = false;
    std::array<ButtonState, kMouseButtons> mouseButtons;
    // Empty while no finger drives the pointer. Only a finger that goes down while it is empty
    // takes it.
    std::optional<FingerSource> pointerFinger;  // the finger that drives the pointer

    std::array<ButtonState, kKeys> keys;
    Vec3 acceleration = kUprightAcceleration;
    std::string text;

    std::optional<bool> mouseActsAsFinger;
    int accelerometerId = -1;
    bool textInput = false;
};

State& state() {
    static State s;
    return s;
}

int keyIndex(KeyCode key) {
    return static_cast<int>(key);
}

// Also finds a finger that ended in this frame, as its record is still there. The result points
// into the vector, so it goes stale once a finger is added or erased.
FingerRecord* findFinger(const FingerSource& source) {
    for (auto& f : state().fingers)
        if (f.source == source) return &f;
    return nullptr;
}

// Ended and cancelled records stay until the next frame starts, so that the game can see their
// last phase.
bool listed(const FingerRecord& f) {
    return f.touch.phase != TouchPhase::Ended && f.touch.phase != TouchPhase::Canceled;
}

// With ids 0 and 2 in use the next finger gets 1. A finger that ended in this frame still occupies
// its id.
int lowestFreeFingerId() {
    for (int id = 0;; ++id) {
        const bool used =
            std::any_of(state().fingers.begin(), state().fingers.end(),
                        [id](const FingerRecord& f) { return f.touch.fingerId == id; });
        if (!used) return id;
    }
}

// The mouse finger is left out because the mouse events move the pointer and press the button
// themselves.
bool drivesPointer(const FingerSource& source) {
    return source.device != input_detail::kMouseDevice;
}

// --- applying one event; false: it must wait for the next frame ---------------

bool pressMouse(int button, Vec2 position) {
    auto& b = state().mouseButtons[static_cast<size_t>(button)];
    if (b.changed) return false;
    state().mouse = position;
    state().mousePresent = true;
    // The button is already down: the pointer has moved, but no second down is reported.
    if (b.held) return true;
    b.held = b.down = b.changed = true;
    return true;
}

bool releaseMouse(int button, Vec2 position) {
    auto& b = state().mouseButtons[static_cast<size_t>(button)];
    if (b.changed) return false;
    state().mouse = position;
    if (!b.held) return true;
    b.held = false;
    b.up = b.changed = true;
    return true;
}

bool fingerDown(const FingerSource& source, Vec2 position) {
    FingerRecord* existing = findFinger(source);
    // The same source went down or lifted in this frame. After a lift its old record must first
    // show its end, so the new down waits.
    if (existing && existing->changedThisFrame) return false;
    if (existing && listed(*existing)) {  // a down we already have: a move
        existing->touch.position = position;
        return true;
    }
    const bool takesPointer = drivesPointer(source) && !state().pointerFinger;
    // This finger would press the left button, which can change once per frame. If the pointer
    // finger lifts and another finger lands in the same frame, the new touch waits whole, so touch
    // and button begin together.
    if (takesPointer && state().mouseButtons[0].changed) return false;
    FingerRecord record;
    record.source = source;
    record.touch.fingerId = lowestFreeFingerId();
    record.touch.position = position;
    record.touch.phase = TouchPhase::Began;
    record.frameStart = position;
    record.changedThisFrame = true;
    state().fingers.push_back(record);
    if (takesPointer) {
        state().pointerFinger = source;
        pressMouse(0, position);
    }
    return true;
}

bool fingerMove(const FingerSource& source, Vec2 position) {
    FingerRecord* f = findFinger(source);
    if (!f || !listed(*f)) return true;
    f->touch.position = position;
    if (state().pointerFinger == source) state().mouse = position;
    return true;
}

// Callers check beforehand that the finger and, for the pointer finger, button 0 are free to
// change, as the result of the release is not looked at. Fingers still down do not inherit the
// pointer.
bool endFinger(FingerRecord& f, TouchPhase phase) {
    f.touch.phase = phase;
    f.changedThisFrame = true;
    if (state().pointerFinger == f.source) {
        state().pointerFinger.reset();
        releaseMouse(0, f.touch.position);
    }
    return true;
}

bool fingerUp(const FingerSource& source, Vec2 position) {
    FingerRecord* f = findFinger(source);
    if (!f || !listed(*f)) return true;
    // A tap whose down and up arrive together shows Began in one frame and Ended in the next.
    if (f->changedThisFrame) return false;
    if (state().pointerFinger == source && state().mouseButtons[0].changed) return false;
    f->touch.position = position;
    return endFinger(*f, TouchPhase::Ended);
}

bool cancelAll() {
    auto& s = state();
    // All checks come before the first change, because the event is applied whole or not at all.
    for (const auto& f : s.fingers)
        if (f.changedThisFrame) return false;
    for (const auto& b : s.mouseButtons)
        if (b.changed) return false;
    for (const auto& k : s.keys)
        if (k.changed) return false;
    for (auto& f : s.fingers)
        if (listed(f)) endFinger(f, TouchPhase::Canceled);
    // If the pointer finger was just cancelled, button 0 is already released and marked changed,
    // so this call leaves it alone.
    for (int i = 0; i < kMouseButtons; ++i) releaseMouse(i, s.mouse);
    for (auto& k : s.keys)
        if (k.held) {
            k.held = false;
            k.up = k.changed = true;
        }
    return true;
}

bool key(KeyCode code, bool down) {
    auto& k = state().keys[static_cast<size_t>(keyIndex(code))];
    // Tested before changed, so that a key repeat is dropped and does not hold up the queue.
    if (k.held == down) return true;  // a repeat, or a release we never saw pressed
    if (k.changed) return false;
    k.held = down;
    (down ? k.down : k.up) = true;
    k.changed = true;
    return true;
}

bool apply(const QueuedEvent& e) {
    const bool mouseFinger = e.finger == input_detail::kMouseFinger;
    switch (e.kind) {
        case Kind::FingerDown:
            return fingerDown(e.finger, e.position);
        case Kind::FingerMove:
            return fingerMove(e.finger, e.position);
        case Kind::FingerUp:
            return fingerUp(e.finger, e.position);
        case Kind::CancelAll:
            return cancelAll();
        case Kind::MouseDown:
            if (mouseFinger && e.button == 0) {
                // The mouse as finger 0: the touch and the button change together.
                const FingerRecord* f = findFinger(e.finger);
                // Touch and button are both checked first; otherwise the button could change and
                // the event still be tried again.
                if ((f && f->changedThisFrame) || state().mouseButtons[0].changed) return false;
                return pressMouse(0, e.position) && fingerDown(e.finger, e.position);
            }
            return pressMouse(e.button, e.position);
        case Kind::MouseUp:
            if (mouseFinger && e.button == 0) {
                const FingerRecord* f = findFinger(e.finger);
                if ((f && f->changedThisFrame) || state().mouseButtons[0].changed) return false;
                return releaseMouse(0, e.position) && fingerUp(e.finger, e.position);
            }
            return releaseMouse(e.button, e.position);
        case Kind::MouseMove:
            state().mouse = e.position;
            state().mousePresent = true;
            // Without the button held there is no listed mouse finger, and this does nothing.
            if (mouseFinger) fingerMove(e.finger, e.position);
            return true;
        case Kind::KeyDown:
            return key(e.key, true);
        case Kind::KeyUp:
            return key(e.key, false);
        case Kind::Tilt:
            state().acceleration = e.tilt;
            return true;
        case Kind::Text:
            state().text += e.text;
            return true;
    }
    return true;
}

// Must run before the queue is applied, since it clears the marks that make events wait. Erasing
// keeps the order of the remaining fingers, and those start as Stationary from where they now are.
void startNewFrame() {
    auto& s = state();
    std::erase_if(s.fingers, [](const FingerRecord& f) { return !listed(f); });
    for (auto& f : s.fingers) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = Vec2{0.0f};
        f.frameStart = f.touch.position;
        f.changedThisFrame = false;
    }
    for (auto& b : s.mouseButtons) b.newFrame();
    for (auto& k : s.keys) k.newFrame();
    s.text.clear();
}

// Several moves in a frame become one delta. A finger that goes from x 10 to 15 and back to 10 has
// a delta of zero and stays Stationary. Began and Ended are kept even when the finger moved.
void settlePhases() {
    auto& s = state();
    s.touches.clear();
    for (auto& f : s.fingers) {
        f.touch.deltaPosition = f.touch.position - f.frameStart;
        if (f.touch.phase == TouchPhase::Stationary && f.touch.deltaPosition != Vec2{0.0f})
            f.touch.phase = TouchPhase::Moved;
        s.touches.push_back(f.touch);
    }
}

bool validButton(int button) {
    return button >= 0 && button < kMouseButtons;
}
}  // namespace

// --- internal interface ---------------------------------------------------------

namespace input_detail {
void enqueue(QueuedEvent event) {
    state().queue.push_back(std::move(event));
}
int accelerometerId() {
    return state().accelerometerId;
}
std::optional<bool> mouseActsAsFingerOverride() {
    return state().mouseActsAsFinger;
}
}  // namespace input_detail

// --- reading ----------------------------------------------------------------------

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

int Input::touchCount() {
    return static_cast<int>(state().touches.size());
}

Touch Input::getTouch(int index) {
    const auto& touches = state().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        log::warning("Input::getTouch: index " + std::to_string(index) + " is out of range (" +
                     std::to_string(touches.size()) + " touches)");
        return Touch{};
    }
    return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return state().touches;
}

// The pointer is good until the next input stage or reset, which rebuild the list.
const Touch* Input::findTouch(int fingerId) {
    for (const auto& t : state().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Vec2 Input::mousePosition() {
    return state().mouse;
}
bool Input::mousePresent() {
    return state().mousePresent;
}

bool Input::getMouseButton(int button) {
    return validButton(button) && state().mouseButtons[static_cast<size_t>(button)].held;
}
bool Input::getMouseButtonDown(int button) {
    return validButton(button) && state().mouseButtons[static_cast<size_t>(button)].down;
}
bool Input::getMouseButtonUp(int button) {
    return validButton(button) && state().mouseButtons[static_cast<size_t>(button)].up;
}

bool Input::getKey(KeyCode key) {
    return state().keys[static_cast<size_t>(keyIndex(key))].held;
}
bool Input::getKeyDown(KeyCode key) {
    return state().keys[static_cast<size_t>(keyIndex(key))].down;
}
bool Input::getKeyUp(KeyCode key) {
    return state().keys[static_cast<size_t>(keyIndex(key))].up;
}

Vec3 Input::acceleration() {
    return state().acceleration;
}
const std::string& Input::inputString() {
    return state().text;
}

// --- the input stage --------------------------------------------------------------

void Input::beginFrame() {
    startNewFrame();
    auto& queue = state().queue;
    while (!queue.empty()) {
        // Stops at the first event that must wait and leaves it at the front; skipping it would
        // let later events overtake it.
        if (!apply(queue.front())) break;
        queue.pop_front();
    }
    settlePhases();
}

void Input::reset() {
    // SDL has to be told first, because the flag is lost with the old state.
    if (state().textInput) stopTextInput();
    state() = State{};
}

void Input::setMouseActsAsFinger(std::optional<bool> on) {
    state().mouseActsAsFinger = on;
}
void Input::setAccelerometerId(int instanceId) {
    state().accelerometerId = instanceId;
}

// --- the on-screen keyboard ---------------------------------------------------------

void Input::startTextInput() {
    state().textInput = true;
    // The flag is set even when SDL video is not running, so textInputActive() also answers
    // without a window.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void Input::stopTextInput() {
    state().textInput = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

bool Input::textInputActive() {
    return state().textInput;
}

}  // namespace clay
