// Rounding to the nearest integer with halves going to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -4.5 -> -4), as the painter maps fingers to bands.
#pragma once

#include <cmath>

namespace clay {

inline int roundHalfEven(float x) {
    const float below = std::floor(x);
    const float rest = x - below;
    int n = static_cast<int>(below);
    if (rest > 0.5f || (rest == 0.5f && n % 2 != 0)) ++n;
    return n;
}

}  // namespace clay
