// Whether the game is in the background, as a phone's game is while the
// player is elsewhere: its window hidden or minimized, a script's minimize
// still running, or the host saying so (a browser whose page is hidden). While
// it is, the session runs no frame (nothing updates or draws, the game's clock
// stands still, the sound is paused) and the desktop loop waits on the
// system's events instead of spinning; back in front, the game goes on from
// where it stopped.
//
// SDL's window events: hidden and minimized send the window to the back;
// shown brings a hidden one back, restored and maximized a minimized one. Each
// cause is kept apart, so a window both minimized and hidden comes back only
// when both are undone. On a phone SDL tells the app itself: entering the
// background sends it there, entering the foreground brings it back. A
// scripted minimize counts down the player's time the session gives it
// (elapse), then ends by itself.
#pragma once

#include <cstdint>

namespace clay::app {

class SessionBackground {
public:
    // One of SDL's SDL_WINDOWEVENT_* kinds; the ones that do not show or hide are ignored.
    void windowEvent(std::uint8_t kind);
    // One of SDL's application events (SDL_APP_*); the others are ignored.
    void appEvent(std::uint32_t type);
    void setHostHidden(bool hidden) { hostHidden_ = hidden; }
    void minimizeFor(double seconds);
    // The player's time that passed with the game in the background.
    void elapse(double seconds);

    bool inBackground() const {
        return hidden_ || minimized_ || appAway_ || hostHidden_ || scripted_ > 0.0;
    }

private:
    bool hidden_ = false;
    bool minimized_ = false;
    bool appAway_ = false;
    bool hostHidden_ = false;
    double scripted_ = 0.0;  // seconds of a scripted minimize still to run
};

}  // namespace clay::app
