/*
 * Moves a camera with the device's tilt around the position awake recorded. Each update turns it
 * towards the target, then eases it towards a goal computed afresh from that position, so offsets
 * do not add up.
 */
#include "app/accelorometer_camera_rotate.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/transform.h"

namespace clay {

void AccelorometerCameraRotate::awake() {
    initPosition = transform().localPosition();
    target = initPosition;
}

void AccelorometerCameraRotate::update() {
    if (lookAtTarget) transform().lookAt(lookAtTarget->transform().position());
    const Vec3 tilt = Input::acceleration();
    // The z reading is not tested because it is not used.
    if (!std::isfinite(tilt.x) || !std::isfinite(tilt.y)) return;
    target = initPosition + Vec3(tilt.x, (tilt.y + 1.0f) * 0.5f, 0.0f) * squareSize;
    transform().setLocalPosition(
        glm::mix(transform().localPosition(), target, Time::deltaTime() / 10.0f));
}

void AccelorometerCameraRotate::onDisable() {
    transform().setLocalEulerAngles(Vec3(0.0f));
    transform().setLocalPosition(initPosition);
}

}  // namespace clay
