// A run of the game as a session the host drives frame by frame:
//
//   Session session(options, setup);
//   if (session.open())
//       while (session.frame()) session.pace();
//   return session.close();
//
// open() starts everything up in order, each step ending the run when it
// fails: the log, the clock and the fault injection from the command line;
// --scene list (prints the scene names, exit 0) and an unknown --scene (exit
// 2); the seed; the script (unreadable: exit 1, malformed: exit 2); every
// output path (exit 1); the data folder; the sound driver and service; the
// window (no display: exit 1); the renderer; the accelerometer; the runtime
// with the game's scenes; its services with the launch settings and the
// house adverts' look; the attachments (frame statistics, screenshots, the
// script, the monkey); the event system; the draw stage; the first scene
// (unknown: exit 2). It is false when no frame is to run; close() still
// follows.
//
// frame() runs one frame and returns: the system's events, the frame time
// (--fixed-dt or measured), the runtime's frame (its draw stage draws the
// interface and the scene and reads back screenshots), the swap and the wait
// for the renderer, the frame statistics, and the script's end of an
// offscreen run. It never waits for time to pass and never loops over
// frames, so a browser can call it from its animation-frame callback. It is
// false, running nothing, once the run is over: the game, the player or a
// script quit, --frames was reached, or an output failed.
//
// In the background (session_background.h: the window hidden or minimized,
// the phone's app sent to the background, a script's minimize, or
// setHidden(true) from the host) frame() polls the events and returns true
// having run nothing: no update, no drawing, no swap, no frame counted, the
// game's clock and the sound paused. The first frame back
// runs with one frame's time (--fixed-dt, else a 60th of a second), so the
// game goes on where it stopped. pace() then waits on the system's events
// (a window's restore) instead of sleeping out a frame.
//
// pace() sleeps out what is left of the frame-rate cap, only in a window that
// no script drives (no --fixed-dt, no --script, not offscreen): the game's
// Time::targetFrameRate(), else 60 frames a second. A host that paces frames
// itself (a browser) does not call it.
//
// close() ends the run (the monkey's summary, the game told it quits, what
// the script still had due, --screenshot, --frame-stats), takes everything
// down in reverse order and returns the process exit code (exit_codes.h).
// The destructor closes a session that was not closed.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/app/exit_codes.h"
#include "platform/app/game_setup.h"
#include "platform/app/options.h"
#include "platform/app/session_background.h"
#include "platform/render/ui_draw_list.h"

namespace clay {
class Accelerometer;
class GlRenderer;
class Runtime;
class Window;
namespace ui {
class EventSystem;
}
}  // namespace clay

namespace clay::app {

class FrameStatsAttachment;
class MonkeyAttachment;
class ScreenshotAttachment;
class ScriptAttachment;
struct ScriptEvent;

class Session {
public:
    Session(Options options, GameSetup setup);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool open();
    bool frame();
    void pace();
    int close();
    // The host's own word that the game is out of sight (a browser's hidden page).
    void setHidden(bool hidden);
    bool inBackground() const { return background_.inBackground(); }

private:
    using Clock = std::chrono::steady_clock;

    // open()'s steps; each false ends the run with status_ saying why.
    bool readCommandLine(std::vector<ScriptEvent>& scriptEvents);
    bool openDevices();
    void makeRuntime(std::vector<ScriptEvent> scriptEvents);
    void attach(std::vector<ScriptEvent> scriptEvents);
    bool loadFirstScene();

    void pollSystemEvents();
    // Goes to or comes back from the background; true while the game is there.
    bool stayInBackground(float hostSeconds);
    void resizeWindow(int width, int height);
    void draw();
    void present();
    void endRun();
    void takeDown();

    Options options_;
    GameSetup setup_;
    RunStatus status_;
    Clock::time_point runStart_;
    Clock::time_point lastFrameTime_;  // when the last frame's time was measured
    std::int64_t framesRun_ = 0;
    bool scripted_ = false;  // frames are not capped
    bool running_ = false;   // frames may run
    bool closed_ = false;
    SessionBackground background_;
    bool paused_ = false;  // the game is paused in the background

    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<Accelerometer> accelerometer_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<FrameStatsAttachment> frameStats_;
    std::unique_ptr<ScreenshotAttachment> screenshots_;
    std::unique_ptr<ScriptAttachment> script_;
    std::unique_ptr<MonkeyAttachment> monkey_;
    std::unique_ptr<ui::EventSystem> events_;
    UiDrawList ui_;
};

}  // namespace clay::app
