/*
 * Feeds the static Input class with injected calls and hand-built SDL events, then reads touches,
 * pointer, keys, tilt and text back. The usual order is feed, beginFrame, read, because states
 * such as Began or key down belong to the single frame that beginFrame opens. Positions go in from
 * a top-left origin and come out from the bottom-left in screen pixels, so the results also depend
 * on the size held by the static Screen class.
 */
#include "platform/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/screen.h"

namespace clay {
namespace {

// Input is class-level: every test starts from nothing on a 1080 x 1920 screen.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::reset();
        Screen::reset();
        Screen::setSize(1080, 1920);
    }
    // Static state outlives the fixture object, so it is cleared here as well, for tests outside
    // this fixture.
    void TearDown() override {
        Input::reset();
        Screen::reset();
    }

    // x and y are fractions of the window from its top-left corner, as SDL reports fingers. On
    // this screen (0.5, 0.25) reads back as (540, 1920 - 480) = (540, 1440).
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        // SDL_Event is a union whose members begin with the type, so this and the next line write
        // the same storage.
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.touchId = 77;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // x and y are in window units, which differ from pixels on a high-density window. The device
    // id in which separates a real mouse from the one SDL synthesises from touches.
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Only the scancode is filled in; the key symbol stays zero. repeat marks the further key-down
    // events that arrive while a key is held.
    static SDL_Event key(Uint32 type, SDL_Scancode code, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.type = type;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.scancode = code;
        return e;
    }
};

TEST_F(InputTest, InjectedTouchGoesThroughEveryPhaseOneFrameEach) {
    Input::injectPress({100, 1820});  // top-left origin: 100 px above the bottom edge
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_EQ(Input::getTouch(0).position, Vec2(100, 100));

    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);

    Input::injectMove({110, 1800});
    Input::injectMove({130, 1790});  // moves within a frame add up
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    // The delta spans both moves, from (100, 1820) to (130, 1790). Upwards is positive once y is
    // flipped, so it is (30, 30), and the position is (130, 1920 - 1790).
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vec2(30, 30));
    EXPECT_EQ(Input::getTouch(0).position, Vec2(130, 130));

    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vec2(0, 0));

    // Without a position the finger lifts where it last was.
    Input::injectRelease();
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::getTouch(0).position, Vec2(130, 130));

    // An ended touch stays in the list for the one frame that reports it and is dropped by the
    // next.
    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A release that arrives in the same frame as its press is held back for one beginFrame. Without
// that, code that polls once a frame would miss a quick tap. Later events wait too, which keeps
// them in order.
TEST_F(InputTest, PressAndReleaseInOneFrameStillShowBothPhases) {
    Input::injectPress({10, 10});
    Input::injectRelease({10, 10});
    Input::injectBackKey(true);  // queued behind the release: waits with it
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape));
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, InjectedFingerDrivesThePointer) {
    EXPECT_FALSE(Input::mousePresent());
    Input::injectPress({200, 300});
    Input::beginFrame();
    EXPECT_TRUE(Input::mousePresent());
    // Down is true only in the frame of the press, while getMouseButton stays true until the
    // release.
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(200, 1620));
    Input::injectMove({250, 300});
    Input::beginFrame();
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(250, 1620));
    Input::injectRelease();
    Input::beginFrame();
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getMouseButton(0));
}

TEST_F(InputTest, MouseIsFingerZeroWithoutTouchScreenAndSyntheticMouseIsIgnored) {
    Screen::setSize(1080, 1920);
    Screen::setWindowSize(540, 960);  // a high-density window: mouse units are half pixels
    // SDL can send a finger both as a touch and as a synthetic mouse event; taking both would
    // count it twice.
    Input::handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 0, SDL_TOUCH_MOUSEID));
    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::getMouseButton(0));

    Input::handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 480));
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 1);  // no touch device is attached in tests
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    // The window is half the screen's size, so mouse units double: x 100 becomes 200 and y 480
    // becomes 960, which is also its height above the bottom edge.
    EXPECT_EQ(Input::getTouch(0).position, Vec2(200, 960));
    EXPECT_TRUE(Input::getMouseButtonDown(0));

    Input::handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 100, 480));
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);

    // With this off, the mouse still works as the pointer but no longer adds a touch.
    Input::setMouseActsAsFinger(false);
    Input::handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
}

