#include "library/sale_price.h"

#include <cmath>
#include <limits>

#include "platform/core/random.h"

namespace clay::sale_price {

namespace {
// The product as a save forms it: the same float operations, so the range's
// ends are exactly the prices of the lowest and the highest draw.
float priced(float r, float worth) {
    return r * (worth + kBase);
}
}  // namespace

float Draw(float worth) {
    return priced(Random::range(kLowestDraw, kHighestDraw), worth);
}

std::int32_t Whole(float price) {
    constexpr double kMost = std::numeric_limits<std::int32_t>::max();
    const double stored = price;
    if (std::isnan(stored) || stored < 0.0) return 0;
    const double whole = std::ceil(stored);
    return whole > kMost ? std::numeric_limits<std::int32_t>::max()
                         : static_cast<std::int32_t>(whole);
}

Range Reach(float worth) {
    return {Whole(priced(kLowestDraw, worth)), Whole(priced(kHighestDraw, worth))};
}

}  // namespace clay::sale_price
