// The device's accelerometer through SDL's sensor API. Owning one makes Input
// read its updates (SDL_SENSORUPDATE events handed to Input::handleEvent);
// without one, or on a device without the sensor, Input reports the upright
// (0, -1, 0). The SDL sensor subsystem must be initialised before opening
// and stay initialised until this owner is gone. Copying is deleted.
#pragma once

#include <memory>

struct _SDL_Sensor;

namespace clay {

class Accelerometer {
public:
    // The first accelerometer SDL lists, or null (logged) when there is none.
    static std::unique_ptr<Accelerometer> openFirst();

    Accelerometer(const Accelerometer&) = delete;
    Accelerometer& operator=(const Accelerometer&) = delete;
    ~Accelerometer();

    int instanceId() const { return instanceId_; }

private:
    Accelerometer(_SDL_Sensor* sensor, int instanceId);
    _SDL_Sensor* sensor_;
    int instanceId_;
};

}  // namespace clay
