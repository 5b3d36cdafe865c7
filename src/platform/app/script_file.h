// Scripted runs' files: JSON Lines of input events and expectations, one per
// line, each at a game time `t` (seconds since start); a line without `t`
// runs with the line before it. Reading never runs anything: it gives the
// events, or the first line that is wrong and why.
//
//   {"t":1,"tap":"Menu/Play"}          press at the centre of the active object, release next frame
//   {"t":1,"tapIfShown":"Ask/Yes"}     the same tap when the object is shown; nothing when it
//                                       is hidden or missing (a question that comes only at times)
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
//   {"t":1,"resize":[w,h]}             the window becomes w x h (each side 16 to 8192), as a
//                                       player dragging its corner would make it
//   {"t":1,"minimize":5}               the window is minimized for 5 s of the player's time
//                                       (in a --fixed-dt run, 5 s of frame times), then restored:
//                                       nothing runs or draws meanwhile and the game's clock
//                                       stands still, so the next line runs just after it
//                                       (on the last line it waits for nothing: an offscreen
//                                       run ends there)
//   {"t":1,"quit":true}
//
// A malformed line is an error naming it (the run exits 2); a file that
// cannot be read (missing, not a regular file, over 16 MiB) is `unreadable`
// (the run exits 1). script.h runs the events.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace clay::app {

enum class ScriptKind {
    Tap,
    TapIfShown,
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
    Resize,
    Minimize,
    Quit
};

struct ScriptEvent {
    int line = 0;
    double t = 0.0;
    ScriptKind kind = ScriptKind::Quit;
    std::string text;      // path, key name, typed text or file
    std::string expected;  // the text an ExpectText wants
    Vec3 vector{0.0f};     // point (x, y), tilt (x, y, z) or window size (w, h)
    Vec2 to{0.0f};
    double seconds = 0.0;  // a drag's length, or how long the window stays minimized
};

struct ScriptParse {
    std::vector<ScriptEvent> events;
    std::string error;        // "line N: why", or why the file cannot be read
    bool unreadable = false;  // the file itself could not be read (missing, a folder, too large)
};

ScriptParse parseScript(const std::string& text);
ScriptParse loadScript(const std::string& path);

}  // namespace clay::app
