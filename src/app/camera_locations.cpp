#include "app/camera_locations.h"

#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/transform.h"

namespace clay {

SceneObject* CameraLocations::location(int i) const {
    if (i < 0 || i >= static_cast<int>(locations.size())) return nullptr;
    return locations[static_cast<size_t>(i)];
}

void CameraLocations::start() {
    if (TargetMovement)
        if (SceneObject* first = location(InitialLocation))
            TargetMovement->transform().setPosition(first->transform().position());
    targetLocation = previousLocation = InitialLocation;
}

void CameraLocations::SetTargetLocation(int i, bool invok) {
    if (i == targetLocation) return;
    if (TargetMovement) currentLocation = TargetMovement->transform().position();
    // Turned away in the middle of a move, the rig stands between two locations and
    // has reached neither: a turn back to where it came from is a move like any other.
    if (targetLocation != previousLocation) previousLocation = -1;
    targetLocation = i;
    currentTime = 0.0f;
    moveTime_ = 0.0;
    if (invok) OnBegineCameraAnimation.invoke();
    once = false;
}

void CameraLocations::update() {
    SceneObject* goal = location(targetLocation);
    if (!goal) {
        log::warning("The location " + std::to_string(targetLocation) + " is not refrenced!");
        return;
    }
    if (targetLocation == previousLocation) return;
    // A length that is no positive number would never be reached: such a move lands at once.
    const bool timed = std::isfinite(LerpTime) && LerpTime > 0.0f;
    if (timed && !Time::reached(moveTime_, LerpTime)) {
        moveTime_ += Time::deltaTime();
        currentTime = static_cast<float>(moveTime_);
        const bool landed = Time::reached(moveTime_, LerpTime);
        const float factor = landed ? 1.0f : smootherStep(currentTime / LerpTime);
        const Vec3 to = goal->transform().position();
        if (TargetMovement)
            TargetMovement->transform().setPosition(landed ? to
                                                           : glm::mix(currentLocation, to, factor));
        return;
    }
    if (!timed && TargetMovement)
        TargetMovement->transform().setPosition(goal->transform().position());
    previousLocation = targetLocation;
    if (!once) {
        once = true;
        OnEndCameraAnimation.invoke();
    }
}

}  // namespace clay
