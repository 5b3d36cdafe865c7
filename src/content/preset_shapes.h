// The preset shapes of the catalogue: recognisable pots (vase, bowl, jar, bottle,
// cup, amphora, planter, moon jar) the player can start from. Each is a keyed curve
// of 15 keys at the wheel's key times i / 15 (i = 0..14, bottom to top) whose values
// are radius factors within 0.25..1.25, and a target height factor. The morph takes
// only the key values; the tangents here follow the wheel's shape tangent rule, so
// evaluating the curve gives the outline the pot will have.
//
// Icons are drawn from the curve itself: the wall's outline at the given height
// factor, filled in clay terracotta with a charcoal rim, on a transparent square.
// Every icon uses the same scale, so a bowl looks low and wide beside a tall vase.
#pragma once

#include <string>
#include <vector>

#include "platform/core/image.h"
#include "platform/core/keyed_curve.h"

namespace clay::content {

inline constexpr int kPresetKeyCount = 15;
inline constexpr float kShapeValueMin = 0.25f;
inline constexpr float kShapeValueMax = 1.25f;
// Normalised height 1 in mesh units, and the body's radius at radius factor 1 that
// the icons assume (a slim cylinder: the reset lump is tall and narrow).
inline constexpr float kReferenceHeight = 2.775285f;
inline constexpr float kIconBodyRadius = 0.45f;
inline constexpr int kPresetIconPixels = 256;

struct PresetShape {
    std::string name;
    KeyedCurve shape;
    float scale = 1.0f;  // the target height factor
};

std::vector<PresetShape> makePresetShapes();

// Keys at times i / n with these values and tangents by the wheel's rule: keys 1..n-2
// take the slope between their neighbours unless they sit within 0.1 of the upper
// limit (then flat); the end keys take the slope to their one neighbour.
KeyedCurve shapeCurve(const std::vector<float>& values);

Image makePresetIcon(const PresetShape& shape, int sizePx = kPresetIconPixels);

}  // namespace clay::content
