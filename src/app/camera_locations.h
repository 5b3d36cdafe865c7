// The camera rig mover: carries TargetMovement (the rig) from where it stands
// to one of the authored locations over LerpTime seconds of frame time, eased
// by the quintic smoothstep, and announces the start and the end of each move.
//
// A move to the location already targeted is no move at all (no event, no
// restart). A new target during a move restarts it from wherever the rig
// stands, also when it is the location the rig set out from (previousLocation
// reads -1 while the rig stands between locations). The target node is read every frame, so a
// moving location is followed. The rig lands exactly on the location in the frame where the summed
// frame time reaches LerpTime; the end event follows in the next frame, once per move. An empty
// slot, or a target outside `locations`, warns "The location N is not refrenced!" every frame and
// moves nothing.
//
// Scene-set references live as long as the scene.
#pragma once

#include <vector>

#include "platform/core/hook.h"
#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace clay {

class SceneObject;

class CameraLocations : public Component {
public:
    SceneObject* TargetMovement = nullptr;  // scene-set: the rig
    float LerpTime = 1.0f;
    int InitialLocation = 0;                       // scene-set
    std::vector<SceneObject*> locations{nullptr};  // scene-set
    int targetLocation = 0;
    int previousLocation = 0;
    float currentTime = 0.0f;
    Vec3 currentLocation{0.0f};
    bool once = false;
    Hook<> OnBegineCameraAnimation;  // scene-set listeners
    Hook<> OnEndCameraAnimation;

    void SetTargetLocation(int i) { SetTargetLocation(i, true); }
    void SetTargetLocation(int i, bool invok);

    // Whether a move is under way (the rig has not reached targetLocation yet).
    bool moving() const { return targetLocation != previousLocation; }

protected:
    void start() override;
    void update() override;

private:
    SceneObject* location(int i) const;

    // The move's time summed in double, the way every game clock sums frame
    // times (currentTime mirrors it): fifty 0.02 s frames reach one second.
    double moveTime_ = 0.0;
};

}  // namespace clay
