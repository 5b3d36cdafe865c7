// Number read-back: any text through UnAbbreviateNumber, and a number made of
// the input's first bytes through AbbreviateNumber and back, which must land
// within the rounding of the shown text.
#include <cmath>
#include <cstring>

#include "economy/common_tools.h"
#include "fuzz_targets.h"
#include "platform/core/log.h"

namespace clay::fuzz {
namespace {

// How far a shown text may lie from its number: half a step of the shown
// fraction (two decimals up to 10, one above), the hundredth the reading
// cuts off, and the single precision of the shown value.
double allowedError(std::int64_t number) {
    const double magnitude = std::fabs(static_cast<double>(number));
    double threshold = 1.0;
    for (const auto& [value, suffix] : CommonTools::abbrevations)
        if (static_cast<float>(magnitude) >= static_cast<float>(value))
            threshold = static_cast<double>(value);
    if (threshold == 1.0) return 0.0;
    return threshold * 0.07 + magnitude * 1e-6;
}

}  // namespace

void numberText(std::span<const std::uint8_t> input) {
    log::LogCapture quiet;
    (void)CommonTools::UnAbbreviateNumber(textOf(input));

    std::uint64_t bits = 0;
    std::memcpy(&bits, input.data(), std::min(input.size(), sizeof bits));
    std::int64_t number = 0;
    std::memcpy(&number, &bits, sizeof number);
    const std::string shown = CommonTools::AbbreviateNumber(number);
    const std::int64_t back = CommonTools::UnAbbreviateNumber(shown);
    const double error = std::fabs(static_cast<double>(back) - static_cast<double>(number));
    check(error <= allowedError(number), std::to_string(number) + " is shown as \"" + shown +
                                             "\", which reads back as " + std::to_string(back));
}

}  // namespace clay::fuzz