TEST_F(InputTest, FingersGetTheLowestFreeIdAndKeepIt) {
    Input::handleEvent(finger(SDL_FINGERDOWN, 501, 0.5f, 0.25f));
    Input::handleEvent(finger(SDL_FINGERDOWN, 502, 0.1f, 0.9f));
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_EQ(Input::getTouch(0).position, Vec2(540, 1440));
    EXPECT_EQ(Input::getTouch(1).fingerId, 1);
    EXPECT_EQ(Input::mousePosition(), Vec2(540, 1440));  // the first finger is the pointer

    Input::handleEvent(finger(SDL_FINGERUP, 501, 0.5f, 0.25f));
    // The first frame reports finger 501 as Ended; the second removes it and frees id 0.
    Input::beginFrame();
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // The remaining finger moves to index 0 but keeps id 1, so an index is not a stable way to
    // follow a finger.
    EXPECT_EQ(Input::getTouch(0).fingerId, 1);

    Input::handleEvent(finger(SDL_FINGERDOWN, 503, 0.5f, 0.5f));
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The new finger takes the free id 0 yet comes second in the list. Look a finger up by id with
    // findTouch, which returns a pointer to check for null.
    EXPECT_EQ(Input::getTouch(1).fingerId, 0);
    ASSERT_NE(Input::findTouch(1), nullptr);
    EXPECT_EQ(Input::findTouch(1)->phase, TouchPhase::Stationary);
}

// Losing focus can mean that the real release never arrives, so the touch is canceled and the
// pointer button goes up with it.
TEST_F(InputTest, FocusLossCancelsEveryFinger) {
    Input::injectPress({10, 10});
    Input::beginFrame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::handleEvent(e);
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
}

// The Android back key and Escape share KeyCode::Escape, so a press by one can be ended by the
// other. A repeat leaves the key held without a new down.
TEST_F(InputTest, BackKeyDownAndUpLastOneFrameAndRepeatsAreIgnored) {
    Input::handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));
    Input::beginFrame();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::getKey(KeyCode::Escape));

    Input::handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true));
    Input::beginFrame();
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::getKey(KeyCode::Escape));
    EXPECT_FALSE(Input::getKeyUp(KeyCode::Escape));

    Input::handleEvent(key(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
    Input::beginFrame();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::getKey(KeyCode::Escape));
    Input::beginFrame();
    EXPECT_FALSE(Input::getKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, TiltReadsUprightUntilTheSensorOrAScriptSaysOtherwise) {
    Input::beginFrame();
    EXPECT_EQ(Input::acceleration(), Vec3(0, -1, 0));

    Input::setAccelerometerId(4);
    SDL_Event e{};
    e.type = SDL_SENSORUPDATE;
    e.sensor.which = 4;
    e.sensor.data[0] = 0.0f;
    // SDL gives acceleration in metres per second squared. Input turns it into units of gravity
    // with the sign flipped, so 9.81 on y reads as -1 and -9.81 on z as 1.
    e.sensor.data[1] = 9.81f;  // SDL: gravity up the screen of an upright phone
    e.sensor.data[2] = -9.81f;
    Input::handleEvent(e);
    // If the id were not checked, this second event would replace y with about -10.2.
    e.sensor.which = 5;  // another sensor
    e.sensor.data[1] = 100.0f;
    Input::handleEvent(e);
    Input::beginFrame();
    EXPECT_NEAR(Input::acceleration().y, -1.0f, 1e-6f);
    EXPECT_NEAR(Input::acceleration().z, 1.0f, 1e-6f);

    // An injected tilt is taken as it is, already in units of gravity, and replaces the sensor's
    // reading.
    Input::injectTilt({0.5f, 0.0f, 0.0f});
    Input::beginFrame();
    EXPECT_EQ(Input::acceleration(), Vec3(0.5f, 0, 0));
}

// Text and editing keys are joined in order of arrival. Unlike getKeyDown, the string counts key
// repeats, so a held Backspace adds one \b per event.
TEST_F(InputTest, TypedTextLastsOneFrameWithEditingKeysAsControlCharacters) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "pot é");
    Input::handleEvent(text);
    Input::handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE));
    Input::handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, true));
    Input::injectText("x");
    Input::handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_RETURN));
    Input::beginFrame();
    EXPECT_EQ(Input::inputString(), "pot é\b\bx\n");
    Input::beginFrame();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, TouchOutOfRangeWarnsAndReadsDefault) {
    // The capture has to exist before the call whose warning it checks.
    log::LogCapture capture;
    const Touch t = Input::getTouch(3);
    // The default id 0 is also a valid finger's id, so the result can't show that the index was
    // bad; compare it with touchCount first.
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(capture.contains("out of range"));
}

}  // namespace
}  // namespace clay
