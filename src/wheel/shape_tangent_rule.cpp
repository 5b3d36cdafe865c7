#include "wheel/shape_tangent_rule.h"

#include <algorithm>
#include <cmath>

namespace clay {
namespace {

float slope(const Keyframe& a, const Keyframe& b) {
    return (b.value - a.value) / (b.time - a.time);
}

// Inner keys near the upper limit (or at the lower one) stay flat so the wall does
// not overshoot the limit between keys.
bool hasSlope(float value, Vec2 limits) {
    return value > limits.x - 0.1f && value < limits.y - 0.1f;
}

void setSlope(Keyframe& key, float s) {
    key.inTangent = s;
    key.outTangent = s;
}

}  // namespace

void applyFullTangentRule(std::vector<Keyframe>& keys, Vec2 limits) {
    const size_t n = keys.size();
    if (n < 2) return;
    for (size_t i = 0; i < n; ++i) {
        Keyframe& key = keys[i];
        // Not a number is no value a save could keep: it reads as the inner limit.
        key.value = std::isnan(key.value) ? limits.x : std::clamp(key.value, limits.x, limits.y);
        if (i == 0) {
            setSlope(key, slope(keys[0], keys[1]));
        } else if (i == n - 1) {
            setSlope(key, slope(keys[n - 2], keys[n - 1]));
        } else {
            setSlope(key, hasSlope(key.value, limits) ? slope(keys[i - 1], keys[i + 1]) : 0.0f);
        }
    }
}

void applyInnerTangentRule(std::vector<Keyframe>& keys, Vec2 limits) {
    const size_t n = keys.size();
    if (n < 2) return;
    for (size_t i = 1; i + 1 < n; ++i)
        setSlope(keys[i], hasSlope(keys[i].value, limits) ? slope(keys[i - 1], keys[i + 1]) : 0.0f);
}

}  // namespace clay
