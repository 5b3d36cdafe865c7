// Places its object on the pot's wall each time the object is shown: at the
// normalised height yPosition of the wall that flareDeformer gives, on the
// right side of the pot (or the left when `negative`), plus `offset`; the
// object keeps its world z.
#pragma once

#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace clay {

class FlareDeformer;

class PotteryEffects : public Component {
public:
    FlareDeformer* flareDeformer = nullptr;  // scene-set
    Vec3 offset{0.0f};
    float yPosition = 0.0f;
    bool negative = false;

protected:
    void onEnable() override;
};

}  // namespace clay
