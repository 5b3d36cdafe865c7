#include "platform/codec/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <limits>

namespace clay::base64 {
namespace {

// EVP works on int lengths; larger inputs go through in pieces that keep the
// 3-byte / 4-character grouping intact.
constexpr size_t kEncodeChunkBytes = 3u << 20;
constexpr size_t kDecodeChunkChars = 4u << 20;

constexpr std::array<int8_t, 256> makeSextets() {
    std::array<int8_t, 256> table{};
    table.fill(-1);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr auto kSextets = makeSextets();

std::string describe(unsigned char c) {
    if (c >= 0x21 && c < 0x7f) return std::string("'") + static_cast<char>(c) + "'";
    static const char* digits = "0123456789abcdef";
    return std::string("byte 0x") + digits[c >> 4] + digits[c & 15];
}

// Checks everything EVP_DecodeBlock would let through (it skips white space
// and does not look at the padding bits); returns the number of '=' at the end.
Result<int> validate(std::string_view text) {
    if (text.size() % 4 != 0) {
        return Failure{"Base64 text length " + std::to_string(text.size()) +
                       " is not a multiple of 4"};
    }
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    const size_t dataEnd = text.size() - padding;
    for (size_t i = 0; i < dataEnd; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (kSextets[c] < 0) {
            return Failure{"invalid Base64 character " + describe(c) + " at offset " +
                           std::to_string(i)};
        }
    }
    if (padding > 0) {
        // The bits below the last byte must be zero, or the text does not
        // round-trip (two texts would decode to the same bytes).
        const int last = kSextets[static_cast<unsigned char>(text[dataEnd - 1])];
        const int strayMask = padding == 2 ? 0x0f : 0x03;
        if ((last & strayMask) != 0) return Failure{"Base64 text has non-zero padding bits"};
    }
    return static_cast<int>(padding);
}

}  // namespace

std::string encode(ByteView bytes) {
    std::string out;
    out.resize((bytes.size() + 2) / 3 * 4 + 1);  // EVP writes a terminating NUL
    size_t written = 0;
    for (size_t at = 0; at < bytes.size(); at += kEncodeChunkBytes) {
        const size_t n = std::min(kEncodeChunkBytes, bytes.size() - at);
        written += static_cast<size_t>(
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                            bytes.data() + at, static_cast<int>(n)));
    }
    out.resize(written);
    return out;
}

Result<Bytes> decode(std::string_view text) {
    auto padding = validate(text);
    if (!padding) return Failure{padding.error()};
    Bytes out(text.size() / 4 * 3 + 1);
    size_t written = 0;
    for (size_t at = 0; at < text.size(); at += kDecodeChunkChars) {
        const size_t n = std::min(kDecodeChunkChars, text.size() - at);
        const int got = EVP_DecodeBlock(out.data() + written,
                                        reinterpret_cast<const unsigned char*>(text.data() + at),
                                        static_cast<int>(n));
        if (got < 0) return Failure{"Base64 text could not be decoded"};
        written += static_cast<size_t>(got);
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    out.resize(written - static_cast<size_t>(*padding));
    return out;
}

}  // namespace clay::base64
