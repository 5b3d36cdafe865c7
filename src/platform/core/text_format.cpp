/*
 * Turns numbers into text. The general format lets snprintf round to 7 significant digits, then
 * rebuilds the text from sign, digits and exponent, so the choice between plain and scientific
 * notation is made on the rounded value. The other two formats lean on the standard library alone.
 * No state is kept between calls.
 */
#include "platform/core/text_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace clay {

std::string formatGeneral(float value) {
    // NaN and the infinities must leave here: their printed text has no exponent for the code
    // below to find.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f) return std::signbit(value) ? "-0" : "0";

    // Round to 7 significant digits first; the exponent is the one after rounding.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
    std::string text(buffer);
    const auto ePos = text.find('e');
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    std::string mantissa = text.substr(0, ePos);
    bool negative = false;
    if (mantissa[0] == '-') {
        negative = true;
        mantissa.erase(0, 1);
    }
    // The point and the trailing zeros go, so 1500, printed as 1.500000e+03, leaves digits 15 and
    // exponent 3.
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    out.reserve(16);
    if (negative) out.push_back('-');
    if (exponent < -4 || exponent >= 7) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1, std::string::npos);
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent) % 1000);
        out.append(exp);
    } else if (exponent < 0) {
        out.append("0.");
        // 0.00123 has exponent -3 and digits 123, so two zeros go in front of them.
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out.append(digits);
    } else {
        // Exponent 3 means four integer digits: 15 is padded to 1500, while 12345 is split into
        // 1234.5.
        const auto integerDigits = static_cast<size_t>(exponent + 1);
        if (digits.size() <= integerDigits) {
            out.append(digits);
            out.append(integerDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, integerDigits);
            out.push_back('.');
            out.append(digits, integerDigits, std::string::npos);
        }
    }
    return out;
}

std::string formatFixed3(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(value));
    return buffer;
}

std::string formatInt64(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace clay
