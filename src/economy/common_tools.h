// Short display texts of coin amounts: 1234 becomes "1.23K", and back.
// Abbreviating works in single precision: the magnitude is compared as a
// float with the thresholds (K, M, B, T), the fraction keeps two decimals up
// to and including 10 and one above, rounded half to even, and the value is
// written with 7 significant digits (999 999 gives "1000K"). Number texts pass
// through the language's number conversion when one is bound: the localization
// manager binds its own (LocalizationManager::ConvertNumber) while it is the
// instance, so the economy needs no part of the interface.
// Reading back takes the largest suffix found, parses what is before it as a
// float and multiplies in 64 bits; anything that does not parse reads as 0,
// and values beyond the 64-bit range stop at its end, with a warning.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace clay {

class CommonTools {
public:
    // Threshold and suffix, ascending.
    static constexpr std::array<std::pair<std::int64_t, const char*>, 4> abbrevations = {{
        {1'000, "K"},
        {1'000'000, "M"},
        {1'000'000'000, "B"},
        {1'000'000'000'000, "T"},
    }};

    // The language's conversion of a number text for display; unbound, a text shows as it is.
    static std::function<std::string(const std::string&)> numberConversion;

    static std::string AbbreviateNumber(std::int64_t number);
    static std::int64_t UnAbbreviateNumber(std::string_view number);
};

}  // namespace clay
