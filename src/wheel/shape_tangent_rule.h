// The shape tangent rule: after every change to the shape curve's values each
// key gets one slope, the same for its in- and out-tangent. Both forms walk the
// keys in index order and need at least two keys (fewer are left as they are).
//
// Full form (shaping, reset and morph frames): each key is clamped into the
// value limits as the walk reaches it, so the slope of key i reads the next
// key's value before that key is clamped. Inner keys at or within 0.1 of the
// upper limit (or not above lower - 0.1) are flat.
//
// Inner form (loading a saved pot): no clamping; inner keys get the central
// slope under the same flatness test; the two end keys keep their tangents.
#pragma once

#include <vector>

#include "platform/core/keyed_curve.h"
#include "platform/core/math.h"

namespace clay {

// limits = (min, max) of the shape curve's values.
void applyFullTangentRule(std::vector<Keyframe>& keys, Vec2 limits);
void applyInnerTangentRule(std::vector<Keyframe>& keys, Vec2 limits);

}  // namespace clay
