// Makes an effect object (a puff of clay dust, a drop of water) drift and
// wobble: from its parent's origin it drifts sideways and up or down at a
// random small speed, turns back once its local x passes a random turning
// point within 0.3 of the origin, and tilts slowly one way, then the other at
// every turn. Restarts from the origin each time the object is shown.
#pragma once

#include "platform/runtime/component.h"

namespace clay {

class PotteryEffectAnimation : public Component {
public:
    bool right = false;
    bool up = false;
    bool rRight = false;
    float limit = 0.0f;  // local x at which the drift turns back

protected:
    void onEnable() override;
    void update() override;

private:
    void switchDirection();
};

}  // namespace clay
