// The one seedable generator every random number of the game comes from.
// Integer ranges exclude the maximum; real ranges include both ends.
// Seeding with the same number gives the same sequence on every machine.
#pragma once

#include <cstdint>

namespace clay {

class Random {
public:
    static void seed(std::uint32_t seed);
    // min <= result < max; returns min when max <= min.
    static int range(int min, int maxExclusive);
    // min <= result <= max (either order), for any two finite ends.
    static float range(float min, float max);
    // 0 <= result <= 1.
    static float value();
    // true or false, each with one half.
    static bool coinFlip();
    static std::uint32_t next();
};

}  // namespace clay
