/*
 * Checks base64 in both directions: known vectors, the alphabet, round trips of small and large
 * data, and the texts that decode has to refuse. Decoding is strict, so each byte sequence has
 * exactly one accepted spelling, and a refusal carries a reason that the tests look for.
 */
#include "platform/codec/base64.h"

#include <gtest/gtest.h>

#include <random>

namespace clay {
namespace {

struct Vector {
    const char* plain;
    const char* encoded;
};

// RFC 4648, section 10.
constexpr Vector kRfcVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    for (const auto& v : kRfcVectors) {
        EXPECT_EQ(base64::encode(std::string_view(v.plain)), v.encoded);
        auto decoded = base64::decode(v.encoded);
        ASSERT_TRUE(decoded) << v.encoded << ": " << decoded.error();
        EXPECT_EQ(textOf(*decoded), v.plain);
    }
}

TEST(Base64, UsesTheStandardAlphabetWithoutLineBreaks) {
    // These 24 bits split into the values 62, 63, 62 and 63, the two places where the standard and
    // the URL-safe alphabets differ.
    const Bytes highBits = {0xfb, 0xff, 0xbf};
    EXPECT_EQ(base64::encode(highBits), "+/+/");
    // Long enough that a line-wrapping encoder would have broken it.
    const std::string encoded = base64::encode(Bytes(300, 0xab));
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    // 300 bytes are 100 groups of three, each giving four characters.
    EXPECT_EQ(encoded.size(), 400u);
}

TEST(Base64, RoundTripsEveryByteAndInputsLargerThanOneChunk) {
    Bytes every(256);
    for (int i = 0; i < 256; ++i) every[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(*base64::decode(base64::encode(every)), every);

    // Seven MiB and a bit: crosses the encoder's and the decoder's piece
    // boundaries and ends with padding.
    std::mt19937 random(7);
    Bytes large((7u << 20) + 2);
    for (auto& b : large) b = static_cast<std::uint8_t>(random());
    const std::string text = base64::encode(large);
    // Adding 2 before the division rounds up to whole groups of three.
    ASSERT_EQ(text.size(), (large.size() + 2) / 3 * 4);
    auto back = base64::decode(text);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, large);
}

TEST(Base64, RefusesAnythingButCanonicalText) {
    // The reasons also fix the order of the checks: length comes first, so the nine characters
    // with a newline fail as "multiple of 4", while "Zm 9" has a fitting length and gets as far as
    // its space. In "Zh==" the h stands for 33, binary 100001, whose last four bits belong to no
    // byte and have to be zero; "Zg==" has 32 there. The text with a zero byte needs its explicit
    // length, as a plain C string would end at that byte.
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {"Zm9", "multiple of 4"},
        {"Zm9vY", "multiple of 4"},
        {"Zm9v\nYmFy", "multiple of 4"},
        {"Zm 9", "byte 0x20"},
        {"Zm9v\r\nYg", "byte 0x0d"},
        {"Zm-v", "'-'"},  // URL-safe alphabet
        {"Zm_v", "'_'"},
        {"Zg==Zg==", "'='"},  // padding in the middle
        {"Z===", "'='"},
        {"====", "'='"},
        {"Zh==", "padding bits"},  // would decode to "f" as well
        {"Zm9=", "padding bits"},
        {std::string("Zm\0v", 4), "byte 0x00"},
        {"Zm9v\xc3\xa9", "multiple of 4"},
        {"Zm\xc3\xa9", "byte 0xc3"},
    };
    for (const auto& c : cases) {
        auto decoded = base64::decode(c.text);
        ASSERT_FALSE(decoded) << "accepted " << c.text;
        EXPECT_NE(decoded.error().find(c.why), std::string::npos)
            << c.text << " -> " << decoded.error();
    }
}

}  // namespace
}  // namespace clay
