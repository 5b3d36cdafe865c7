// 64-bit coin and experience arithmetic that cannot overflow: a result
// beyond the range stops at its end (with a warning), where plain signed
// arithmetic would be undefined.
#pragma once

#include <cstdint>

namespace clay::saturating {

std::int64_t add(std::int64_t a, std::int64_t b);
std::int64_t subtract(std::int64_t a, std::int64_t b);
std::int64_t multiply(std::int64_t a, std::int64_t b);

}  // namespace clay::saturating
