/*
 * Turns coin amounts into short texts and reads such texts back, both by walking the same suffix
 * table from the largest threshold down. Abbreviating passes the number through the shared
 * numberConversion and appends the suffix afterwards, so the suffix itself is not converted.
 * Reading back does not undo that conversion and cannot recover dropped digits: 1234 becomes
 * "1.23K", which reads as 1230.
 */
#include "economy/common_tools.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "platform/core/text_format.h"

namespace clay {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

std::string localized(const std::string& number) {
    return CommonTools::numberConversion ? CommonTools::numberConversion(number) : number;
}

// The text without surrounding white space and without a leading '+'
// (which the readers of number texts accept and from_chars does not).
std::string_view numberPart(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // A sign pair such as "+-5" keeps its plus and so fails to parse, as does a lone "+".
    if (!text.empty() && text.front() == '+' && text.size() > 1 && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

template <class Number>
bool parseWhole(std::string_view text, Number& value) {
    text = numberPart(text);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "12x" is refused instead of reading as 12.
    return error == std::errc() && end == text.data() + text.size();
}

std::int64_t beyondRange(std::string_view text, bool positive) {
    log::warning("\"" + std::string(text) + "\" passes the 64-bit range; it stops at its end");
    return positive ? kMax : kMin;
}

}  // namespace

std::function<std::string(const std::string&)> CommonTools::numberConversion;

std::string CommonTools::AbbreviateNumber(std::int64_t number) {
    const float magnitude = std::fabs(static_cast<float>(number));
    for (auto it = abbrevations.rbegin(); it != abbrevations.rend(); ++it) {
        const float threshold = static_cast<float>(it->first);
        if (magnitude < threshold) continue;
        const float value = static_cast<float>(number) / threshold;
        // Flooring keeps the fraction non-negative for negative amounts too: -1500 gives -1.5,
        // floor -2 and fraction 0.5, which add up to "-1.5K" again.
        const float floored = std::floor(value);
        const auto whole = static_cast<std::int64_t>(floored);
        const float fraction = value - floored;
        // 12345 gives 12.345, so the scale is 10 and the text is "12.3K".
        const float scale = whole <= 10 ? 100.0f : 10.0f;
        const float rounded = std::nearbyint(fraction * scale);  // ties to even
        const float shown = rounded / scale + static_cast<float>(whole);
        return localized(formatGeneral(shown)) + it->second;
    }
    return localized(std::to_string(number));
}

std::int64_t CommonTools::UnAbbreviateNumber(std::string_view number) {
    for (auto it = abbrevations.rbegin(); it != abbrevations.rend(); ++it) {
        const auto at = number.find(it->second);
        if (at == std::string_view::npos) continue;
        float value = 0.0f;
        if (!parseWhole(number.substr(0, at), value)) value = 0.0f;
        const float scaled = value * 100.0f;
        // The float reader accepts "nan", and NaN would pass both range comparisons below and
        // reach the integer cast.
        if (std::isnan(scaled)) {
            log::warning("\"" + std::string(number) + "\" is not a number; it reads as 0");
            return 0;
        }
        // Checked before the cast, because converting a float outside the integer's range is
        // undefined.
        if (scaled >= 0x1p63f || scaled < -0x1p63f) return beyondRange(number, scaled > 0);
        // Works in hundredths and cuts off what is finer: "1.239K" gives 123 and then 1230.
        const auto p = static_cast<std::int64_t>(scaled);
        // The product is taken in 128 bits since a trillion times the hundredths can pass 64 bits
        // before the division.
        const __int128 result = static_cast<__int128>(it->first) * p / 100;
        if (result > kMax || result < kMin) return beyondRange(number, result > 0);
        return static_cast<std::int64_t>(result);
    }
    std::int64_t whole = 0;
    return parseWhole(number, whole) ? whole : 0;
}

}  // namespace clay
