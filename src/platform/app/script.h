// Scripted runs: the events of a script file (script_file.h) played in
// order. An event runs in the input stage of the first frame whose game time
// is at least its `t`.
//
// PATH names an object by its name and the names of some of its ancestors, in
// order ("Canvas/Menu/Play"). A tap presses where the event system would: when
// the press at the target's centre would reach another object (the target is
// scrolled out of its mask, or covered) or nothing, the tap fails and names
// what it would reach. A tap or an expectation that matches no object, or more
// than one active one, or an expectation that does not hold, ends the run with
// exit code 3.
//
// A script ends at its `quit` (nothing after it runs, not even later lines of
// the same frame) or after its last event and that event's follow-ups (the
// release of a tap or key, the end of a drag); offscreen the session then
// ends the run. When the run ends while something is still due (cut short by
// --frames, by the player or by the game), the first such line fails the run
// with exit code 3.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/app/script_file.h"
#include "platform/core/math.h"

namespace clay {
class SceneObject;
}

namespace clay::app {

// What a script acts on; the session connects it to input, the interface and the renderer.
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
    // The window becomes this size (window units); a host without a window ignores it.
    virtual void resize(int width, int height) {
        (void)width;
        (void)height;
    }
    // The window is minimized for this many seconds of the player's time, then restored.
    virtual void minimize(double seconds) { (void)seconds; }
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
    // Follow-ups of earlier events, first in every step: releases and drag moves.
    void followUp(float deltaTime);
    // One handler per kind of event.
    void run(const ScriptEvent& event);
    void tap(const ScriptEvent& event);
    void pointer(const ScriptEvent& event);
    void drag(const ScriptEvent& event);
    void key(const ScriptEvent& event);
    void expectActive(const ScriptEvent& event, bool active);
    void expectText(const ScriptEvent& event);
    void expectInteractable(const ScriptEvent& event, bool interactable);
    void quitHere();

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
