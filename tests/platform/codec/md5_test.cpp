/*
 * Compares MD5 digests in hexadecimal with published values, then checks the form of the output
 * for other input. The second test knows no expected digests, so it looks at length, alphabet and
 * whether different bytes give different results.
 */
#include "platform/codec/md5.h"

#include <gtest/gtest.h>

namespace clay {
namespace {

TEST(Md5, MatchesTheReferenceSuite) {
    // RFC 1321, appendix A.5.
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(md5::hex(std::string_view(text)), digest) << text;
}

TEST(Md5, DigestsTheUtf8BytesAsThirtyTwoLowercaseDigits) {
    const std::string arabic = "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7";  // "مرحبا"
    // The explicit length keeps the text that begins with a zero byte at two bytes; built from a
    // plain C string it would be empty. The 1000 letters span many of MD5's 64-byte blocks.
    for (const std::string& text : {arabic, std::string(1000, 'z'), std::string("\0\x01", 2)}) {
        const std::string digest = md5::hex(text);
        ASSERT_EQ(digest.size(), 32u);
        EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos) << digest;
    }
    EXPECT_NE(md5::hex(arabic), md5::hex(std::string_view("\xd9\x85")));
}

}  // namespace
}  // namespace clay
