// The exit codes of the game, one meaning each:
//   0  the run ended well (the game or the player quit, --frames was reached,
//      or a scripted offscreen run came to the end of its script)
//   1  the run could not start or could not finish its work: no display and no
//      --offscreen, no OpenGL ES 3.0 context, a script file that cannot be read,
//      an output file (screenshot, --screenshot, --frame-stats) that cannot be written,
//      a data folder that another running copy of the game holds
//   2  what was asked for is wrong: a bad command line, a malformed script line,
//      an unknown scene
//   3  a script failed: a tap or an expectation named no object, or several
//      active ones; an expectation did not hold; a tap would press something
//      else; an event was still due when the run ended
#pragma once

namespace clay::app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitCannotRun = 1;
inline constexpr int kExitBadRequest = 2;
inline constexpr int kExitScriptFailed = 3;

// The exit code a run is heading for, shared by the session and its attachments.
struct RunStatus {
    int exitCode = kExitOk;
    bool ok() const { return exitCode == kExitOk; }
};

}  // namespace clay::app
