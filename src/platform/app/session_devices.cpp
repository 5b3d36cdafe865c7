/*
 * Probes what SDL can offer and settles on a sound driver, a window and a sensor. The sound driver
 * has to be chosen before the audio subsystem is started for real, because SDL reads the driver
 * hint at that start.
 */
#include "platform/app/session_devices.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/log.h"
#include "platform/input/input.h"

namespace clay::app {
namespace {
void explainNoDisplay(const std::string& why) {
    log::error(why +
               ". To run without a display, add --offscreen (drawn in software, nothing shown), "
               "for example: ./run play --offscreen --frames 600 --screenshot shot.png");
}
}  // namespace

void chooseAudioDriver() {
    // A driver named in the environment wins, and the probe is skipped.
    if (std::getenv("SDL_AUDIODRIVER")) return;
    bool deviceFound = false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        deviceFound = SDL_GetNumAudioDevices(0) > 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!deviceFound) {
        log::info("No sound device: sound goes to SDL's dummy driver");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
}

std::unique_ptr<Window> openWindow(WindowOptions options) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    options.offscreen = options.offscreen || (driver && std::strcmp(driver, "offscreen") == 0);
    auto window = Window::open(options);
    // Whoever asked for offscreen gets the result as it is, even null, since the advice to add
    // --offscreen would not help them.
    if (options.offscreen) return window;
    if (!window) {
        explainNoDisplay("No window could be opened");
        return nullptr;
    }
    // With no display SDL picks its offscreen (or dummy) driver by itself.
    const char* running = SDL_GetCurrentVideoDriver();
    if (running && (std::strcmp(running, "offscreen") == 0 || std::strcmp(running, "dummy") == 0)) {
        window.reset();
        explainNoDisplay("There is no display to show the game on");
        return nullptr;
    }
    return window;
}

std::unique_ptr<Accelerometer> openAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    auto sensor = Accelerometer::openFirst();
    // SDL numbers open sensors from 0 up, so -1 stands for no sensor.
    Input::setAccelerometerId(sensor ? sensor->instanceId() : -1);
    return sensor;
}

}  // namespace clay::app
