// Hexadecimal text of bytes and back, for test vectors.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/bytes.h"

namespace clay::testing {

// Reads two digits per byte, high half first, in either letter case. An odd last digit is dropped,
// and empty text gives no bytes.
inline Bytes fromHex(std::string_view hex) {
    // Setting bit 0x20 folds upper case to lower, so 'B' and 'b' both give 11.
    auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
    }
    return bytes;
}

inline std::string toHex(ByteView bytes) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (auto b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

}  // namespace clay::testing
