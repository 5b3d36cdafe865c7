// Touches, pointer, keys, tilt and typed text, read by the game once per frame.
//
// Sources feed events in (the glue hands over every SDL event with
// handleEvent; tests and scripts inject); nothing changes until the next
// input stage, beginFrame(), which applies the queued events in order. So a
// frame's reads are stable from the input stage to the next one, and
// "began"/"ended", key down/up and mouse down/up last exactly one frame.
// When an event would undo something that already changed in this frame (a
// release of a finger that went down in it, a key released in the frame it
// was pressed), it and every later event wait for the next frame, so no
// phase is ever lost.
//
// Fingers: SDL finger events of a touch screen, the mouse's left button when
// no touch screen is attached (it is then finger 0), and injected presses. The
// pointer (mousePosition and the mouse buttons) follows the real mouse, and
// the first finger of a touch screen or a script, the way phones report it.
// SDL's own mouse events made up from touches are ignored.
//
// The back key is KeyCode::Escape (the Android back key maps to it). Typed
// text arrives in inputString(): UTF-8, '\b' for a backspace, '\n' for return.
// Acceleration is in units of gravity with the device's upright pose at
// (0, -1, 0), which is also the reading without a sensor.
// Main thread only; the state is class-level and reset() clears it (tests).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/touch.h"

union SDL_Event;

namespace clay {

enum class KeyCode { Escape, Backspace, Return };

class Input {
public:
    // --- reading (stable within a frame) -----------------------------------
    static int touchCount();
    // The touch at `index` in the order the fingers went down; a default
    // touch (with a warning) when out of range.
    static Touch getTouch(int index);
    static const std::vector<Touch>& touches();
    // The listed touch with this finger id, or null.
    static const Touch* findTouch(int fingerId);

    static Vec2 mousePosition();
    // True once the pointer has been anywhere (a mouse moved, a finger went down).
    static bool mousePresent();
    // Buttons: 0 left (and the first finger), 1 right, 2 middle.
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);

    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);

    static Vec3 acceleration();
    static const std::string& inputString();

    // --- the input stage ---------------------------------------------------
    // Applies the queued events; the runtime calls it once per frame, after
    // its input sources and before anything reads.
    static void beginFrame();
    // Forgets every touch, key, queued event and setting (tests).
    static void reset();

    // --- sources -----------------------------------------------------------
    // One SDL event, as polled; events of no interest are ignored.
    static void handleEvent(const SDL_Event& event);
    // Overrides whether the left mouse button acts as finger 0 (unset: when
    // no touch screen is attached).
    static void setMouseActsAsFinger(std::optional<bool> on);
    // The SDL instance id of the accelerometer whose updates are read (-1: none).
    static void setAccelerometerId(int instanceId);

    // Injection for tests and scripts, applied at the next input stage in
    // order. Positions are game pixels with a top-left origin, converted
    // with the screen height at the time of the call.
    static void injectPress(Vec2 pixelsTopLeft);
    static void injectMove(Vec2 pixelsTopLeft);
    static void injectRelease(Vec2 pixelsTopLeft);
    static void injectRelease();  // where the injected finger is
    static void injectBackKey(bool down);
    static void injectKey(KeyCode key, bool down);
    static void injectTilt(Vec3 acceleration);
    static void injectText(std::string utf8);

    // --- the on-screen keyboard -------------------------------------------
    // Asks for typed text (SDL_StartTextInput: shows the keyboard on phones).
    static void startTextInput();
    static void stopTextInput();
    static bool textInputActive();
};

}  // namespace clay
