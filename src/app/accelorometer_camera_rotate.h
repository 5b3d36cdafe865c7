// Tilt drift: a camera that keeps looking at lookAtTarget while it drifts
// gently with the tilt of the device. Every frame the drift goal is the start
// position plus (x, (y + 1) / 2, 0) x squareSize, (x, y) being the device's
// acceleration in units of gravity, and the camera moves a fraction
// frame time / 10 of the way there. An upright device (y = -1) keeps the
// camera at its start height; tilting it back raises the camera by up to
// squareSize / 2. Switched off, the camera is back at its start position and
// orientation at once. A reading that is no number moves nothing.
#pragma once

#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace clay {

class SceneObject;

class AccelorometerCameraRotate : public Component {
public:
    SceneObject* lookAtTarget = nullptr;  // scene-set; lives as long as the scene
    float squareSize = 5.0f;
    Vec3 target{0.0f};
    Vec3 initPosition{0.0f};

protected:
    void awake() override;
    void update() override;
    void onDisable() override;
};

}  // namespace clay
