/*
 * Reads the wall point from the deformer once per enabling and negates its world x for the left
 * side; without a deformer the object stays where it is.
 */
#include "wheel/pottery_effects.h"

#include "platform/runtime/transform.h"
#include "wheel/flare_deformer.h"

namespace clay {

void PotteryEffects::onEnable() {
    if (!flareDeformer) return;
    const Vec3 p = flareDeformer->ConvertPercantageToWorldSpace(yPosition);
    const float z = transform().position().z;
    transform().setPosition(offset + Vec3{p.x * (negative ? -1.0f : 1.0f), p.y, z});
}

}  // namespace clay
