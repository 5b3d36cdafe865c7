/*
 * Turns a finger's height and sideways movement into new shape key values, keeping no state
 * between calls. movedKeyValue only reads the keys, so the caller stores the result. It must first
 * take the difference from the old value, because followSelectedKey needs that change and leaves
 * key k itself alone.
 */
#include "wheel/wall_edit.h"

#include <algorithm>
#include <cmath>

namespace clay {

int nearestKeyIndex(const std::vector<Keyframe>& keys, float r) {
    float best = 100000.0f;
    int nearest = -1;
    for (size_t k = 0; k < keys.size(); ++k) {
        const float distance = std::abs(keys[k].time - r);
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(k);
        }
    }
    return nearest;
}

float movedKeyValue(const std::vector<Keyframe>& keys, size_t k, float dx, float frameTime,
                    const WallEditTuning& tuning) {
    float hi = tuning.limits.y, lo = tuning.limits.x;
    // With limits 0.25 to 1.25, a distance of 0.25 and neighbours at 0.7 and 0.6, the window
    // becomes 0.45 to 0.85.
    const auto narrow = [&](float neighbour) {
        if (neighbour + tuning.maxInnerDeltaDistance < hi)
            hi = neighbour + tuning.maxInnerDeltaDistance;
        if (neighbour - tuning.maxInnerDeltaDistance > lo)
            lo = neighbour - tuning.maxInnerDeltaDistance;
    };
    if (k + 1 < keys.size()) narrow(keys[k + 1].value);
    if (k > 0) narrow(keys[k - 1].value);
    const float value = keys[k].value;
    if (value + dx < hi && value + dx > lo && dx < 0.3f)
        return value + dx * tuning.touchEffectMultiplier * std::clamp(frameTime, 0.0f, 1.0f);
    return value;
}

void followSelectedKey(std::vector<Keyframe>& keys, size_t k, float change) {
    const auto follow = [&](size_t away, float share) {
        if (k >= away) keys[k - away].value += change * share;
        if (k + away < keys.size()) keys[k + away].value += change * share;
    };
    follow(1, kNeighbourShare);
    follow(2, kSecondNeighbourShare);
}

}  // namespace clay
