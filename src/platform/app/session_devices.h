// What a session opens on the device besides the runtime: the sound driver,
// the window and the accelerometer, each checked where SDL answers.
#pragma once

#include <memory>
#include <string>

#include "platform/input/accelerometer.h"
#include "platform/render/window.h"

namespace clay::app {

// Without a sound device the game runs on SDL's dummy driver: silent, no errors.
void chooseAudioDriver();

// A window on a display, or offscreen when `offscreen` (or SDL_VIDEODRIVER=offscreen) asks
// for it. Without a display the game does not fall back to drawing unseen: it says so
// (how to run headless) and gives null.
std::unique_ptr<Window> openWindow(WindowOptions options);

// The first accelerometer, which Input then reads; null when there is none.
std::unique_ptr<Accelerometer> openAccelerometer();

}  // namespace clay::app
