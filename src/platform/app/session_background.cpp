/*
 * Folds SDL's window and application events and a timed minimize into separate fields that
 * inBackground() ORs together. The event handlers work as latches, so a repeated event changes
 * nothing, while a timed minimize ends only through calls to elapse().
 */
#include "platform/app/session_background.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace clay::app {

void SessionBackground::windowEvent(std::uint8_t kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            hidden_ = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            break;
        default:
            break;
    }
}

void SessionBackground::appEvent(std::uint32_t type) {
    if (type == SDL_APP_WILLENTERBACKGROUND || type == SDL_APP_DIDENTERBACKGROUND) appAway_ = true;
    if (type == SDL_APP_WILLENTERFOREGROUND || type == SDL_APP_DIDENTERFOREGROUND) appAway_ = false;
}

void SessionBackground::minimizeFor(double seconds) {
    // Overlapping requests do not add up: with 3 s left, asking for 2 keeps 3 and asking for 5
    // makes it 5. An infinite wait could never count down, so it is refused along with NaN.
    if (std::isfinite(seconds) && seconds > 0.0) scripted_ = std::max(scripted_, seconds);
}

void SessionBackground::elapse(double seconds) {
    if (scripted_ <= 0.0 || !std::isfinite(seconds) || seconds <= 0.0) return;
    // What is left below a microsecond is rounding of the frame times, not time to wait.
    scripted_ -= seconds;
    if (scripted_ < 1e-6) scripted_ = 0.0;
}

}  // namespace clay::app
