// The rules of touch shaping that decide which keys move and how far: the
// key nearest to a finger's normalised height, the wall edit's move of that
// key within its neighbour window, and the share of that move its neighbours
// follow with, so a stroke swells or pinches the wall instead of raising a
// ledge one key high.
#pragma once

#include <vector>

#include "platform/core/keyed_curve.h"
#include "platform/core/math.h"

namespace clay {

// The index of the key whose time is nearest to r; on a tie the lower index
// wins (only a strictly smaller distance replaces the best). -1 without keys.
int nearestKeyIndex(const std::vector<Keyframe>& keys, float r);

struct WallEditTuning {
    Vec2 limits{0.25f, 1.25f};  // xAxisLimits
    float maxInnerDeltaDistance = 0.25f;
    float touchEffectMultiplier = 1.0f;
};

// Key k's value after a wall movement dx (outward positive) in a frame of
// frameTime seconds. The window: below the upper limit and above the lower
// one, narrowed to within maxInnerDeltaDistance of each neighbour's value. The
// key moves only when value + dx lies strictly inside the window and dx < 0.3;
// it then moves by dx x multiplier x frame time (clamped to 0..1), so the
// test uses the whole dx and the change a share of it.
float movedKeyValue(const std::vector<Keyframe>& keys, size_t k, float dx, float frameTime,
                    const WallEditTuning& tuning);

// How much of the lump (weight 0..100) a finger's movement on the touch plane
// wears away, per unit. The lump's offsets lead from the fresh pot, so a key
// pushed in while the lump is still heavy would carry the mound's closed top
// and hollow through the axis; at this rate the lump is gone before the key
// under the finger can have come in that far (a key moves at most as far as
// the finger, and the fresh pot's narrowest key is 0.58 of the body), and the
// first stroke works the raw lump into smooth clay.
inline constexpr float kLumpWearPerUnit = 200.0f;

// The shares of the selected key's move that the keys one and two away follow.
inline constexpr float kNeighbourShare = 0.6f;
inline constexpr float kSecondNeighbourShare = 0.25f;

// Moves the keys beside key k by their shares of `change` (key k's own move,
// already made). Nothing is clamped here: the tangent rule that follows every
// wall edit holds the values within the limits.
void followSelectedKey(std::vector<Keyframe>& keys, size_t k, float change);

}  // namespace clay
