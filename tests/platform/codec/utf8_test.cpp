#include "platform/codec/utf8.h"

#include <gtest/gtest.h>

namespace clay {
namespace {

constexpr char32_t R = utf8::kReplacement;

TEST(Utf8, DecodesWellFormedTextOfEveryLength) {
    // "a", "é", "€", "😀", Arabic "سلام"
    EXPECT_EQ(utf8::decode("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"), U"a\u00e9\u20ac\U0001F600");
    EXPECT_EQ(utf8::decode("\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85"), U"\u0633\u0644\u0627\u0645");
    EXPECT_EQ(utf8::decode(std::string_view("\0x", 2)), std::u32string(U"\0x", 2));
    EXPECT_EQ(utf8::decode("\xf4\x8f\xbf\xbf"), U"\U0010FFFF");
}

TEST(Utf8, ReplacesEachMaximalIllFormedSubpart) {
    const struct {
        std::string_view bytes;
        std::u32string expected;
    } cases[] = {
        {"\x80", {R}},  // stray continuation byte
        {"\xbf\x80", {R, R}},
        {"\xc0\xaf", {R, R}},                // overlong "/"
        {"\xe0\x80\xaf", {R, R, R}},         // overlong three-byte form
        {"\xed\xa0\x80", {R, R, R}},         // surrogate D800
        {"\xf4\x90\x80\x80", {R, R, R, R}},  // above U+10FFFF
        {"\xf5\x80", {R, R}},
        {"\xe2\x82", {R}},         // cut short at the end
        {"\xe2\x82x", {R, U'x'}},  // cut short before a good character
        {"\xf0\x9f\x98", {R}},
        {"\xc3\xa9\xc3", {U'\u00e9', R}},
        // The example of the Unicode standard, table 3-8.
        {"\x61\xf1\x80\x80\xe1\x80\xc2\x62\x80\x63\x80\xbf\x64",
         {U'a', R, R, R, U'b', R, U'c', R, R, U'd'}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8::decode(c.bytes), c.expected)
            << ::testing::PrintToString(std::string(c.bytes));
    }
}

TEST(Utf8, EncodesScalarValuesAndReplacesTheRest) {
    EXPECT_EQ(utf8::encode(U"a\u00e9\u20ac\U0001F600"), "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");
    const char32_t invalid[] = {0xd800, 0xdfff, 0x110000, 0xffffffff};
    for (char32_t c : invalid)
        EXPECT_EQ(utf8::encode(std::u32string(1, c)), "\xef\xbf\xbd")
            << std::hex << static_cast<std::uint32_t>(c);
    // Everything valid survives a round trip.
    for (char32_t c = 0; c < 0x110000; c += 0x3f1) {
        if (c >= 0xd800 && c <= 0xdfff) continue;
        ASSERT_EQ(utf8::decode(utf8::encode(std::u32string(1, c))), std::u32string(1, c))
            << std::hex << static_cast<std::uint32_t>(c);
    }
    EXPECT_EQ(utf8::sanitize("ok\xff\xc3\xa9"), "ok\xef\xbf\xbd\xc3\xa9");
}

TEST(Utf8, RemovesEveryControlCharacterAndNothingElse) {
    const struct {
        std::string_view in;
        std::string_view out;
    } cases[] = {
        {"{\"a\":1}\x05\x05\x05\x05\x05", "{\"a\":1}"},  // padding left by the cipher
        {"{\"n\":\"line\\nbreak\"}\x10",
         "{\"n\":\"line\\nbreak\"}"},  // an escaped break is two printable characters
        {std::string_view("a\0b\tc\nd\re\x1f"
                          "f",
                          11),
         "abcdef"},
        {"x\x7fy", "xy"},
        {"x\xc2\x80y\xc2\x85z\xc2\x9f", "xyz"},  // C1 controls U+0080 to U+009F
        {"\xc2\xa0\xc2\xa9\xe2\x80\x8b",
         "\xc2\xa0\xc2\xa9\xe2\x80\x8b"},  // no-break space, ©, zero-width space stay
        {"\xd9\x85\x0e\xd8\xb1", "\xd9\x85\xd8\xb1"},
        {"bad\xff", "bad\xef\xbf\xbd"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8::removeControlCharacters(c.in), c.out)
            << ::testing::PrintToString(std::string(c.in));
    }
    for (char32_t c = 0; c < 0x200; ++c) {
        EXPECT_EQ(utf8::isControlCharacter(c), c <= 0x1f || (c >= 0x7f && c <= 0x9f))
            << std::hex << static_cast<std::uint32_t>(c);
    }
}

}  // namespace
}  // namespace clay
