// One term of the experience curve: floor(300 * 2^(i/7) + i) in single
// precision, added to a 64-bit sum. False (the sum untouched) when the term
// or the sum would pass the 64-bit range.
#pragma once

#include <cmath>
#include <cstdint>

namespace clay::level_curve {

inline bool addTerm(std::int64_t& sum, int i) {
    // 300 * 2^(i/7) is exact in single precision; adding i rounds from 2^24 on.
    const float term = std::floor(std::ldexp(300.0f, i / 7) + static_cast<float>(i));
    if (!(term < 0x1p63f)) return false;
    std::int64_t next = 0;
    if (__builtin_add_overflow(sum, static_cast<std::int64_t>(term), &next)) return false;
    sum = next;
    return true;
}

}  // namespace clay::level_curve
