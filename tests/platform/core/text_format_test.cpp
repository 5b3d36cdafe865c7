/*
 * Compares the number formatters with exact strings: a general float form, a form with three
 * decimals, and 64-bit integers. The functions are called directly on literals and numeric limits,
 * so the tests share no state and can run in any order.
 */
#include "platform/core/text_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace clay {
namespace {

struct GeneralCase {
    float value;
    const char* text;
};

TEST(TextFormat, GeneralFormatKeepsSevenSignificantDigitsAndNoTrailingZeros) {
    // The plain form covers a middle range: 0.0001 stays plain but 0.00001 becomes 1E-05, and the
    // eight-digit 12345678 is rounded to 1.234568E+07. The float nearest 99999999 is already
    // 100000000, hence 1E+08.
    const GeneralCase cases[] = {
        {0.5f, "0.5"},
        {1.125f, "1.125"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {0.00001f, "1E-05"},
        {0.0001f, "0.0001"},
        {1.0f, "1"},
        {0.0f, "0"},
        {-2.5f, "-2.5"},
        {100.0f, "100"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {9999999.0f, "9999999"},
        {99999999.0f, "1E+08"},
        {-0.000012345f, "-1.2345E-05"},
        {3.4028235e38f, "3.402823E+38"},
        {2.775285f, "2.775285"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatGeneral(c.value), c.text) << "value " << c.value;
}

TEST(TextFormat, GeneralFormatNamesNonFiniteValues) {
    EXPECT_EQ(formatGeneral(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(formatGeneral(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(formatGeneral(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(TextFormat, FixedThreeDecimalsAndIntegers) {
    EXPECT_EQ(formatFixed3(1.0f), "1.000");
    EXPECT_EQ(formatFixed3(0.12345f), "0.123");
    EXPECT_EQ(formatFixed3(-2.5f), "-2.500");
    EXPECT_EQ(formatInt64(0), "0");
    EXPECT_EQ(formatInt64(-42), "-42");
    // The minimum has no positive counterpart in 64 bits, so negating it before printing would
    // overflow.
    EXPECT_EQ(formatInt64(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(formatInt64(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
}

}  // namespace
}  // namespace clay
