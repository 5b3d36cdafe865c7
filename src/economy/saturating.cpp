/*
 * Does 64-bit sums, differences and products with the compiler's overflow checks; on overflow,
 * limit logs a warning and picks the end of the range on the side of the true result.
 */
#include "economy/saturating.h"

#include <limits>
#include <string>

#include "platform/core/log.h"

namespace clay::saturating {
namespace {

std::int64_t limit(bool positive, const char* what, std::int64_t a, std::int64_t b) {
    log::warning(std::string("The ") + what + " of " + std::to_string(a) + " and " +
                 std::to_string(b) + " passes the 64-bit range; it stops at its end");
    return positive ? std::numeric_limits<std::int64_t>::max()
                    : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

std::int64_t add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so b alone tells the direction.
    if (__builtin_add_overflow(a, b, &sum)) return limit(b > 0, "sum", a, b);
    return sum;
}

std::int64_t subtract(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return limit(b < 0, "difference", a, b);
    return difference;
}

std::int64_t multiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    // Zero never overflows, so comparing the signs is enough here.
    if (__builtin_mul_overflow(a, b, &product)) return limit((a < 0) == (b < 0), "product", a, b);
    return product;
}

}  // namespace clay::saturating
