/*
 * Opens the first accelerometer that SDL lets it open and ties the sensor's instance id to Input
 * for the owner's lifetime. The constructor hands the id to Input; the destructor withdraws it
 * before closing the sensor.
 */
#include "platform/input/accelerometer.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/input/input.h"

namespace clay {

std::unique_ptr<Accelerometer> Accelerometer::openFirst() {
    if (!SDL_WasInit(SDL_INIT_SENSOR)) {
        log::warning(
            "Accelerometer: the SDL sensor subsystem is not initialised; tilt reads upright");
        return nullptr;
    }
    const int count = SDL_NumSensors();
    for (int i = 0; i < count; ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        SDL_Sensor* sensor = SDL_SensorOpen(i);
        if (!sensor) {
            log::warning(std::string("Accelerometer: SDL_SensorOpen failed: ") + SDL_GetError());
            // A sensor that fails to open does not end the search; the next one is tried.
            continue;
        }
        // SDL's sensor events carry the instance id, not the list index i.
        const int id = static_cast<int>(SDL_SensorGetInstanceID(sensor));
        return std::unique_ptr<Accelerometer>(new Accelerometer(sensor, id));
    }
    log::info("Accelerometer: no accelerometer on this device; tilt reads upright");
    return nullptr;
}

Accelerometer::Accelerometer(_SDL_Sensor* sensor, int instanceId)
    : sensor_(sensor), instanceId_(instanceId) {
    Input::setAccelerometerId(instanceId_);
}

Accelerometer::~Accelerometer() {
    Input::setAccelerometerId(-1);
    SDL_SensorClose(sensor_);
}

}  // namespace clay
