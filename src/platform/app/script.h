// Scripted runs: a JSON Lines file of input events and expectations, one per
// line, each at a game time `t` (seconds since start). An event runs in the
// input stage of the first frame whose game time is at least its `t`; events
// run in file order. A line without `t` runs with the line before it.
//
//   {"t":1,"tap":"Menu/Play"}          press at the centre of the active object, release next frame
//   {"t":1,"down":[x,y]} {"move":[x,y]} {"up":[x,y]}   finger 0, game pixels, origin top-left
//   {"t":1,"drag":{"from":[x,y],"to":[x,y],"seconds":0.5}}   down, a move every frame, up
//   {"t":1,"key":"back"}               press, release next frame
//   {"t":1,"text":"My pot"}            typed into the focused field
//   {"t":1,"tilt":[x,y,z]}             accelerometer, in units of gravity
//   {"t":1,"screenshot":"FILE"}        PNG of the frame drawn at the end of this frame
//   {"t":1,"expect":{"active":"PATH"}} {"expect":{"inactive":"PATH"}}
//   {"t":1,"expect":{"text":"PATH","equals":"8"}}   the text the object (or the first
//                                       text under it) shows, exactly
//   {"t":1,"expect":{"interactable":"PATH"}} {"expect":{"notInteractable":"PATH"}}
//                                       whether the object's button (or other control) takes taps
//   {"t":1,"quit":true}
//
// PATH names an object by its name and the names of some of its ancestors, in
// order ("Canvas/Menu/Play"). A tap presses where the event system would: when
// the press at the target's centre would reach another object (the target is
// scrolled out of its mask, or covered) or nothing, the tap fails and names
// what it would reach. A tap or an expectation that matches no object, or more
// than one active one, or an expectation that does not hold, ends the run with
// exit code 3; a malformed line ends it with exit code 2, a file that cannot be
// read (missing, not a regular file, over 16 MiB) with exit code 1.
//
// A script ends at its `quit` (nothing after it runs, not even later lines of
// the same frame) or after its last event and that event's follow-ups (the
// release of a tap or key, the end of a drag); offscreen the game loop then
// ends the run. When the run ends while something is still due (cut short by
// --frames, by the player or by the game), the first such line fails the run
// with exit code 3.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace clay {
class SceneObject;
}

namespace clay::app {

enum class ScriptKind {
    Tap,
    Down,
    Move,
    Up,
    Drag,
    Key,
    Text,
    Tilt,
    Screenshot,
    ExpectActive,
    ExpectInactive,
    ExpectText,
    ExpectInteractable,
    ExpectNotInteractable,
    Quit
};

struct ScriptEvent {
    int line = 0;
    double t = 0.0;
    ScriptKind kind = ScriptKind::Quit;
    std::string text;      // path, key name, typed text or file
    std::string expected;  // the text an ExpectText wants
    Vec3 vector{0.0f};     // point (x, y) or tilt (x, y, z)
    Vec2 to{0.0f};
    double seconds = 0.0;
};

struct ScriptParse {
    std::vector<ScriptEvent> events;
    std::string error;        // "line N: why", or why the file cannot be read
    bool unreadable = false;  // the file itself could not be read (missing, a folder, too large)
};

ScriptParse parseScript(const std::string& text);
ScriptParse loadScript(const std::string& path);

// What a script acts on; the game loop connects it to input, the interface and the renderer.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual std::vector<SceneObject*> findObjects(const std::string& path) = 0;
    // The centre of an interface (or 3D) object in game pixels, origin top-left.
    virtual std::optional<Vec2> screenCentre(SceneObject& object) = 0;
    // What a press at this point would reach (window pixels, origin top-left):
    // the topmost interface target, else the 3D object under it; null for nothing.
    virtual SceneObject* objectAt(Vec2 topLeftPixels) = 0;
    virtual void pointerDown(Vec2 topLeftPixels) = 0;
    virtual void pointerMove(Vec2 topLeftPixels) = 0;
    virtual void pointerUp(Vec2 topLeftPixels) = 0;
    virtual void backKey(bool down) = 0;
    virtual void typeText(const std::string& text) = 0;
    virtual void tilt(Vec3 gravityUnits) = 0;
    virtual void screenshot(const std::string& file) = 0;
    virtual void quit() = 0;
    // The text an object shows (its own, else the first under it); none when it shows no text.
    virtual std::optional<std::string> textOf(SceneObject& object) {
        (void)object;
        return std::nullopt;
    }
    // Whether an object's control takes taps; none when it has no control.
    virtual std::optional<bool> interactableOf(SceneObject& object) {
        (void)object;
        return std::nullopt;
    }
};

class ScriptRunner {
public:
    ScriptRunner(std::vector<ScriptEvent> events, ScriptHost& host);

    // Runs what is due at game time `now` (call once a frame, in the input stage).
    void step(double now, float deltaTime);
    bool failed() const { return exitCode_ != 0; }
    int exitCode() const { return exitCode_; }
    const std::string& failure() const { return failure_; }
    // Every event has run, with its follow-ups, or the script has quit.
    bool finished() const;
    bool quitted() const { return quitAt_.has_value(); }
    // Call once when the run ends, whatever ended it, with the game time reached:
    // what is still due fails the run (exit 3) naming the first line; what a quit
    // cut off is only told with a warning.
    void runEnded(double now);

private:
    struct Drag {
        Vec2 from, to;
        double seconds = 0.0, elapsed = 0.0;
        int line = 0;
    };
    void run(const ScriptEvent& event);
    SceneObject* single(const ScriptEvent& event, const std::string& what);
    void fail(const ScriptEvent& event, const std::string& why);

    std::vector<ScriptEvent> events_;
    ScriptHost& host_;
    size_t next_ = 0;
    std::optional<size_t> quitAt_;  // index of the first event after the quit
    std::optional<Vec2> releaseTapAt_;
    int tapLine_ = 0;
    int backLine_ = 0;  // the line of a back press still held; 0: none
    std::optional<Drag> drag_;
    int exitCode_ = 0;
    std::string failure_;
};

}  // namespace clay::app
